// SPDX-License-Identifier: GPL-3.0-or-later
// The panel couplings shared by the free and the forced oscillations: the spring figure
// follows the values of mass and stiffness.
#include "screens/oscillator_coupling.h"

#include <cstdlib>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/pixel_math.h"
#include "core/spring_figure.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "platform/graphics.h"

namespace {

// Redraws one computed or clamped row, not selected, with the cursor pinned.
void RedrawRowPinned(int16_t row)
{
    const ParameterRow& r = SectionLayout.rows[row];
    MousePin();
    DrawSlider(r.zeroPosition, r.position, row, PanelRowPitch, PlainSliderColour);
    DrawValueText(row);
    MouseSetStandardWindow();
}

// Brings the hidden page up to date with rows 0..4, `row` selected, and the spring figure;
// the caller shows it.
void RedrawPanelAndFigure(int16_t row)
{
    const ViewPortSettings panel = GetViewSettings();
    AppState.drawnFigureLength = AppState.figureLength;
    AppState.activePage = static_cast<int16_t>((AppState.activePage + 1) % 2);
    SetActivePage(AppState.activePage);

    MousePin();
    for (int16_t r = 0; r <= 4; ++r) {
        const ParameterRow& p = SectionLayout.rows[r];
        DrawSlider(p.zeroPosition, p.position, r, PanelRowPitch, PlainSliderColour);
        DrawValueText(r);
    }
    MouseSetStandardWindow();
    const ParameterRow& selected = SectionLayout.rows[row];
    DrawSlider(selected.zeroPosition, selected.position, row, PanelRowPitch, SelectedSliderColour);

    SetSpringLength(AppState.springStretch, AppState.massOffset, 1.0);
    DrawSpringAndMass(0, 100, 20);
    // The figure draws in a strip of its own; later rows of this poll draw in the panel again.
    SetViewPort(panel.x1, panel.y1, panel.x2, panel.y2, panel.clip);

    MoveCursorToPage(AppState.activePage);
}

}  // namespace

// The stiffness position's lower limit and the mass position's upper limit.
void CoupleMassAndStiffness()
{
    ParameterRow* rows = SectionLayout.rows;
    rows[2].minPosition = SaturateToInt16(rows[1].position / 140.0 * 125.0);
    rows[1].maxPosition = SaturateToInt16(rows[2].position / 125.0 * 140.0);
}

// The stiffness position is odd, never 0.
int16_t PanelSpringStretch()
{
    const ParameterRow* rows = SectionLayout.rows;
    return SaturateToInt16(static_cast<double>(rows[1].position) / rows[2].position * 125.0);
}

int16_t ComputedRowPosition(bool naturalFrequencyHeld)
{
    const ParameterRow& computed = SectionLayout.rows[4];
    return naturalFrequencyHeld ? INT16_MAX : SaturateToInt16(computed.value * computed.scale);
}

// The computed row, the spring's new stretch, the amplitude within its limits, the figure.
void FollowSpringChange(int16_t row, bool naturalFrequencyHeld)
{
    ParameterRow* rows = SectionLayout.rows;
    rows[4].position = ComputedRowPosition(naturalFrequencyHeld);
    RedrawRowPinned(4);

    AppState.springStretch = PanelSpringStretch();

    ParameterRow& amplitude = rows[0];
    if (amplitude.position > amplitude.maxPosition || amplitude.position < amplitude.minPosition) {
        amplitude.position = amplitude.position > amplitude.maxPosition ? amplitude.maxPosition
                                                                        : amplitude.minPosition;
        amplitude.value = (amplitude.position - amplitude.zeroPosition) / amplitude.scale;
        RedrawRowPinned(0);
    }

    if (std::abs(AppState.drawnFigureLength - AppState.figureLength) > 2) RedrawPanelAndFigure(row);
}
