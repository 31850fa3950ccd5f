// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' tables: captions, menu texts, scale labels, row defaults and the state codes
// each screen sets, and what a screen leaves of the one before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "input/section_layout.h"
#include "shell/program_state.h"
#include "tests/support/screens_by_number.h"

namespace {

// Starts every test from an empty record and a fresh state.
class SectionLayoutTest : public ::testing::Test {
protected:
    // FillSectionLayout writes into records that the tests share and leaves some fields as they
    // were, so without the reset a test could pass on what another left.
    void SetUp() override { ResetProgramState(); }
};

struct SectionCase {
    // This is the number FillSectionLayout takes. sectionCode is a numbering of its own that skips
    // 3, so section 3 has code 4 and section 6 has code 7.
    int16_t section;
    int16_t sectionCode;
    int16_t helpTopic;
    int16_t lastRow;
    const char* familyWord;
    bool oscillator;
};

TEST_F(SectionLayoutTest, EachSectionSetsItsCodes)
{
    const SectionCase cases[] = {
        {1, 1, 2, 4, "KMITY", true}, {2, 2, 3, 4, "KMITY", true}, {3, 4, 4, 4, "KMITY", true},
        {4, 5, 5, 2, "KMITY", true}, {5, 6, 6, 2, "VLNY", false}, {6, 7, 7, 2, "VLNY", false},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.section);
        // Odd values are planted before each call. Sections 1 to 4, with oscillator true, must
        // replace them by 72, 0 and 0; the wave sections 5 and 6 must leave all three alone.
        AppState.springStretch = -5;
        AppState.massOffset = -6;
        AppState.drawnFigureLength = 90;
        FillSectionLayout(static_cast<Section>(c.section));
        EXPECT_EQ(AppState.sectionCode, c.sectionCode);
        EXPECT_EQ(AppState.helpTopic, c.helpTopic);
        EXPECT_EQ(AppState.lastRow, c.lastRow);
        EXPECT_EQ(SectionLayout.familyWord, c.familyWord);
        EXPECT_EQ(AppState.springStretch, c.oscillator ? 72 : -5);
        EXPECT_EQ(AppState.massOffset, c.oscillator ? 0 : -6);
        // The frame's figure is drawn at rest: nothing the panel asks for counts as drawn.
        EXPECT_EQ(AppState.drawnFigureLength, c.oscillator ? 0 : 90);
    }
}

TEST_F(SectionLayoutTest, MainMenuKeepsWhatTheScreenBeforeLeft)
{
    // The wave screen comes first to leave something behind. The menu then sets its own codes and
    // menu texts but not the word or the rows: 192 and 2.4 are defaults of section 5. lastRow is 2
    // on both screens, so it does not tell which of them set it.
    FillSectionLayout(Section::ProgressiveWaves);
    FillSectionLayout(Section::MainMenu);
    EXPECT_EQ(AppState.sectionCode, 0);
    EXPECT_EQ(AppState.helpTopic, 1);
    EXPECT_EQ(AppState.lastRow, 2);
    EXPECT_EQ(SectionLayout.familyWord, "VLNY");
    EXPECT_EQ(SectionLayout.rows[0].position, 192);
    EXPECT_EQ(SectionLayout.rows[2].value, 2.4);
    EXPECT_EQ(SectionLayout.menuItems[0], "Kmity");
}

TEST_F(SectionLayoutTest, BuildingAgainRestoresTheDefaults)
{
    FillSectionLayout(Section::FreeOscillations);
    SectionLayout.rows[1].position = 40;
    // The value goes with position 40 through the row's scale of 700 pixels a unit. Each field
    // checked below is first put off its default, so a fill that skipped one would show.
    SectionLayout.rows[1].value = 40 / 700.0;
    SectionLayout.rows[2].minPosition = 10;
    AppState.springStretch = 30;
    FillSectionLayout(Section::FreeOscillations);
    EXPECT_EQ(SectionLayout.rows[1].position, 98);
    EXPECT_EQ(SectionLayout.rows[1].value, 0.146);
    EXPECT_EQ(SectionLayout.rows[2].minPosition, 87);
    EXPECT_EQ(AppState.springStretch, 72);
}

