// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the demonstration screens and the function-key bar (also used by the main
// screen). The frame is drawn once on page 0, shown, and copied to page 1, so that the
// animations afterwards only redraw what moves. The time graph's frame of the free
// oscillations and of the parallel composition is here too.
#include "screens/section_frame.h"

#include <string>

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/spring_figure.h"
#include "core/texts.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "platform/program_options.h"
#include "screens/screens_state.h"

namespace {

// The buttons of F5 (STEP) and F8 (START), counted from 0.
constexpr int StepButton = 4, StartButton = 7;

// The run's mode as the key bar shows it on both pages.
RunMode& shownRunMode = ScreensState.shownRunMode;

// The name on button i: "F1".."F10", or "ALT-X" for a tenth button that ends the program.
std::string KeyName(int i, bool endKey)
{
    return (i == 9 && endKey) ? "ALT-X" : "F" + std::to_string(i + 1);
}

// A button whose outer rectangle is x..x + w, y..y + h, its face in colour 9: `light` shows on
// top and left, the 3-pixel band of `dark` on bottom and right, cut at 45 degrees at its ends.
void DrawButtonFace(int16_t x, int16_t y, int16_t w, int16_t h, int light, int dark)
{
    SetFillStyle(SolidFill, light);
    Bar(x, y, x + w, y + h);
    SetFillStyle(SolidFill, 9);
    Bar(x + 3, y + 3, x + w - 3, y + h - 3);
    SetColor(dark);
    for (int k = 1; k <= 3; ++k) {
        Line(x + 3 - k, y + h - 3 + k, x + w, y + h - 3 + k);
        Line(x + w - 3 + k, y + 3 - k, x + w - 3 + k, y + h);
    }
}

// Button i of the key bar with its key name and caption, raised or pressed, in the key bar's
// viewport; the texts are in colour 10. On the face (rows 5..23 of the bar) the name's ink takes
// rows 6..12 and the caption's capitals 16..22, so that an accent over a capital (rows 14 and 15)
// keeps row 13 free below the name.
void DrawKeyButton(int i, bool endKey, bool pressed)
{
    const int16_t x = static_cast<int16_t>(63 * i + 2);
    if (pressed) {
        DrawButtonFace(x, 2, 60, 24, 10, 15);
        SetColor(10);
    } else {
        DrawButton(x, 2, 60, 24);
    }
    SetTextStyle(AppState.userFont, 0, 1);
    OutTextXY(63 * i + 32, 9, KeyName(i, endKey));
    OutTextXY(63 * i + 32, 19, SectionLayout.keyCaptions[i]);
}

}  // namespace

// Builds the frame on page 0 while page 1 is shown, then shows it and copies it to page 1.
void BuildSectionScreen(const ScreenDescription& screen)
{
    MouseHide();
    SetVisualPage(1);
    SetActivePage(0);
    ClearDevice();
    SetSectionPalette();
    FillSectionLayout(screen.layout);
    SettleCoupledDefaults();
    DrawSectionOutline(AppState.lastRow, screen.leftColumn);

    // Title box with the family word.
    SetViewPort(0, 0, 639, 349, true);
    SetFillStyle(SolidFill, 11);
    Bar(1, 1, 98, 75);
    SetColor(12);
    SetTextStyle(TriplexFont, 0, 3);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(50, 30, SectionLayout.familyWord);

    // Rim round the whole screen; the section texts below are white.
    SetTextStyle(AppState.userFont, 0, 1);
    SetColor(13);
    Rectangle(0, 0, 639, 349);
    SetColor(15);
    if (screen.drawFrame) screen.drawFrame();

    SetTextStyle(AppState.userFont, 0, 1);
    DrawKeyBar();
    SetVisualPage(0);
    SetViewPort(0, 0, 639, 349, true);
    CopyPage(0);
    MouseSetPage(0);
    MouseShow();
    AppState.activePage = 0;
}

// Without the left column the panel, graph area and strip start at x 0, and the separator then
// falls just off the screen.
void DrawSectionOutline(int16_t lastRow, bool leftColumn)
{
    const int left = leftColumn ? 100 : 0;
    const int panelBottom = 25 * lastRow + 26;
    SetViewPort(0, 0, 639, 349, true);
    SetColor(13);
    Line(left, panelBottom, 639, panelBottom);
    Line(left - 1, 0, left - 1, 319);
    Line(left, 319, 639, 319);
    SetFillStyle(SolidFill, 8);
    Bar(left, panelBottom + 1, 638, 294);
    SetFillStyle(SolidFill, 1);
    Bar(left, 295, 638, 318);
    for (int16_t r = 0; r <= lastRow; ++r) DrawParameterRow(r, 0);
}

// Ten buttons 63 pixels apart along the bottom; key 10 is "ALT-X" where it ends the program.
// Every button is raised: no run's mode is shown.
void DrawKeyBar()
{
    SetViewPort(0, 320, 639, 349, true);
    SetTextJustify(CenterText, CenterText);
    for (int i = 0; i < 10; ++i) DrawKeyButton(i, EndKeyOnBar(), false);
    shownRunMode = RunMode::None;
}

// The spring with its mass at rest below its support in the left column.
void DrawOscillatorAtRest()
{
    SetSpringWidth(20);
    SetSpringLength(70, 0, 0.0);
    DrawSpringSupport(0, 100, 20);
}

// A white rim on top and left, a grey face, and a 3-pixel shadow on bottom and right whose
// lines each start one pixel further out, which cuts its two ends at 45 degrees.
void DrawButton(int16_t x, int16_t y, int16_t w, int16_t h) { DrawButtonFace(x, y, w, h, 15, 10); }

// The two buttons are drawn again on both pages when the mode changes, the drawing settings
// of the run kept as they were.
void ShowRunMode(RunMode mode)
{
    if (ClassicMode() || mode == shownRunMode) return;
    const DrawingSettings settings = GetDrawingSettings();
    MouseHide();
    for (int page = 0; page < PageCount; ++page) {
        SetActivePage(page);
        SetViewPort(0, 320, 639, 349, true);
        SetTextJustify(CenterText, CenterText);
        SetLineStyle(SolidLine, 0, NormWidth);
        DrawKeyButton(StepButton, false, mode == RunMode::Steps);
        DrawKeyButton(StartButton, false, mode == RunMode::Continuous);
    }
    MouseShow();
    SetDrawingSettings(settings);
    shownRunMode = mode;
}

// The time graph's area and axes; its title names the screen.
void DrawGraphFrame(TextId title)
{
    MouseHide();
    SetViewPort(100, 0, 639, 349, true);
    SetFillStyle(SolidFill, 8);
    Bar(0, 128, 538, 294);
    SetFillStyle(SolidFill, 1);
    Bar(0, 295, 538, 318);
    SetViewPort(100, 100, 639, 318, true);
    const int16_t zeroLine = static_cast<int16_t>(AppState.springStretch + 52);
    SetColor(14);
    Line(20, 30, 20, 193);
    Line(20, zeroLine, 525, zeroLine);
    SetColor(15);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(270, 208, Text(title));
    SetTextStyle(AppState.userFont, 0, 1);
    SetViewPort(0, 0, 639, 349, true);
    CopyPage(AppState.activePage);
    MouseSetPage(AppState.activePage);
    MouseShow();
}
