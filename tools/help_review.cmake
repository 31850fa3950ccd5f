# SPDX-License-Identifier: GPL-3.0-or-later
# Review sheets of the help files: `make help_sheets` draws every page of every topic of
# build/data/help.hlp through the help window into build/help-review/ (one PNG per topic and
# review.txt, the list of places to look at), and of help-cs.hlp and help-en.hlp, with the
# window's buttons in their language, into build/help-review-cs/ and build/help-review-en/.
# Not part of the normal build.
add_executable(help_review EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/help_review.cpp)
target_link_libraries(help_review PRIVATE kmity_program kmity_hosts)
set(KMITY_REVIEW_COMMANDS)
foreach(language cs en)
  list(APPEND KMITY_REVIEW_COMMANDS
    COMMAND help_review ${KMITY_DATA_DIR}/help-${language}.hlp
            ${CMAKE_BINARY_DIR}/help-review-${language})
endforeach()
add_custom_target(help_sheets
  COMMAND help_review ${KMITY_DATA_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help-review
  ${KMITY_REVIEW_COMMANDS}
  DEPENDS help_review kmity_data
  COMMENT "Drawing the help review sheets into ${CMAKE_BINARY_DIR}/help-review")
