// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter panel: a step of a slider with every consequence the screen couples to it,
// refused steps, the rows as drawn, and the selection highlight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "screens/forced_oscillations.h"
#include "screens/frequency_ratio_box.h"
#include "shell/program_state.h"
#include "tests/unit/panel_coupling_setup.h"
#include "tests/unit/screens_test_setup.h"

namespace {

// Screen y of the middle of row r's slider, and screen x of slider position p.
int SliderY(int row) { return 25 * row + 15; }
int SliderX(int position) { return 110 + 25 + position; }

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        InitGraph(VgaDriver, VgaMode640x350, "");
    }

    // A screen as the command input leaves it: tables filled, the screen's coupling handed
    // over, the panel the viewport.
    void Enter(Section section)
    {
        FillSectionLayout(section);
        UseSectionCoupling(section);
        SetViewPort(110, 0, 638, 130, true);
    }

    static int Pixel(int page, int x, int y) { return PagePixels(page)[y * ScreenWidth + x]; }

    // Whatever a change drew elsewhere, later rows of the same poll draw in the panel.
    static void ExpectPanelViewport()
    {
        const ViewPortSettings v = GetViewSettings();
        EXPECT_EQ(v.x1, 110);
        EXPECT_EQ(v.y1, 0);
        EXPECT_EQ(v.x2, 638);
        EXPECT_EQ(v.y2, 130);
    }
    static const ParameterRow& Row(int r) { return SectionLayout.rows[r]; }
};

TEST_F(PanelTest, FreeOscillationStiffnessStep)
{
    Enter(Section::FreeOscillations);
    ChangeParameter(2, 2);
    EXPECT_EQ(Row(2).position, 177);
    EXPECT_EQ(Row(2).valueText, "20.229");
    // The period follows from the stored mass 0.146 and the new stiffness.
    EXPECT_EQ(Row(4).valueText, "0.534");
    EXPECT_EQ(Row(4).position, 124);
    EXPECT_EQ(Row(2).minPosition, 87);
    EXPECT_EQ(Row(1).maxPosition, 198);
    EXPECT_EQ(Row(0).minPosition, 35);
    EXPECT_EQ(Row(0).maxPosition, 315);
    EXPECT_EQ(AppState.figureLength, 115);
    EXPECT_EQ(AppState.springStretch, 69);
    // The amplitude limits of a change use the stretch from before it.
    ChangeParameter(2, 3);
    EXPECT_EQ(Row(0).minPosition, 41);
    EXPECT_EQ(Row(0).maxPosition, 309);
}

TEST_F(PanelTest, FirstChangeRedrawsTheFigureOnTheOtherPage)
{
    Enter(Section::FreeOscillations);
    ChangeParameter(2, 2);
    EXPECT_EQ(AppState.drawnFigureLength, 115);
    EXPECT_EQ(AppState.activePage, 1);
    EXPECT_EQ(GetVisualPage(), 1);
    // The hidden page got every row, the changed one selected, and the spring in its strip.
    EXPECT_EQ(Pixel(1, SliderX(176), SliderY(2)), 11);
    EXPECT_EQ(Pixel(1, SliderX(60), SliderY(1)), 12);
    int springPixels = 0;
    for (int y = 101; y <= 318; ++y)
        for (int x = 30; x <= 70; ++x) springPixels += Pixel(1, x, y) == 12;
    EXPECT_GT(springPixels, 0);
    ExpectPanelViewport();

    // A change that moves the figure by at most 2 pixels leaves the pages alone.
    const uint32_t page0 = PageGeneration(0);
    ChangeParameter(2, 0);
    EXPECT_EQ(AppState.figureLength, 113);
    EXPECT_EQ(AppState.drawnFigureLength, 115);
    EXPECT_EQ(AppState.activePage, 1);
    EXPECT_EQ(PageGeneration(0), page0);
}

TEST_F(PanelTest, AmplitudeStepLeftFillsLeftOfTheZero)
{
    Enter(Section::FreeOscillations);
    ChangeParameter(-2, 0);
    EXPECT_EQ(Row(0).position, 173);
    EXPECT_EQ(Row(0).valueText, "-0.001");
    EXPECT_EQ(AppState.massOffset, -1);
    const int page = GetVisualPage();
    EXPECT_EQ(Pixel(page, SliderX(173), SliderY(0)), 11);
    EXPECT_EQ(Pixel(page, SliderX(175), SliderY(0)), 11);
    EXPECT_EQ(Pixel(page, SliderX(176), SliderY(0)), 3);
    EXPECT_EQ(Pixel(page, SliderX(172), SliderY(0)), 3);
}

