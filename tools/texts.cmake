# The program's texts: one table per language in data/texts/ (Slovak, Czech, English, in the
# order of the languages) becomes the ids of the texts (core/text_ids.h, generated) and the
# tables of the core library. The tool converts with the platform library's code page.
add_executable(text_table ${CMAKE_SOURCE_DIR}/tools/text_table.cpp)
target_link_libraries(text_table PRIVATE kmity_platform)
set(KMITY_TEXT_TABLES ${CMAKE_SOURCE_DIR}/data/texts/sk.txt ${CMAKE_SOURCE_DIR}/data/texts/cs.txt
                      ${CMAKE_SOURCE_DIR}/data/texts/en.txt)
file(MAKE_DIRECTORY ${KMITY_GEN_DIR}/core)
add_custom_command(
  OUTPUT ${KMITY_GEN_DIR}/core/text_ids.h ${KMITY_GEN_DIR}/text_tables.cpp
  COMMAND text_table ${KMITY_GEN_DIR}/core/text_ids.h ${KMITY_GEN_DIR}/text_tables.cpp
          ${KMITY_TEXT_TABLES}
  DEPENDS text_table ${KMITY_TEXT_TABLES}
  COMMENT "Compiling the text tables")
set_property(GLOBAL APPEND PROPERTY KMITY_CORE_GENERATED ${KMITY_GEN_DIR}/text_tables.cpp
                                                         ${KMITY_GEN_DIR}/core/text_ids.h)
