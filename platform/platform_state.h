// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the platform keeps from one call to the next, in one record, and the reset that
// puts the machine back as the program finds it when it starts. Tests, the soak and the fuzz
// targets reset through the program's ResetProgramState, which ends here. Each module knows
// its part by the name it always had (Graphics, the key Buffer, the mouse driver's State, ...),
// a reference into the record.
//
// The hosts in platform/hosts keep their own state (event queues, the recorder) in their files;
// the idle host and the disk file source that stand in when none is plugged in hold nothing of
// a run.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/data_export.h"
#include "platform/files.h"
#include "platform/graphics_internal.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/mouse_driver.h"
#include "platform/state_dump.h"
#include "platform/stroked_font_slots.h"

class FileSource;
class Host;

struct PlatformStateRecord {
    // The machine, put back by ResetPlatformState.
    // The two pages and their generations, the active and visual page, the palette, viewport
    // and clip, colour, fill, line and text settings, the stroked fonts' scale, the address of
    // the upper 8 x 8 glyphs, whether the mode is set (the host's page hook and its "no
    // display" message, kept by the reset, are here too).
    GraphicsState graphics;
    // Registered fonts and user fonts with their files; 1 and 2 are kept for triplex and small.
    std::vector<FontSlot> fontSlots = std::vector<FontSlot>(2);
    KeyboardBuffer keyboard;     // the type-ahead keys and the scan code after a 0
    MouseDriverRecord mouse;     // position, buttons, ranges, ratio, hide count, page
    std::set<void*> heldBlocks;  // memory for saved screen areas not given back
    bool classicMode = false;    // the run's options, back to their defaults: a host sets
                                 // them after the reset

    // What the outside plugs into the machine, kept by the reset (each has its own setter).
    Host* host = nullptr;                           // SetHost; the idle host without it
    FileSource* fileSource = nullptr;               // SetFileSource; the disk without it
    std::vector<std::string> searchDirectories;     // the disk's data folders
    RunTimeErrorHandler errorHandler = nullptr;     // SetRunTimeErrorHandler
    StateDumpProvider stateDumpProvider = nullptr;  // the program's part of the state dump
    DataExportProvider dataExportProvider = nullptr;  // the program's data export
    Language language = Language::Slovak;           // the run's language (SetLanguage)
};

extern PlatformStateRecord PlatformState;

// Clears both pages and leaves the graphics mode, forgets the fonts, empties the keyboard,
// restarts the mouse driver, gives back every memory block still held and puts the run's
// options back to their defaults.
void ResetPlatformState();
