// SPDX-License-Identifier: GPL-3.0-or-later
// The reset between runs in one process (the soak's, the fuzz targets', the tests'): after a
// run that ended in the middle of a slider drag, with the button still held, or a run under
// classic mode, ResetProgramState leaves the program as a fresh process starts it.
#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "input/command_input.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/program_options.h"
#include "platform/state_dump.h"
#include "screens/free_oscillations.h"
#include "shell/program_state.h"
#include "shell/program_state_dump.h"
#include "tests/support/program_here.h"
#include "tests/unit/panel_coupling_setup.h"

namespace {

// Screen x of slider position p, and a y on the track of row r.
int TrackX(int position) { return 135 + position; }
int TrackY(int row) { return 25 * row + 15; }

std::string Move(int x, int y)
{
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// From the main menu into the set-up of free oscillations, the first item.
const std::string IntoFreeOscillations = "wait 2\nkey Enter\nwait 2\n";

// A run into free oscillations that presses on row 0's track and drags it toward position
// 200, ending with the button held: true when the drag moved the row.
bool RunEndingMidDrag(const ScratchFolder& folder)
{
    const std::string script = IntoFreeOscillations + Move(TrackX(100), TrackY(0)) +
                               "down\nwait 1\n" + Move(TrackX(200), TrackY(0)) + "wait 2\n";
    int startPosition = -1, endPosition = -1;
    uint16_t endButtons = 0;
    const int exitCode = RunProgramHere(folder, script, [&] {
        if (AppState.sectionCode != FreeOscillationsScreen.layout.sectionCode) return;
        if (startPosition < 0) startPosition = SectionLayout.rows[0].position;
        endPosition = SectionLayout.rows[0].position;
        endButtons = MouseDriverSnapshot().buttons;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(endButtons, 1) << "the run ends with the left button held";
    return startPosition >= 0 && endPosition > startPosition;
}

// A press on row 2's track and a move along it, given straight to the command input in the
// set-up of free oscillations, as the screens' own tests start it (without the main menu in
// between): the press selects row 2, which follows the pointer, and row 0 keeps its value.
// A drag left over would take the press for itself; a held button left over would keep the
// press from counting as new, and the row would stay.
void ExpectAPressAndMoveDragRowTwo()
{
    InitGraph(VgaDriver, VgaMode640x350, "");
    FillSectionLayout(Section::FreeOscillations);
    UseSectionCoupling(Section::FreeOscillations);
    const SectionLayoutRecord filled = SectionLayout;
    const int from = filled.rows[2].position;
    MouseDriverMoveAbsolute(TrackX(from), TrackY(2));
    MouseDriverSetButtons(1);
    ReadCommand(25, 3, true);
    MouseDriverMoveAbsolute(TrackX(from + 20), TrackY(2));
    ReadCommand(25, 3, true);
    MouseDriverSetButtons(0);
    ReadCommand(25, 3, true);
    EXPECT_EQ(AppState.selectedRow, 2);
    EXPECT_EQ(SectionLayout.rows[2].position, from + 20);
    EXPECT_EQ(SectionLayout.rows[0].position, filled.rows[0].position);
    CloseGraph();
}

TEST(ProgramReset, ARunEndedMidDragLeavesNothingBehind)
{
    ScratchFolder folder;
    RegisterProgramStateDump();
    ResetProgramState();
    const nlohmann::json fresh = BuildStateDump();

    ASSERT_TRUE(RunEndingMidDrag(folder)) << "the drag did not move the slider";
    ResetProgramState();
    EXPECT_EQ(BuildStateDump(), fresh);
    EXPECT_EQ(MouseDriverSnapshot().buttons, 0);
    ExpectAPressAndMoveDragRowTwo();

    // The same run again after the reset ends as the drag run of a fresh process ends.
    ResetProgramState();
    const std::string script = IntoFreeOscillations + Move(TrackX(100), TrackY(0)) +
                               "down\nwait 1\n" + Move(TrackX(200), TrackY(0)) +
                               "wait 2\nup\nwait 1\n";
    EXPECT_EQ(RunProgramHere(folder, script + "state here.json\n"), 0);
    const ProgramRun process = RunProgramScript(folder, script + "state apart.json\n");
    ASSERT_EQ(process.exitCode, 0) << process.output;
    EXPECT_EQ(ReadStateDump(folder / "here.json"), ReadStateDump(folder / "apart.json"));
    ResetProgramState();
}

TEST(ProgramReset, TheOptionsOfARunGoBackToTheirDefaults)
{
    ScratchFolder folder;
    ResetProgramState();
    SetClassicMode(true);
    // Under classic mode the slider does not follow the pointer.
    EXPECT_FALSE(RunEndingMidDrag(folder));
    ResetProgramState();
    EXPECT_FALSE(ClassicMode());
    EXPECT_TRUE(RunEndingMidDrag(folder)) << "a drag after the reset";
    ResetProgramState();
}

}  // namespace
