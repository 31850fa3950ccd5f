# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program and its Debian package. `cmake --install` puts the binary in bin/, its
# run-time data in share/kmity/, a menu entry in share/applications/, the icon in
# share/icons/hicolor/, the AppStream metadata in share/metainfo/, the manual pages in
# share/man/ and the copyright file and the changelog in share/doc/kmity/; `make deb` packs
# the same tree with CPack.
include(GNUInstallDirs)

# Who answers for the package (its Maintainer field and its changelog's), and the program's
# home page (the package's Homepage field and the AppStream metadata's page and screenshots).
# The project has no public home yet: the defaults stand under example.org, kept for such use.
set(KMITY_MAINTAINER "kmity developers <kmity@example.org>" CACHE STRING
    "The Debian package's maintainer, as \"Name <mail>\"")
set(KMITY_HOMEPAGE "https://kmity.example.org" CACHE STRING
    "The program's home page, where docs/shots/ of the project are served too")

# Where the installed program's data lie, absolute and as seen from the binary's folder.
set(KMITY_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/kmity)
file(RELATIVE_PATH KMITY_DATA_DIR_FROM_BINARY ${CMAKE_INSTALL_FULL_BINDIR}
     ${KMITY_INSTALLED_DATA_DIR})
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/installed_data.cpp PROPERTIES
  COMPILE_DEFINITIONS
  "KMITY_INSTALLED_DATA_DIR=\"${KMITY_INSTALLED_DATA_DIR}\";KMITY_DATA_DIR_FROM_BINARY=\"${KMITY_DATA_DIR_FROM_BINARY}\"")

set(KMITY_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(KMITY_APPSTREAM_ID org.example.kmity)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kmity.desktop.in ${CMAKE_BINARY_DIR}/kmity.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kmity.metainfo.xml.in
               ${KMITY_PACKAGING_DIR}/${KMITY_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${KMITY_PACKAGING_DIR}/changelog @ONLY)

# The Debian revision of the package: the changelog's newest entry and the metadata's newest
# release must be those of the program's version, or the package would say another.
set(KMITY_DEB_RELEASE 1)
set(KMITY_DEB_VERSION ${PROJECT_VERSION}-${KMITY_DEB_RELEASE})
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog.in newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^kmity \\(${KMITY_DEB_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog.in begins with \"${newest}\": add an entry for "
                      "kmity (${KMITY_DEB_VERSION})")
endif()
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/kmity.metainfo.xml.in newest REGEX "<release " LIMIT_COUNT 1)
if(NOT newest MATCHES "version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/kmity.metainfo.xml.in's newest release is \"${newest}\": add "
                      "one for version ${PROJECT_VERSION}")
endif()

# The changelog and the manual pages are installed compressed, as Debian's are (gzip -9n: no
# name or time stamp in the file, so that the package is the same at every build).
find_program(KMITY_GZIP gzip REQUIRED)
find_program(KMITY_MD2MAN go-md2man REQUIRED)
add_custom_command(
  OUTPUT ${KMITY_PACKAGING_DIR}/changelog.Debian.gz
  COMMAND ${KMITY_GZIP} -9nf -k ${KMITY_PACKAGING_DIR}/changelog
  COMMAND ${CMAKE_COMMAND} -E rename ${KMITY_PACKAGING_DIR}/changelog.gz
          ${KMITY_PACKAGING_DIR}/changelog.Debian.gz
  DEPENDS ${KMITY_PACKAGING_DIR}/changelog
  COMMENT "Compressing the package's changelog")
# The manual page kmity(1) in English, Slovak and Czech, from packaging/man/kmity.LANG.md
# (Markdown, turned into roff by go-md2man).
set(KMITY_MAN_PAGES ${KMITY_PACKAGING_DIR}/changelog.Debian.gz)
foreach(lang en sk cs)
  set(page ${KMITY_PACKAGING_DIR}/man/${lang}/kmity.1)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/man/kmity.${lang}.md ${page}.md @ONLY)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${KMITY_MD2MAN} -in ${page}.md -out ${page}
    COMMAND ${KMITY_GZIP} -9nf ${page}
    DEPENDS ${page}.md
    COMMENT "Writing the manual page kmity(1) (${lang})")
  list(APPEND KMITY_MAN_PAGES ${page}.gz)
  if(lang STREQUAL en)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
  endif()
endforeach()
add_custom_target(kmity_package_docs ALL DEPENDS ${KMITY_MAN_PAGES})

install(TARGETS kmity RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
get_property(KMITY_INSTALLED_DATA GLOBAL PROPERTY KMITY_DATA_FILES)
install(FILES ${KMITY_INSTALLED_DATA} DESTINATION ${CMAKE_INSTALL_DATADIR}/kmity)
install(FILES ${CMAKE_BINARY_DIR}/kmity.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${KMITY_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "kmity.png")
install(FILES ${KMITY_PACKAGING_DIR}/${KMITY_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${KMITY_PACKAGING_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION
        ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kmity)

# The package installs where this build was configured to install (make deb: /usr), so the
# data folder compiled in and the menu entry's are the package's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kmity)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KMITY_DEB_RELEASE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics lessons on mechanical oscillations and waves")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive teaching program for physics lessons, in Slovak, Czech and
English. Its main menu leads to six animated demonstrations with parameter
sliders: free and forced oscillations of a spring and mass, the composition of
parallel and of perpendicular oscillations, progressive and standing waves. A
hypertext help explains each screen. It runs in a window, or headless from a
script.")
set(CPACK_PACKAGE_CONTACT "${KMITY_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KMITY_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package carries the binary without its debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The shared libraries the binary links, by their Debian packages, as dpkg-shlibdeps finds
# them on the building machine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
