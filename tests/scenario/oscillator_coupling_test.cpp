// SPDX-License-Identifier: GPL-3.0-or-later
// The values that the two spring-oscillator screens compute from mass and stiffness (the
// period or the natural angular frequency, the spring's static extension and the limits that
// follow from it) stand in the panel from the first frame on, and the first change of another
// row leaves them as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/program_run.h"

namespace {

struct Screen {
    const char* name;
    const char* open;  // menu keys that open the screen
    bool period;       // row 4 is the period 2 pi sqrt(m / k); else w0 = sqrt(k / m)
};

TEST(OscillatorCoupling, ComputedValuesFollowTheDefaultsFromTheStart)
{
    const Screen screens[] = {
        {"free oscillations", "key Enter\n", true},
        {"forced oscillations", "key Down\nkey Enter\n", false},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        ScratchFolder folder;
        // Row 0 one step up and back: a change of a row that mass and stiffness do not hang on.
        const ProgramRun run = RunProgramScript(
            folder, std::string(screen.open) +
                        "wait 1\nstate entry.json\nkey Right\nkey Left\nstate after.json\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto entry = ReadStateDump(folder / "entry.json");
        const auto after = ReadStateDump(folder / "after.json");
        const auto& rows = entry["rows"];
        const double m = rows[1]["value"], k = rows[2]["value"];
        const double expected =
            screen.period ? 2 * 3.14159265358979 * std::sqrt(m / k) : std::sqrt(k / m);
        EXPECT_NEAR(rows[4]["value"].get<double>(), expected, 1e-6);
        EXPECT_EQ(rows[4]["position"], static_cast<int>(expected * rows[4]["scale"].get<double>()));
        // The static extension 10000 m / k in pixels, from the sliders' mass and stiffness.
        const double sliderMass =
            rows[1]["position"].get<double>() / rows[1]["scale"].get<double>();
        const double sliderStiffness =
            rows[2]["position"].get<double>() / rows[2]["scale"].get<double>();
        EXPECT_EQ(entry["springStretch"], static_cast<int>(10000 * sliderMass / sliderStiffness));
        // The first change keeps them all, and the limits of row 0.
        for (const char* field : {"value", "position", "valueText"})
            EXPECT_EQ(after["rows"][4][field], rows[4][field]) << field;
        EXPECT_EQ(after["springStretch"], entry["springStretch"]);
        EXPECT_EQ(after["rows"][0]["minPosition"], rows[0]["minPosition"]);
        EXPECT_EQ(after["rows"][0]["maxPosition"], rows[0]["maxPosition"]);
    }
}

}  // namespace
