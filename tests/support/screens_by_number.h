// SPDX-License-Identifier: GPL-3.0-or-later
// The screens by the numbers the tests name them with: 0 the main screen, then the
// demonstrations in the order of the main menu; and the calls the tests make on a screen so
// numbered.
#pragma once

#include <cstdint>

#include "input/command_input.h"
#include "input/section_layout.h"
#include "screens/demonstration_loop.h"
#include "screens/screen_list.h"
#include "screens/section_frame.h"
#include "shell/menu_items.h"

enum class Section : int16_t {
    MainMenu = 0,
    FreeOscillations = 1,
    ForcedOscillations = 2,
    ParallelComposition = 3,
    PerpendicularComposition = 4,
    ProgressiveWaves = 5,
    StandingWaves = 6,
};
constexpr int SectionCount = 7;

// The demonstration numbered `section` (not the main screen).
inline const ScreenDescription& ScreenOf(Section section)
{
    return *DemonstrationScreens[static_cast<size_t>(static_cast<int>(section) - 1)];
}

// The tables of screen `section`, the main screen's menu texts included.
inline void FillSectionLayout(Section section)
{
    if (section == Section::MainMenu) {
        FillSectionLayout(MainMenuLayout);
        FillMenuItems();
    } else {
        FillSectionLayout(ScreenOf(section).layout);
    }
}

inline void BuildSectionScreen(Section section) { BuildSectionScreen(ScreenOf(section)); }

inline void RunScreen(Section section) { RunDemonstration(ScreenOf(section)); }

// One poll of the main menu's items, as the menu makes it.
inline void ReadMenuCommand(bool editing)
{
    ReadItemCommand(MainMenuItems(), static_cast<int16_t>(DemonstrationScreens.size()), editing);
}
