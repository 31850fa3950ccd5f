// The coupling each demonstration hands its panel when it starts, for tests that fill a
// section's tables without starting its screen.
#pragma once

#include <cstdint>

#include "core/screen_codes.h"
#include "input/parameter_panel.h"
#include "screens/forced_oscillations.h"
#include "screens/free_oscillations.h"
#include "screens/parallel_composition.h"
#include "screens/perpendicular_composition.h"

// Hands the panel the coupling of section `section`'s screen; the main menu and the waves
// couple nothing.
inline void UseSectionCoupling(Section section)
{
    switch (section) {
        case Section::FreeOscillations:
            SetPanelCoupling(FreeOscillationCoupling);
            break;
        case Section::ForcedOscillations:
            SetPanelCoupling(ForcedOscillationCoupling);
            break;
        case Section::ParallelComposition:
            SetPanelCoupling(ParallelCompositionCoupling);
            break;
        case Section::PerpendicularComposition:
            SetPanelCoupling(PerpendicularCompositionCoupling);
            break;
        default:
            SetPanelCoupling(PanelCoupling{});
            break;
    }
}