TEST_F(PanelTest, ForcedOscillationDampingStep)
{
    Enter(Section::ForcedOscillations);
    ChangeParameter(-2, 3);
    EXPECT_EQ(Row(3).position, 114);
    EXPECT_EQ(Row(3).valueText, "0.983");
    EXPECT_EQ(Row(4).valueText, "11.704");
    EXPECT_EQ(Row(4).position, 90);
    EXPECT_EQ(Row(0).maxPosition, 84);
    EXPECT_EQ(AppState.figureLength, 72);
}

TEST_F(PanelTest, ParallelAmplitudesShareTwoHundred)
{
    Enter(Section::ParallelComposition);
    ChangeParameter(2, 3);
    EXPECT_EQ(Row(0).maxPosition, 130);
    EXPECT_EQ(Row(1).maxPosition, 130);
    for (int steps = 0; Row(0).position < 130; ++steps) {
        ASSERT_LT(steps, 100) << "row 0 stopped at " << Row(0).position;
        ChangeParameter(2, 0);
    }
    EXPECT_EQ(Row(1).maxPosition, 70);
    EXPECT_EQ(Row(0).maxPosition, 130);
    ChangeParameter(2, 0);
    EXPECT_EQ(Row(0).position, 130);
}

TEST_F(PanelTest, PerpendicularChangeShowsTheOtherPageWithTheNewRatio)
{
    Enter(Section::PerpendicularComposition);
    ChangeParameter(2, 0);
    EXPECT_EQ(AppState.activePage, 1);
    EXPECT_EQ(GetVisualPage(), 1);
    EXPECT_EQ(FrequencyRatioText(), "76:75");
    // The box's ratio band is cleared to colour 10 and the ratio written in colour 11.
    int cleared = 0, written = 0;
    for (int y = 106; y <= 142; ++y)
        for (int x = 301; x <= 379; ++x) {
            cleared += Pixel(1, x, y) == 10;
            written += Pixel(1, x, y) == 11;
        }
    EXPECT_GT(cleared, 0);
    EXPECT_GT(written, 0);
    EXPECT_EQ(Pixel(0, 340, 110), 0);
    ExpectPanelViewport();

    ChangeParameter(-2, 1);
    EXPECT_EQ(AppState.activePage, 0);
    EXPECT_EQ(GetVisualPage(), 0);
    EXPECT_EQ(FrequencyRatioText(), "38:37");
}

TEST_F(PanelTest, RefusedStepsDrawNothing)
{
    struct Case {
        int16_t section, row, position, step;
    };
    const Case cases[] = {
        {1, 2, 349, 2}, {1, 3, 0, -2}, {1, 0, 47, -2}, {4, 2, 322, 2}, {3, 0, 145, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section << " row " << c.row);
        Enter(static_cast<Section>(c.section));
        ParameterRow& row = SectionLayout.rows[c.row];
        row.position = c.position;
        const double value = row.value;
        const AppStateRecord before = AppState;
        SetVisualPage(1);
        const uint32_t page0 = PageGeneration(0), page1 = PageGeneration(1);
        ChangeParameter(c.step, c.row);
        EXPECT_EQ(row.position, c.position);
        EXPECT_EQ(row.value, value);
        EXPECT_EQ(PageGeneration(0), page0);
        EXPECT_EQ(PageGeneration(1), page1);
        EXPECT_EQ(AppState.activePage, before.activePage);
        EXPECT_EQ(AppState.figureLength, before.figureLength);
        // Only the page being drawn is shown again.
        EXPECT_EQ(GetVisualPage(), 0);
    }
}

TEST_F(PanelTest, ComputedRowStepIsPutBack)
{
    Enter(Section::FreeOscillations);
    ChangeParameter(-2, 4);
    EXPECT_EQ(Row(4).position, 125);
    EXPECT_EQ(Row(4).valueText, "0.537");
    Enter(Section::ForcedOscillations);
    ChangeParameter(2, 4);
    EXPECT_EQ(Row(4).position, 90);
    EXPECT_EQ(Row(4).valueText, "11.704");
}

TEST_F(PanelTest, ForcedOscillationWithoutMass)
{
    Enter(Section::ForcedOscillations);
    SectionLayout.rows[1].position = 2;
    SectionLayout.rows[1].value = 2 / 700.0;
    SectionLayout.rows[0].position = 40;
    SectionLayout.rows[0].value = 40 / 350.0;
    ChangeParameter(-2, 1);
    EXPECT_EQ(Row(1).value, 0.0);
    // The natural frequency is held at the largest slider position; the force must be 0.
    EXPECT_EQ(Row(4).position, INT16_MAX);
    EXPECT_EQ(Row(4).valueText, "4255.455");
    EXPECT_EQ(Row(0).maxPosition, 0);
    EXPECT_EQ(Row(0).position, 0);
    EXPECT_EQ(Row(0).value, 0.0);
    // Row 4's fill stops at the track's end.
    const int page = GetVisualPage();
    EXPECT_EQ(Pixel(page, SliderX(350), SliderY(4)), 12);
    for (int x = SliderX(351); x <= 638; ++x) EXPECT_NE(Pixel(page, x, SliderY(4)), 12) << x;

    // Running, the amplitude formula has no finite value either, but without force the
    // amplitude is 0.
    AppState.sectionCode = ForcedRunningCode;
    ChangeParameter(2, 5);
    EXPECT_EQ(AppState.massOffset, 0);
}

