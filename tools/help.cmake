# The help file: the topics of data/help/ compiled into build/data/help.hlp.
# The compiler lays out the pages with the program's own page layout (help/help_layout) and
# measures styled text in the program's built-in fonts, so it is linked with the help layer.
add_executable(help_compiler ${CMAKE_SOURCE_DIR}/tools/help_compiler.cpp)
target_link_libraries(help_compiler PRIVATE kmity_help)
file(GLOB KMITY_HELP_TOPICS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/*.txt)
add_custom_command(
  OUTPUT ${KMITY_DATA_DIR}/help.hlp
  COMMAND help_compiler ${KMITY_DATA_DIR}/help.hlp data/help
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS help_compiler ${KMITY_HELP_TOPICS}
  COMMENT "Compiling the help topics")
set_property(GLOBAL APPEND PROPERTY KMITY_DATA_FILES ${KMITY_DATA_DIR}/help.hlp)
