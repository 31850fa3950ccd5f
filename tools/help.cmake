# The help file: the topics of data/help/ compiled into build/data/help.hlp.
add_executable(help_compiler ${CMAKE_SOURCE_DIR}/tools/help_compiler.cpp)
target_include_directories(help_compiler PRIVATE ${CMAKE_SOURCE_DIR})
file(GLOB KMITY_HELP_TOPICS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/*.txt)
add_custom_command(
  OUTPUT ${KMITY_DATA_DIR}/help.hlp
  COMMAND help_compiler ${KMITY_DATA_DIR}/help.hlp data/help data/fonts
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS help_compiler ${KMITY_HELP_TOPICS}
          ${CMAKE_SOURCE_DIR}/data/fonts/triplex.txt ${CMAKE_SOURCE_DIR}/data/fonts/small.txt
  COMMENT "Compiling the help topics")
set_property(GLOBAL APPEND PROPERTY KMITY_DATA_FILES ${KMITY_DATA_DIR}/help.hlp)
