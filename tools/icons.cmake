# The browser page's icons (build/icons/icon-192.png, icon-512.png), cut out of the program's
# main screen by make_icons, which runs the program on the data files.
add_executable(make_icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE kmity_program)
set(KMITY_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${KMITY_ICON_DIR}/icon-192.png ${KMITY_ICON_DIR}/icon-512.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KMITY_ICON_DIR}
  COMMAND make_icons ${KMITY_DATA_DIR} ${KMITY_ICON_DIR}
  DEPENDS make_icons ${KMITY_DATA_DIR}/help.hlp ${KMITY_DATA_DIR}/obr.pic ${KMITY_DATA_DIR}/CS08.CHR
  COMMENT "Cutting the page's icons out of the main screen")
add_custom_target(kmity_icons ALL DEPENDS ${KMITY_ICON_DIR}/icon-192.png ${KMITY_ICON_DIR}/icon-512.png)
