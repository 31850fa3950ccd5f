// The coupling each demonstration hands its panel when it starts, for tests that fill a
// section's tables without starting its screen.
#pragma once

#include <cstdint>

#include "input/parameter_panel.h"
#include "screens/forced_oscillations.h"
#include "screens/free_oscillations.h"
#include "screens/parallel_composition.h"
#include "screens/perpendicular_composition.h"

// Hands the panel the coupling of section `section`'s screen; the main menu and the waves
// couple nothing.
inline void UseSectionCoupling(int16_t section)
{
    switch (section) {
        case 1:
            SetPanelCoupling(FreeOscillationCoupling);
            break;
        case 2:
            SetPanelCoupling(ForcedOscillationCoupling);
            break;
        case 3:
            SetPanelCoupling(ParallelCompositionCoupling);
            break;
        case 4:
            SetPanelCoupling(PerpendicularCompositionCoupling);
            break;
        default:
            SetPanelCoupling(PanelCoupling{});
            break;
    }
}