TEST_F(SectionLayoutTest, PerpendicularCompositionWritesOnlyItsThreeRows)
{
    FillSectionLayout(Section::ForcedOscillations);
    FillSectionLayout(Section::PerpendicularComposition);
    // 322 is this screen's own limit for row 2. Its last row is 2, so the rows after it are not
    // cleared, and code that reads them finds the values of the screen before.
    EXPECT_EQ(SectionLayout.rows[2].maxPosition, 322);
    // Rows 3..5 are still those of the forced oscillations.
    EXPECT_EQ(SectionLayout.rows[3].value, 1.0);
    EXPECT_EQ(SectionLayout.rows[4].position, 93);
    EXPECT_EQ(SectionLayout.rows[5].maxPosition, 210);
}

TEST_F(SectionLayoutTest, CaptionsCarryTheCodePageLetters)
{
    FillSectionLayout(Section::MainMenu);
    const std::string menuCaptions[10] = {"HELP", "", "", "", "MOUSE", "", "", "", "", "EXIT"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(SectionLayout.keyCaptions[i], menuCaptions[i]) << i;

    FillSectionLayout(Section::ForcedOscillations);
    EXPECT_EQ(SectionLayout.keyCaptions[1], std::string("A=A(\xEA)"));
    EXPECT_EQ(SectionLayout.keyCaptions[1].size(), 6u);
    EXPECT_EQ(SectionLayout.keyCaptions[2], "");
    EXPECT_EQ(SectionLayout.keyCaptions[5], "");
    EXPECT_EQ(SectionLayout.keyCaptions[7], std::string("\x9B") + "TART");
    EXPECT_EQ(SectionLayout.keyCaptions[8], std::string("ZME\xA5 b"));

    FillSectionLayout(Section::PerpendicularComposition);
    const std::string perpendicular[10] = {"HELP",  "y1",  "y2",     "y",
                                           "STEP",  "",    "NASTAV", std::string("\x9B") + "TART",
                                           "ZMENA", "EXIT"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(SectionLayout.keyCaptions[i], perpendicular[i]) << i;
}

TEST_F(SectionLayoutTest, MenuItems)
{
    FillSectionLayout(Section::MainMenu);
    const std::string items[7] = {"Kmity",
                                  "N\xA3ten\x82 kmity",
                                  std::string("Skladanie\xBA\xB9") + "kmitov",
                                  std::string("Skladanie\xC8\xBC") + "kmitov",
                                  "Vlny",
                                  "Stojat\x82 vlny",
                                  "Koniec programu"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(SectionLayout.menuItems[i], items[i]) << i;
    // 9 letters, 2 bytes and 6 letters make 17. Items 2 and 3 differ only in those two bytes,
    // which stand where other items have a blank.
    EXPECT_EQ(SectionLayout.menuItems[2].size(), 17u);
    EXPECT_EQ(SectionLayout.menuItems[3].size(), 17u);
}

// Every row's scale label is a list of numbers, left to right in ascending order, whose slider
// positions lie on the track; the first names the track's start.
TEST_F(SectionLayoutTest, ScaleLabelsNameValuesOnTheirTracks)
{
    for (int section = 1; section <= 6; ++section) {
        FillSectionLayout(static_cast<Section>(section));
        // Section 2 fills one row more than its lastRow of 4 covers, so the limit is raised to
        // take in row 5.
        const int lastRow = section == 2 ? 5 : AppState.lastRow;
        for (int r = 0; r <= lastRow; ++r) {
            const ParameterRow& row = SectionLayout.rows[r];
            SCOPED_TRACE(testing::Message() << "section " << section << " row " << r << " \""
                                            << row.scaleLabel << "\"");
            std::vector<double> positions;
            const char* text = row.scaleLabel.c_str();
            for (;;) {
                char* end = nullptr;
                // strtod skips blanks and sets end past the number. When it finds none, end equals
                // text and the loop stops, so every other turn moves forward.
                const double value = std::strtod(text, &end);
                if (end == text) break;
                ASSERT_TRUE(*end == ' ' || *end == 0) << "not a number at " << text;
                // The slider position for this value. In section 1 row 0 zero lies at 175 and the
                // scale is 1750, so the first label has to be -0.1: 175 - 0.1 * 1750 = 0.
                positions.push_back(row.zeroPosition + value * row.scale);
                text = end;
            }
            // Catches text that is no number, and also a blank after the last number, since strtod
            // does not move on when nothing follows the blank.
            EXPECT_EQ(*text, 0) << "left over: " << text;
            ASSERT_GE(positions.size(), 2u);
            EXPECT_NEAR(positions.front(), 0, 0.5);
            for (size_t k = 1; k < positions.size(); ++k) EXPECT_GT(positions[k], positions[k - 1]);
            EXPECT_LE(positions.back(), 350.5);
        }
    }
}

// The defaults of the rows that carry the program's own signs or differ between screens.
struct RowCase {
    int16_t section;
    int row;
    char symbol;
    char subscript;
    const char* unit;
    // The exponent is kept apart from the unit, which leaves a gap for it: [s ] goes with -1, and
    // [s] with an empty exponent.
    const char* unitExponent;
    // The scale is in track pixels for one unit of value, counted from zeroPosition: 20 at 8.75
    // gives 175.
    double value, scale;
    int16_t position, minPosition, maxPosition, zeroPosition;
};

TEST_F(SectionLayoutTest, RowDefaults)
{
    // Value and position are separate defaults, and neither can be worked out exactly from the
    // other: 2.4 * 64 = 153.6 stands at 154 in section 5 and at 153 in section 6. Section 1 row 0
    // has its zero inside the track, at 175, so its range of 47 to 302 means about -0.073 to
    // 0.073.
    const RowCase cases[] = {
        {1, 0, 'A', ' ', "[m]", "", 0, 1750, 175, 47, 302, 175},
        {1, 1, 'm', ' ', "[kg]", "", 0.146, 700, 98, 0, 196, 0},
        {1, 2, 'k', ' ', "[N/m]", "", 20, 8.75, 175, 87, 350, 0},
        {1, 3, 'b', ' ', "[s ]", "-1", 0, 175, 0, 0, 350, 0},
        {1, 4, 'T', ' ', "[s]", "", 0.53, 233, 123, 0, 350, 0},
        {2, 0, 'F', ' ', "[N]", "", 0, 350, 0, 0, 87, 0},
        {2, 3, 'b', ' ', "[s ]", "-1", 1, 116, 116, 0, 350, 0},
        {2, 4, '\xEA', ' ', "[s ]", "-1", 11.855, 7.7, 93, 0, 350, 0},
        {2, 5, '\xEA', ' ', "[s ]", "-1", 0, 7.7, 0, 0, 210, 0},
        {3, 1, 'A', '2', "[m]", "", 0.035, 2000, 70, 0, 145, 0},
        {3, 2, '\xEB', ' ', "\x14", "", 0, 160, 0, 0, 346, 0},
        {3, 3, '\xEA', '1', "[s ]", "-1", 15, 10, 150, 0, 350, 0},
        {4, 1, '\xEA', '2', "[s ]", "-1", 15, 10, 150, 0, 350, 0},
        {4, 2, '\xEB', ' ', "\x14", "", 0, 160, 0, 0, 322, 0},
        {5, 0, 'A', ' ', "[cm]", "", 3, 64, 192, 0, 320, 0},
        {5, 1, '\xE7', ' ', "[cm]", "", 12, 14, 168, 0, 350, 0},
        {5, 2, 'T', ' ', "[s]", "", 2.4, 64, 154, 0, 320, 0},
        {6, 0, 'A', ' ', "[cm]", "", 2, 64, 130, 0, 160, 0},
        {6, 2, 'T', ' ', "[s]", "", 2.4, 64, 153, 0, 320, 0},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section << " row " << c.row);
        FillSectionLayout(static_cast<Section>(c.section));
        const ParameterRow& r = SectionLayout.rows[c.row];
        EXPECT_EQ(r.symbol, c.symbol);
        EXPECT_EQ(r.subscript, c.subscript);
        EXPECT_EQ(r.unit, c.unit);
        EXPECT_EQ(r.unitExponent, c.unitExponent);
        // Doubles are compared exactly, which holds for defaults written as the same literals; one
        // worked out by a division could differ in the last bit.
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.scale, c.scale);
        EXPECT_EQ(r.position, c.position);
        EXPECT_EQ(r.minPosition, c.minPosition);
        EXPECT_EQ(r.maxPosition, c.maxPosition);
        EXPECT_EQ(r.zeroPosition, c.zeroPosition);
    }
}

}  // namespace