TEST_F(PanelTest, ForcedOscillationSteadyAmplitude)
{
    Enter(Section::ForcedOscillations);
    AppState.sectionCode = ForcedRunningCode;
    SectionLayout.rows[0].position = 70;
    SectionLayout.rows[0].value = 0.2;
    ChangeParameter(2, 5);
    // 1000 F / (m sqrt((w0^2 - w^2)^2 + 4 b^2 w^2)) with F 0.2, m 0.146, w0 11.855, b 1.
    EXPECT_EQ(AppState.massOffset, 9);

    // Resonance without damping.
    SectionLayout.rows[3].value = 0.0;
    SectionLayout.rows[4].value = (Row(5).position + 2) / Row(5).scale;
    ChangeParameter(2, 5);
    EXPECT_EQ(AppState.massOffset, INT16_MAX);
}

TEST_F(PanelTest, ValueTexts)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0.000"},
        {20.0, "20.000"},
        {-0.0731, "-0.073"},
        {32767 / 7.7, "4255.455"},
        {123456.789, "123456.78"},
    };
    FillSectionLayout(Section::FreeOscillations);
    SetViewPort(110, 0, 638, 130, true);
    for (const Case& c : cases) {
        SectionLayout.rows[3].value = c.value;
        DrawValueText(3);
        EXPECT_EQ(Row(3).valueText, c.text);
    }
}

TEST_F(PanelTest, DrawnRowParts)
{
    FillSectionLayout(Section::FreeOscillations);
    DrawParameterRow(0, 0);
    const int yc = 10;
    EXPECT_EQ(Pixel(0, 102, yc - 7), 11);  // outline of the row body
    EXPECT_EQ(Pixel(0, 103, yc - 6), 1);   // body
    EXPECT_EQ(Pixel(0, 635, yc + 12), 11);
    EXPECT_EQ(Pixel(0, 116, yc - 5), 2);            // minus button
    EXPECT_EQ(Pixel(0, 505, yc + 10), 2);           // plus button
    EXPECT_EQ(Pixel(0, 134, yc + 5), 11);           // track frame
    EXPECT_EQ(Pixel(0, SliderX(100), yc + 5), 3);   // track
    EXPECT_EQ(Pixel(0, SliderX(175), yc + 5), 12);  // the fill of amplitude 0 at its zero
    EXPECT_EQ(Pixel(0, 521, yc), 0);                // value box
    int white = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 100; x < 640; ++x) white += Pixel(0, x, y) == 15;
    EXPECT_GT(white, 0);

    // The forced oscillations draw their driving-frequency row under a viewport at 170.
    FillSectionLayout(Section::ForcedOscillations);
    DrawParameterRow(5, 170);
    EXPECT_EQ(Pixel(0, 103, 170 + 135 - 6), 1);
    EXPECT_EQ(Pixel(0, SliderX(100), 170 + 135 + 5), 3);
}

TEST_F(PanelTest, SliderFillStopsAtTheTrack)
{
    SetViewPort(110, 0, 638, 130, true);
    DrawSlider(0, 500, 1, 25, 12);
    EXPECT_EQ(Pixel(0, SliderX(350), SliderY(1)), 12);
    EXPECT_EQ(Pixel(0, SliderX(351), SliderY(1)), 0);
    DrawSlider(175, 100, 2, 25, 11);
    EXPECT_EQ(Pixel(0, SliderX(100), SliderY(2)), 11);
    EXPECT_EQ(Pixel(0, SliderX(175), SliderY(2)), 11);
    EXPECT_EQ(Pixel(0, SliderX(176), SliderY(2)), 3);
}

TEST_F(PanelTest, MoveHighlightOnThePanel)
{
    Enter(Section::FreeOscillations);
    const int hidden = MouseDriverSnapshot().hideCount;
    MoveHighlight(0, 1, 25);
    EXPECT_EQ(Pixel(0, SliderX(175), SliderY(0)), 12);
    EXPECT_EQ(Pixel(0, SliderX(50), SliderY(1)), 11);
    MoveHighlight(2, 2, 25);
    EXPECT_EQ(Pixel(0, SliderX(50), SliderY(2)), 11);
    EXPECT_EQ(MouseDriverSnapshot().hideCount, hidden);
}

