# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icons, cut out of its main screen by make_icons, which runs the program on the
# data files: build/icons/NxN/apps/kmity.png (48, 128, 256; an icon theme's layout, installed
# under hicolor) and build/icons/icon-192.png, icon-512.png for the browser page.
add_executable(make_icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE kmity_program kmity_hosts)
set(KMITY_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(KMITY_ICONS ${KMITY_ICON_DIR}/icon-192.png ${KMITY_ICON_DIR}/icon-512.png)
foreach(size 48 128 256)
  list(APPEND KMITY_ICONS ${KMITY_ICON_DIR}/${size}x${size}/apps/kmity.png)
endforeach()
add_custom_command(
  OUTPUT ${KMITY_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KMITY_ICON_DIR}
  COMMAND make_icons ${KMITY_DATA_DIR} ${KMITY_ICON_DIR}
  DEPENDS make_icons ${KMITY_DATA_DIR}/help.hlp ${KMITY_DATA_DIR}/obr.pic ${KMITY_DATA_DIR}/CS08.CHR
  COMMENT "Cutting the program's icons out of the main screen")
add_custom_target(kmity_icons ALL DEPENDS ${KMITY_ICONS})
