// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the demonstrations: a new screen is one more line here.
#include "screens/screen_list.h"

#include "screens/forced_oscillations.h"
#include "screens/free_oscillations.h"
#include "screens/parallel_composition.h"
#include "screens/perpendicular_composition.h"
#include "screens/wave_screen.h"

namespace {

// One screen a line, in the order of the main menu.
// clang-format off
const ScreenDescription* const Screens[] = {
    &FreeOscillationsScreen,
    &ForcedOscillationsScreen,
    &ParallelCompositionScreen,
    &PerpendicularCompositionScreen,
    &ProgressiveWavesScreen,
    &StandingWavesScreen,
};
// clang-format on

}  // namespace

const std::span<const ScreenDescription* const> DemonstrationScreens{Screens};
