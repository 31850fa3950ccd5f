# SPDX-License-Identifier: GPL-3.0-or-later
# The stroked fonts: triplex and small are compiled into the program; the user font becomes
# CS08.CHR beside the program's other run-time data.
add_executable(font_builder ${CMAKE_SOURCE_DIR}/tools/font_builder.cpp)
set(KMITY_FONT_DIR ${CMAKE_SOURCE_DIR}/data/fonts)
set(KMITY_TRIPLEX_SOURCES ${KMITY_FONT_DIR}/triplex-roman.txt ${KMITY_FONT_DIR}/triplex.txt)
set(KMITY_SMALL_SOURCES ${KMITY_FONT_DIR}/letters.txt ${KMITY_FONT_DIR}/small.txt)
set(KMITY_CS08_SOURCES ${KMITY_FONT_DIR}/letters.txt ${KMITY_FONT_DIR}/cs08.txt)
string(REPLACE ";" "," triplexList "${KMITY_TRIPLEX_SOURCES}")
string(REPLACE ";" "," smallList "${KMITY_SMALL_SOURCES}")
add_custom_command(
  OUTPUT ${KMITY_GEN_DIR}/builtin_fonts.cpp
  COMMAND font_builder cpp ${KMITY_GEN_DIR}/builtin_fonts.cpp TriplexFont ${triplexList} SmallFont ${smallList}
  DEPENDS font_builder ${KMITY_TRIPLEX_SOURCES} ${KMITY_SMALL_SOURCES}
  COMMENT "Compiling the built-in stroked fonts")
set_property(GLOBAL APPEND PROPERTY KMITY_CORE_GENERATED ${KMITY_GEN_DIR}/builtin_fonts.cpp)
add_custom_command(
  OUTPUT ${KMITY_DATA_DIR}/CS08.CHR
  COMMAND font_builder chr ${KMITY_DATA_DIR}/CS08.CHR ${KMITY_CS08_SOURCES}
  DEPENDS font_builder ${KMITY_CS08_SOURCES}
  COMMENT "Compiling the user font CS08.CHR")
set_property(GLOBAL APPEND PROPERTY KMITY_DATA_FILES ${KMITY_DATA_DIR}/CS08.CHR)

# The font sheet for a person to review: `make font_sheet_png` writes build/font_sheet.png.
add_executable(font_sheet ${CMAKE_SOURCE_DIR}/tools/font_sheet.cpp)
target_link_libraries(font_sheet PRIVATE kmity_program kmity_hosts)
add_custom_target(font_sheet_png
  COMMAND font_sheet ${CMAKE_BINARY_DIR}/font_sheet.png
  WORKING_DIRECTORY ${KMITY_DATA_DIR}
  DEPENDS font_sheet kmity_data
  COMMENT "Drawing the font sheet into font_sheet.png")
