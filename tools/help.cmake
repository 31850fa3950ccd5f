# The help file: the topics of data/help/ compiled into build/data/help.hlp.
# The compiler measures styled text with the program's built-in fonts, so it is linked with
# their generated data (from tools/fonts.cmake).
add_executable(help_compiler ${CMAKE_SOURCE_DIR}/tools/help_compiler.cpp ${KMITY_GEN_DIR}/builtin_fonts.cpp)
target_link_libraries(help_compiler PRIVATE kmity_platform)
target_include_directories(help_compiler PRIVATE ${CMAKE_SOURCE_DIR})
file(GLOB KMITY_HELP_TOPICS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/*.txt)
add_custom_command(
  OUTPUT ${KMITY_DATA_DIR}/help.hlp
  COMMAND help_compiler ${KMITY_DATA_DIR}/help.hlp data/help
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS help_compiler ${KMITY_HELP_TOPICS}
  COMMENT "Compiling the help topics")
set_property(GLOBAL APPEND PROPERTY KMITY_DATA_FILES ${KMITY_DATA_DIR}/help.hlp)
