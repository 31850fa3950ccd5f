// The frame of every demonstration screen: parameter panel outline, graph area, status strip,
// title box, the section's fixed figure and the bar of function-key buttons; and the empty
// time graph that the free oscillations and the parallel composition plot into.
#pragma once

#include <cstdint>

#include "core/screen_codes.h"

// Builds the whole frame of demonstration `section` on page 0, shows it and copies it to
// page 1; the section's tables are filled with their defaults on the way.
void BuildSectionScreen(Section section);
// The panel's bottom line, the separator, the graph area, the status strip and the rows.
void DrawSectionOutline(int16_t lastRow, Section section);
// The ten function-key buttons with their names and captions, for a demonstration or for the
// main screen.
void DrawKeyBar(Section section);
// One raised button whose outer rectangle is x..x + w, y..y + h of the viewport.
void DrawButton(int16_t x, int16_t y, int16_t w, int16_t h);
// The empty graph area with its axes and title on the drawn page, copied to the other page.
void DrawGraphFrame();
