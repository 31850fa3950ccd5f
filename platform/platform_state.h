// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the platform keeps from one call to the next, listed in one place, and the reset
// that puts the machine back as the program finds it when it starts. Tests, the soak and the
// fuzz targets reset through the program's ResetProgramState, which ends here.
//
// The machine's state, put back by ResetPlatformState:
//   Graphics           graphics_state.cpp  the two pages and their generations, the active and
//                                          visual page, the palette, viewport and clip, colour,
//                                          fill, line and text settings, the stroked fonts'
//                                          scale, the address of the upper 8 x 8 glyphs, whether
//                                          the mode is set
//   font slots         stroked_font.cpp    registered fonts and user fonts with their files
//   Buffer, ScanCodeWaiting, WaitingScanCode
//                      keyboard.cpp        the type-ahead keys and the scan code after a 0
//   State              mouse_driver.cpp    position, buttons, ranges, ratio, hide count, page
//   HeldBlocks         files.cpp           memory for saved screen areas not given back
//   classicMode        program_options.cpp the options of the run, back to their defaults:
//                                          a host sets them after the reset
//
// What the outside plugs into the machine, kept by the reset (each has its own setter):
//   Current, DefaultHost   host.cpp            the host (SetHost), the idle one without it
//   visualPageHook, unavailableMessage
//                          graphics_state.cpp  the host's hook and its "no display" message
//   Current, Disk          file_source.cpp     the file source (SetFileSource), the disk
//   SearchDirectories      file_source.cpp     the disk's data folders (SetDataSearchDirectories)
//   ErrorHandler           files.cpp           the run-time error handler
//   Provider               state_dump.cpp      the program's part of the state dump
//   Current                language.cpp        the run's language (SetLanguage)
//
// The hosts in platform/hosts keep their own state (event queues, the recorder) in their files.
#pragma once

// Clears both pages and leaves the graphics mode, forgets the fonts, empties the keyboard,
// restarts the mouse driver, gives back every memory block still held and puts the run's
// options back to their defaults.
void ResetPlatformState();
