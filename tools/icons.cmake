# The program's icon in three sizes, drawn by make_icon from the main screen into
# build/icons/NxN/apps/kmity.png (an icon theme's layout, installed under hicolor).
add_executable(make_icon ${CMAKE_SOURCE_DIR}/tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE kmity_program)
set(KMITY_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(KMITY_ICONS)
foreach(size 48 128 256)
  list(APPEND KMITY_ICONS ${KMITY_ICON_DIR}/${size}x${size}/apps/kmity.png)
endforeach()
add_custom_command(
  OUTPUT ${KMITY_ICONS}
  COMMAND make_icon ${KMITY_DATA_DIR} ${KMITY_ICON_DIR}
  DEPENDS make_icon ${KMITY_DATA_DIR}/obr.pic ${KMITY_DATA_DIR}/CS08.CHR
  COMMENT "Drawing the program's icon from its main screen")
add_custom_target(kmity_icons ALL DEPENDS ${KMITY_ICONS})
