// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of every demonstration screen: parameter panel outline, graph area, status strip,
// title box, the section's fixed figure and the bar of function-key buttons; and the empty
// time graph that the free oscillations and the parallel composition plot into.
#pragma once

#include <cstdint>

#include "core/texts.h"
#include "screens/screen_description.h"

// Builds the whole frame of a demonstration on page 0, shows it and copies it to page 1; the
// screen's tables are filled with their defaults on the way.
void BuildSectionScreen(const ScreenDescription& screen);
// The panel's bottom line, the separator, the graph area, the status strip and the rows; the
// panel starts right of the left column where the screen has one.
void DrawSectionOutline(int16_t lastRow, bool leftColumn);
// The ten function-key buttons with their names and the captions of the screen built last.
void DrawKeyBar();
// The frame's figure of the spring screens: the oscillator at rest in the left column.
void DrawOscillatorAtRest();
// One raised button whose outer rectangle is x..x + w, y..y + h of the viewport.
void DrawButton(int16_t x, int16_t y, int16_t w, int16_t h);

// The mode of a run as the key bar shows it: the button of F5 (STEP) drawn pressed while the
// run takes single steps, that of F8 (START) while it runs on, both raised outside a run.
enum class RunMode { None, Steps, Continuous };
// Shows `mode` on the key bar of both pages; under classic mode the key bar stays as it is.
void ShowRunMode(RunMode mode);
// The mode of a run that takes single steps, or runs on.
inline RunMode StepsOrContinuous(bool steps)
{
    return steps ? RunMode::Steps : RunMode::Continuous;
}
// The empty graph area with its axes and `title` below on the drawn page, copied to the other
// page.
void DrawGraphFrame(TextId title);
