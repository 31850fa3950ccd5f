// SPDX-License-Identifier: GPL-3.0-or-later
// Dragged sliders and Home and End, run headless: each ends where the same number of arrow
// key presses ends (same rows, couplings and picture), a click without motion only selects
// the row, and under classic mode neither a drag nor Home and End moves anything.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_run.h"

namespace {

// The main menu's keys to a screen: item n is n times Down from the first.
std::string OpenScreen(int menuItem)
{
    std::string keys;
    for (int i = 0; i < menuItem; ++i) keys += "key Down\n";
    return keys + "key Enter\nwait 2\n";
}

std::string Repeat(const std::string& line, int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line + "\n";
    return lines;
}

// Screen x of slider position p, and a y on the track of row r.
int TrackX(int position) { return 135 + position; }
int TrackY(int row) { return 25 * row + 15; }

std::string Move(int x, int y)
{
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A press on the track of `row` at position `from`, moves in a few polls to `to`, a release.
std::string Drag(int row, int from, int to)
{
    std::string script = Move(TrackX(from), TrackY(row)) + "down\nwait 1\n";
    for (int k = 1; k <= 3; ++k)
        script += Move(TrackX(from + (to - from) * k / 3), TrackY(row)) + "wait 1\n";
    return script + "up\nwait 1\n";
}

// What a run ends with: the state dump and the shot of the end.
struct Outcome {
    ProgramRun run;
    nlohmann::json state;
    Shot shot;
};

Outcome RunToTheEnd(const std::string& script)
{
    ScratchFolder folder;
    Outcome out;
    out.run = RunProgramScript(folder, script + "wait 1\nstate end.json\nshot end.png\n");
    EXPECT_EQ(out.run.exitCode, 0) << out.run.output;
    out.state = ReadStateDump(folder / "end.json");
    out.shot = ReadShot(folder / "end.png");
    return out;
}

// The parts of the state that a change of values decides.
nlohmann::json PanelState(const nlohmann::json& state)
{
    nlohmann::json panel;
    for (const char* field : {"rows", "selectedRow", "sectionCode", "springStretch", "massOffset",
                              "figureLength", "drawnFigureLength", "activePage", "visualPage"})
        panel[field] = state.at(field);
    return panel;
}

struct SameAsKeys {
    const char* name;
    std::string moves;  // with the pointer, or Home and End
    std::string keys;   // the arrow keys that do the same
};

TEST(SliderMoves, EndWhereTheArrowKeysEnd)
{
    const std::string perpendicular = OpenScreen(3);
    const SameAsKeys cases[] = {
        // The ratio 1:2 of the perpendicular composition: one drag of the second frequency.
        {"perpendicular ratio 1:2 by a drag", perpendicular + Drag(1, 150, 300),
         perpendicular + "key Down\n" + Repeat("key Right", 75)},
        {"released in the poll of the last move",
         perpendicular + Move(TrackX(150), TrackY(1)) + "down\nwait 1\n" +
             Move(TrackX(300), TrackY(1)) + "up\nwait 1\n",
         perpendicular + "key Down\n" + Repeat("key Right", 75)},
        {"released over the key bar: the button goes up there, no function key",
         perpendicular + Move(TrackX(150), TrackY(1)) + "down\nwait 1\n" + Move(TrackX(300), 330) +
             "wait 1\nup\nwait 1\n",
         perpendicular + "key Down\n" + Repeat("key Right", 75)},
        // Free oscillations: the stiffness goes down only as far as the mass lets it.
        {"free stiffness dragged to the left end", OpenScreen(0) + Drag(2, 175, 0),
         OpenScreen(0) + "key Down\nkey Down\n" + Repeat("key Left", 60)},
        {"free stiffness with Home", OpenScreen(0) + "key Down\nkey Down\nkey Home\n",
         OpenScreen(0) + "key Down\nkey Down\n" + Repeat("key Left", 60)},
        {"free mass with End", OpenScreen(0) + "key Down\nkey End\n",
         OpenScreen(0) + "key Down\n" + Repeat("key Right", 60)},
        // Parallel composition: the two amplitudes together stay within 200 positions, a
        // limit that the first step sets; End stops there, not at the table's 145.
        {"parallel amplitude with End", OpenScreen(2) + "key End\n",
         OpenScreen(2) + Repeat("key Right", 45)},
        {"parallel amplitude dragged past its limit", OpenScreen(2) + Drag(0, 70, 340),
         OpenScreen(2) + Repeat("key Right", 45)},
        {"standing waves amplitude with Home", OpenScreen(5) + "key Home\n",
         OpenScreen(5) + Repeat("key Left", 70)},
    };
    for (const SameAsKeys& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome moved = RunToTheEnd(c.moves);
        const Outcome keyed = RunToTheEnd(c.keys);
        EXPECT_EQ(PanelState(moved.state), PanelState(keyed.state));
        EXPECT_TRUE(moved.shot.rgb == keyed.shot.rgb) << "the pictures differ";
    }
}

TEST(SliderMoves, TheRatioOneToTwoIsOneDrag)
{
    const Outcome out = RunToTheEnd(OpenScreen(3) + Drag(1, 150, 300));
    EXPECT_EQ(out.state["rows"][0]["position"], 150);
    EXPECT_EQ(out.state["rows"][1]["position"], 300);
    EXPECT_EQ(out.state["rows"][1]["valueText"], "30.000");
    EXPECT_EQ(out.state["sectionCode"], 5);
}

TEST(SliderMoves, AClickWithoutMotionOnlySelectsTheRow)
{
    const std::string press = Move(TrackX(300), TrackY(1));
    for (const std::string& how :
         {press + "down\nwait 3\nup\nwait 1\n", press + "click 435 40\n"}) {
        const Outcome out = RunToTheEnd(OpenScreen(3) + how);
        EXPECT_EQ(out.state["selectedRow"], 1);
        EXPECT_EQ(out.state["rows"][1]["position"], 150);
    }
}

TEST(SliderMoves, UnderClassicNeitherDragsNorHomeAndEndMoveAValue)
{
    const Outcome dragged = RunToTheEnd("classic\n" + OpenScreen(3) + Drag(1, 150, 300));
    EXPECT_EQ(dragged.state["selectedRow"], 1);  // the press still selects, as a click does
    EXPECT_EQ(dragged.state["rows"][1]["position"], 150);
    const Outcome keyed =
        RunToTheEnd("classic\n" + OpenScreen(2) + "key End\nkey Down\nkey Home\n");
    EXPECT_EQ(keyed.state["rows"][0]["position"], 70);
    EXPECT_EQ(keyed.state["rows"][1]["position"], 70);
}

}  // namespace
