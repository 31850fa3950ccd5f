# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening of a Debian package's build: with KMITY_HARDENING the program is compiled and
# linked with the flags dpkg-buildflags gives (stack protector, fortified C library calls,
# read-only relocations bound at start), as Debian's own packages are. Included before any
# target is defined, so that every target gets them.
option(KMITY_HARDENING "Compile and link with the hardening flags of dpkg-buildflags" OFF)
if(KMITY_HARDENING)
  find_program(KMITY_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # hardening=+all adds binding at start (-z now) to Debian's defaults.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${KMITY_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    message(STATUS "Hardening ${kind}: ${flags}")
  endforeach()
endif()
