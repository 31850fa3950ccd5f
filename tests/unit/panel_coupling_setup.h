// SPDX-License-Identifier: GPL-3.0-or-later
// The coupling each demonstration hands its panel when it starts, for tests that fill a
// section's tables without starting its screen.
#pragma once

#include "input/parameter_panel.h"
#include "tests/support/screens_by_number.h"

// Hands the panel the coupling of section `section`'s screen; the main menu couples nothing.
inline void UseSectionCoupling(Section section)
{
    SetPanelCoupling(section == Section::MainMenu ? PanelCoupling{} : ScreenOf(section).coupling);
}
