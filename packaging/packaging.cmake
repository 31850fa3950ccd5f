# The installed program and its Debian package. `cmake --install` puts the binary in bin/, its
# run-time data in share/kmity/, a menu entry in share/applications/ and the icon in
# share/icons/hicolor/; `make deb` packs the same tree with CPack.
include(GNUInstallDirs)

# Where the installed program's data lie, absolute and as seen from the binary's folder.
set(KMITY_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/kmity)
file(RELATIVE_PATH KMITY_DATA_DIR_FROM_BINARY ${CMAKE_INSTALL_FULL_BINDIR}
     ${KMITY_INSTALLED_DATA_DIR})
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/installed_data.cpp PROPERTIES
  COMPILE_DEFINITIONS
  "KMITY_INSTALLED_DATA_DIR=\"${KMITY_INSTALLED_DATA_DIR}\";KMITY_DATA_DIR_FROM_BINARY=\"${KMITY_DATA_DIR_FROM_BINARY}\"")

configure_file(${CMAKE_SOURCE_DIR}/packaging/kmity.desktop.in ${CMAKE_BINARY_DIR}/kmity.desktop @ONLY)

install(TARGETS kmity RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
get_property(KMITY_INSTALLED_DATA GLOBAL PROPERTY KMITY_DATA_FILES)
install(FILES ${KMITY_INSTALLED_DATA} DESTINATION ${CMAKE_INSTALL_DATADIR}/kmity)
install(FILES ${CMAKE_BINARY_DIR}/kmity.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${KMITY_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "kmity.png")

# The package installs where this build was configured to install (make deb: /usr), so the
# data folder compiled in and the menu entry's are the package's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kmity)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Interactive physics lessons on mechanical oscillations and waves (in Slovak)")
set(CPACK_PACKAGE_DESCRIPTION "Six animated demonstrations with parameter sliders: free and \
forced oscillations of a spring and mass, composition of parallel and of perpendicular \
oscillations, progressive and standing waves; a hypertext help in Slovak.")
set(CPACK_PACKAGE_CONTACT "kmity maintainers <kmity@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package carries the binary without its debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The shared libraries the binary links, by their Debian package names (libpng16-16 was
# renamed libpng16-16t64 in later releases).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.12), libpng16-16 (>= 1.6) | libpng16-16t64, libstdc++6, libc6, libgcc-s1")
include(CPack)
