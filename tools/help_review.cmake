# Review sheets of the help file: `make help_sheets` draws every page of every topic of
# build/data/help.hlp through the help window into build/help-review/ (one PNG per topic and
# review.txt, the list of places to look at). Not part of the normal build.
add_executable(help_review EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/help_review.cpp)
target_link_libraries(help_review PRIVATE kmity_program kmity_hosts)
add_custom_target(help_sheets
  COMMAND help_review ${KMITY_DATA_DIR}/help.hlp ${CMAKE_BINARY_DIR}/help-review
  DEPENDS help_review kmity_data
  COMMENT "Drawing the help review sheets into ${CMAKE_BINARY_DIR}/help-review")
