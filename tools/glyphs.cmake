# SPDX-License-Identifier: GPL-3.0-or-later
# The 8 x 8 glyphs: data/glyphs.txt becomes the adapter's set (platform library) and the
# program's glyph table (program library).
add_executable(glyph_table ${CMAKE_SOURCE_DIR}/tools/glyph_table.cpp)
add_custom_command(
  OUTPUT ${KMITY_GEN_DIR}/adapter_glyphs.cpp ${KMITY_GEN_DIR}/upper_glyphs.cpp
  COMMAND glyph_table ${CMAKE_SOURCE_DIR}/data/glyphs.txt
          ${KMITY_GEN_DIR}/adapter_glyphs.cpp ${KMITY_GEN_DIR}/upper_glyphs.cpp
  DEPENDS glyph_table ${CMAKE_SOURCE_DIR}/data/glyphs.txt
  COMMENT "Generating the 8 x 8 glyph tables")
set_property(GLOBAL APPEND PROPERTY KMITY_PLATFORM_GENERATED ${KMITY_GEN_DIR}/adapter_glyphs.cpp)
set_property(GLOBAL APPEND PROPERTY KMITY_CORE_GENERATED ${KMITY_GEN_DIR}/upper_glyphs.cpp)
