# SPDX-License-Identifier: GPL-3.0-or-later
# The picture file of the main screen, drawn by make_pictures through the graphics layer.
add_executable(make_pictures ${CMAKE_SOURCE_DIR}/tools/make_pictures.cpp)
target_link_libraries(make_pictures PRIVATE kmity_platform)
add_custom_command(
  OUTPUT ${KMITY_DATA_DIR}/obr.pic
  COMMAND make_pictures ${KMITY_DATA_DIR}/obr.pic
  DEPENDS make_pictures
  COMMENT "Drawing the pictures of the main screen")
set_property(GLOBAL APPEND PROPERTY KMITY_DATA_FILES ${KMITY_DATA_DIR}/obr.pic)
