// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics as the program has it once started, for tests that draw whole screens: the program
// and the machine reset, the fonts registered, the mode set, the upper glyphs and the user font
// installed and the sine table built; and a PNG of the shown page for a person to look at.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app_state.h"
#include "core/builtin_fonts.h"
#include "core/display_pages.h"
#include "core/sine_table.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/png_shot.h"
#include "shell/program_state.h"

// Call at the start of each test with the run-time data folder, which becomes the working
// directory: the user font's file is found there.
inline void StartScreenGraphics(const char* dataDir)
{
    ResetProgramState();
    RegisterBGIdriver(BuiltInDisplayDriver());
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
    if (chdir(dataDir) != 0) std::perror(dataDir);
    InstallUpperGlyphs();
    InitGraph(AppState.graphDriver, AppState.graphMode, "");
    InstallProgramUserFont();
    BuildSineTable();
}

inline void StopScreenGraphics() { CloseGraph(); }

// Writes the visual page as NAME.png into the folder that KMITY_SHOT_DIR names, if set.
inline void ShootVisualPage(const std::string& name)
{
    const char* dir = std::getenv("KMITY_SHOT_DIR");
    if (dir != nullptr && *dir != 0) WriteVisualPagePng(std::string(dir) + "/" + name + ".png");
}