TEST_F(PanelTest, MoveHighlightInThePerpendicularCompositionDrawsBothPages)
{
    Enter(Section::PerpendicularComposition);
    MoveHighlight(0, 1, 25);
    EXPECT_EQ(AppState.activePage, 0);
    EXPECT_EQ(GetActivePage(), 0);
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(Pixel(page, SliderX(50), SliderY(0)), 12) << page;
        EXPECT_EQ(Pixel(page, SliderX(50), SliderY(1)), 11) << page;
    }
}

TEST_F(PanelTest, MoveHighlightInTheMainMenu)
{
    FillSectionLayout(Section::MainMenu);
    SetViewPort(400, 28, 550, 140, true);
    SetActivePage(1);
    SetVisualPage(1);
    MoveMenuHighlight(0, 3);
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_EQ(GetVisualPage(), 0);
    EXPECT_EQ(Pixel(0, 546, 28 + 11), 9);
    EXPECT_EQ(Pixel(0, 546, 28 + 45 + 11), 10);
    EXPECT_EQ(Pixel(0, 403, 28 + 45 + 19), 10);
    EXPECT_EQ(Pixel(0, 403, 28 + 45 + 20), 0);
}

// The drawn scale of one row: where its tick texts' ink stands on the screen.
struct TickInk {
    int left, right;  // screen columns
};

// The runs of white columns in the band above the track of the row drawn under top `top`,
// one run per tick text: the characters of a text stand at most 2 columns apart.
std::vector<TickInk> DrawnTicks(int row, int top)
{
    std::vector<TickInk> ticks;
    const int band = top + 25 * row;
    int last = -100;
    for (int x = 125; x <= 500; ++x) {
        bool ink = false;
        for (int y = band + 1; y <= band + 9; ++y)
            ink = ink || PagePixels(GetActivePage())[y * ScreenWidth + x] == 15;
        if (!ink) continue;
        if (x - last > 3) ticks.push_back({x, x});
        ticks.back().right = x;
        last = x;
    }
    return ticks;
}

// The tick texts of a label, left to right.
std::vector<std::string> TickTexts(const std::string& label)
{
    std::vector<std::string> texts;
    size_t start = label.find_first_not_of(' ');
    while (start != std::string::npos) {
        const size_t end = std::min(label.find(' ', start), label.size());
        texts.push_back(label.substr(start, end - start));
        start = label.find_first_not_of(' ', end);
    }
    return texts;
}

// Every row of every screen, the forced oscillations' driving frequency below the graph too:
// each tick text, read at its drawn place through the row's scale, gives the number it shows
// within a pixel. A text stands centred over its place, or flush with the end of the track
// (position 0 at screen 135, 350 at 485) when its place is that end.
TEST(PanelScales, EveryTickStandsWhereItsValueIs)
{
    StartScreenGraphics(KMITY_DATA_DIR);
    struct Drawn {
        int section, row, top;
    };
    std::vector<Drawn> drawn;
    for (int section = 1; section <= 6; ++section) {
        FillSectionLayout(static_cast<Section>(section));
        for (int row = 0; row <= AppState.lastRow; ++row) drawn.push_back({section, row, 0});
    }
    drawn.push_back({2, 5, 170});
    constexpr int TrackStart = 135, TrackEnd = 485;
    for (const Drawn& d : drawn) {
        FillSectionLayout(static_cast<Section>(d.section));
        const ParameterRow& row = SectionLayout.rows[d.row];
        SCOPED_TRACE(testing::Message() << "section " << d.section << " row " << d.row << " \""
                                        << row.scaleLabel << "\"");
        SetActivePage(0);
        SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
        ClearDevice();
        DrawParameterRow(static_cast<int16_t>(d.row), static_cast<int16_t>(d.top));
        const std::vector<TickInk> ink = DrawnTicks(d.row, d.top);
        const std::vector<std::string> texts = TickTexts(row.scaleLabel);
        ASSERT_GE(texts.size(), 2u);
        ASSERT_EQ(ink.size(), texts.size());
        for (size_t k = 0; k < texts.size(); ++k) {
            // Small digits, points and minus signs draw 4 pixels apart, 3 wide.
            EXPECT_EQ(ink[k].right - ink[k].left + 1, 4 * static_cast<int>(texts[k].size()) - 1)
                << texts[k];
            double place = (ink[k].left + ink[k].right) / 2.0;
            if (ink[k].left == TrackStart) place = TrackStart;
            if (ink[k].right == TrackEnd) place = TrackEnd;
            const double readValue = (place - TrackStart - row.zeroPosition) / row.scale;
            const double shown = std::strtod(texts[k].c_str(), nullptr);
            EXPECT_NEAR(readValue * row.scale, shown * row.scale, 1.0)
                << texts[k] << " reads " << readValue;
        }
    }
    StopScreenGraphics();
}

}  // namespace
