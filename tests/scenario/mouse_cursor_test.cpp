// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse cursor can be seen wherever the program waits for the user, from the very first
// visit of the main menu on: the driver's reset leaves it hidden, and the screens' own hides
// and shows must not keep it so.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/support/program_run.h"

namespace {

struct WaitingPlace {
    const char* name;
    const char* script;  // ends with a state dump taken while the program waits for input
};

void PrintTo(const WaitingPlace& place, std::ostream* os) { *os << place.name; }

class CursorShown : public ::testing::TestWithParam<WaitingPlace> {};

TEST_P(CursorShown, WhereTheProgramWaits)
{
    if (!std::filesystem::exists(KMITY_BINARY))
        GTEST_SKIP() << "the program binary is not built yet";
    ScratchFolder folder;
    const ProgramRun run =
        RunProgramScript(folder, std::string(GetParam().script) + "state s.json\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json mouse = ReadStateDump(folder / "s.json")["mouse"];
    EXPECT_EQ(mouse["visible"], true);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CursorShown,
    ::testing::Values(WaitingPlace{"FirstMenuVisit", "wait 5\n"},
                      WaitingPlace{"FirstMenuVisitAfterMovingDown", "wait 3\nkey Down\nwait 3\n"},
                      WaitingPlace{"MouseSpeedChooserOnTheFirstVisit", "wait 3\nkey F5\nwait 3\n"},
                      WaitingPlace{"HelpOnTheFirstVisit", "wait 3\nkey F1\nwait 3\n"},
                      WaitingPlace{"FreeOscillationSetUp", "key Enter\nwait 5\n"},
                      WaitingPlace{"MenuAgainAfterADemonstration",
                                   "key Enter\nwait 3\nkey F10\nwait 5\n"}),
    [](const ::testing::TestParamInfo<WaitingPlace>& param) {
        return std::string(param.param.name);
    });

}  // namespace
