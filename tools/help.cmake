# SPDX-License-Identifier: GPL-3.0-or-later
# The help file: the topics of data/help/ compiled into build/data/help.hlp.
# The compiler lays out the pages with the program's own page layout (help/help_layout) and
# measures styled text in the program's built-in fonts, so it is linked with the help layer.
add_executable(help_compiler ${CMAKE_SOURCE_DIR}/tools/help_compiler.cpp)
target_link_libraries(help_compiler PRIVATE kmity_help)
file(GLOB KMITY_HELP_TOPICS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/*.txt)
add_custom_command(
  OUTPUT ${KMITY_DATA_DIR}/help.hlp
  COMMAND help_compiler --lang sk ${KMITY_DATA_DIR}/help.hlp data/help
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS help_compiler ${KMITY_HELP_TOPICS}
  COMMENT "Compiling the help topics")
set_property(GLOBAL APPEND PROPERTY KMITY_DATA_FILES ${KMITY_DATA_DIR}/help.hlp)

# The help of the other languages, from data/help/cs/ and data/help/en/ where they exist,
# compiled and checked the same way into help-cs.hlp and help-en.hlp, which the program
# opens instead of help.hlp when it speaks Czech or English.
foreach(language cs en)
  file(GLOB topics CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/${language}/*.txt)
  if(topics)
    add_custom_command(
      OUTPUT ${KMITY_DATA_DIR}/help-${language}.hlp
      COMMAND help_compiler --lang ${language} ${KMITY_DATA_DIR}/help-${language}.hlp data/help/${language}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      DEPENDS help_compiler ${topics}
      COMMENT "Compiling the help topics (${language})")
    set_property(GLOBAL APPEND PROPERTY KMITY_DATA_FILES ${KMITY_DATA_DIR}/help-${language}.hlp)
  endif()
endforeach()
