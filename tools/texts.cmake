# SPDX-License-Identifier: GPL-3.0-or-later
# The program's texts: one table per language in data/texts/ (Slovak, Czech, English, in the
# order of the languages) becomes the ids of the texts (core/text_ids.h, generated) and the
# tables of the core library, and the desktop window's texts among them (the ids that begin
# with "Window") the ids and tables of the hosts' library (platform/hosts/window_text_ids.h).
# The tool converts with the platform's code page, compiled into it.
add_executable(text_table ${CMAKE_SOURCE_DIR}/tools/text_table.cpp
                          ${CMAKE_SOURCE_DIR}/platform/code_page.cpp)
target_include_directories(text_table PRIVATE ${CMAKE_SOURCE_DIR})
set(KMITY_TEXT_TABLES ${CMAKE_SOURCE_DIR}/data/texts/sk.txt ${CMAKE_SOURCE_DIR}/data/texts/cs.txt
                      ${CMAKE_SOURCE_DIR}/data/texts/en.txt)
file(MAKE_DIRECTORY ${KMITY_GEN_DIR}/core ${KMITY_GEN_DIR}/platform/hosts ${KMITY_GEN_DIR}/hosts)
add_custom_command(
  OUTPUT ${KMITY_GEN_DIR}/core/text_ids.h ${KMITY_GEN_DIR}/text_tables.cpp
         ${KMITY_GEN_DIR}/platform/hosts/window_text_ids.h
         ${KMITY_GEN_DIR}/hosts/window_text_tables.cpp
  COMMAND text_table ${KMITY_GEN_DIR}/core/text_ids.h ${KMITY_GEN_DIR}/text_tables.cpp
          ${KMITY_GEN_DIR}/platform/hosts/window_text_ids.h
          ${KMITY_GEN_DIR}/hosts/window_text_tables.cpp ${KMITY_TEXT_TABLES}
  DEPENDS text_table ${KMITY_TEXT_TABLES}
  COMMENT "Compiling the text tables")
set_property(GLOBAL APPEND PROPERTY KMITY_CORE_GENERATED ${KMITY_GEN_DIR}/text_tables.cpp
                                                         ${KMITY_GEN_DIR}/core/text_ids.h)
# Kept out of generated/*.cpp, which the browser build compiles: the page has texts of its own.
set_property(GLOBAL APPEND PROPERTY KMITY_HOSTS_GENERATED
             ${KMITY_GEN_DIR}/hosts/window_text_tables.cpp
             ${KMITY_GEN_DIR}/platform/hosts/window_text_ids.h)
