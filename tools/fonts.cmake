# The stroked fonts: triplex and small are compiled into the program; the user font becomes
# CS08.CHR beside the program's other run-time data.
add_executable(font_builder ${CMAKE_SOURCE_DIR}/tools/font_builder.cpp)
set(KMITY_FONT_DIR ${CMAKE_SOURCE_DIR}/data/fonts)
add_custom_command(
  OUTPUT ${KMITY_GEN_DIR}/builtin_fonts.cpp
  COMMAND font_builder cpp ${KMITY_GEN_DIR}/builtin_fonts.cpp
          TriplexFont ${KMITY_FONT_DIR}/triplex.txt SmallFont ${KMITY_FONT_DIR}/small.txt
  DEPENDS font_builder ${KMITY_FONT_DIR}/triplex.txt ${KMITY_FONT_DIR}/small.txt
  COMMENT "Compiling the built-in stroked fonts")
set_property(GLOBAL APPEND PROPERTY KMITY_PROGRAM_GENERATED ${KMITY_GEN_DIR}/builtin_fonts.cpp)
add_custom_command(
  OUTPUT ${KMITY_DATA_DIR}/CS08.CHR
  COMMAND font_builder chr ${KMITY_FONT_DIR}/cs08.txt ${KMITY_DATA_DIR}/CS08.CHR
  DEPENDS font_builder ${KMITY_FONT_DIR}/cs08.txt
  COMMENT "Compiling the user font CS08.CHR")
set_property(GLOBAL APPEND PROPERTY KMITY_DATA_FILES ${KMITY_DATA_DIR}/CS08.CHR)
