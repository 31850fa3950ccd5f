// SPDX-License-Identifier: GPL-3.0-or-later
// The program's part of the state dump: every field of the state record by its name, and the
// parameter rows as the panel left them.
#include <gtest/gtest.h>

#include "core/app_state.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "platform/graphics.h"
#include "platform/state_dump.h"
#include "screens/free_oscillations.h"
#include "shell/program_state.h"
#include "shell/program_state_dump.h"
#include "tests/support/screens_by_number.h"

namespace {

// Drives the panel through a real parameter change, overwrites a few state fields, then compares
// one JSON dump with both the assigned and the computed values.
TEST(PanelStateDumpTest, NamesEveryFieldAndRow)
{
    // The reset also shuts graphics down, so InitGraph has to come after it.
    ResetProgramState();
    InitGraph(VgaDriver, VgaMode640x350, "");
    FillSectionLayout(Section::FreeOscillations);
    // Set before ChangeParameter, so that the change runs with this screen's coupling in place.
    SetPanelCoupling(FreeOscillationCoupling);
    SetViewPort(110, 0, 638, 130, true);
    ChangeParameter(2, 2);
    AppState.command = 61;
    AppState.extended = true;
    AppState.paletteShadow[15] = 0x3F;
    AppState.sweepStep = 4;
    RegisterProgramStateDump();
    // The dump is a snapshot held by value; state changed after this call would not appear in it.
    const nlohmann::json dump = BuildStateDump();

    const char* const names[] = {
        "command",           "extended",  "inputEvent",    "stepMode",     "selectedRow",
        "sectionCode",       "lastRow",   "helpTopic",     "dampingOnly",  "activePage",
        "paletteShadow",     "userFont",  "mouseSpeed",    "mousePresent", "mouseButtons",
        "graphDriver",       "graphMode", "springStretch", "massOffset",   "figureLength",
        "drawnFigureLength", "sweepStep",
    };
    for (const char* name : names) EXPECT_TRUE(dump.contains(name)) << name;
    EXPECT_EQ(dump["command"], 61);
    EXPECT_EQ(dump["extended"], true);
    EXPECT_EQ(dump["sectionCode"], 1);
    // The test never assigns 69 or 115 itself; they result from the setup calls above.
    EXPECT_EQ(dump["springStretch"], 69);
    EXPECT_EQ(dump["figureLength"], 115);
    EXPECT_EQ(dump["mouseSpeed"], 3);
    EXPECT_EQ(dump["sweepStep"], 4);
    // Indexing a const JSON array past its end is undefined, so a wrong size must stop the test
    // here.
    ASSERT_EQ(dump["paletteShadow"].size(), 16u);
    EXPECT_EQ(dump["paletteShadow"][15], 0x3F);
    // The platform's own fields stay beside the program's.
    EXPECT_TRUE(dump.contains("visualPage"));

    ASSERT_EQ(dump["rows"].size(), 6u);
    const nlohmann::json& stiffness = dump["rows"][2];
    EXPECT_EQ(stiffness["position"], 177);
    EXPECT_EQ(stiffness["minPosition"], 87);
    EXPECT_EQ(stiffness["maxPosition"], 350);
    EXPECT_EQ(stiffness["zeroPosition"], 0);
    EXPECT_EQ(stiffness["scale"], 8.75);
    // The zero position is 0, so the value is position over scale: 177 / 8.75 = 20.22857, shown
    // with three decimals as 20.229.
    EXPECT_DOUBLE_EQ(stiffness["value"].get<double>(), 177 / 8.75);
    EXPECT_EQ(stiffness["valueText"], "20.229");
    EXPECT_EQ(dump["rows"][4]["valueText"], "0.534");
    // The provider outlives the test body, so it is unplugged for later tests.
    SetStateDumpProvider(nullptr);
}

}  // namespace
