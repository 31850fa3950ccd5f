// SPDX-License-Identifier: GPL-3.0-or-later
// The reset of the program's state: every entry of the list, changed the way the program
// changes it (a help window left open, the picture file open, the tables filled), is back to
// its start value afterwards, and the machine under it is reset too.
#include <gtest/gtest.h>

#include "tests/support/screens_by_number.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/builtin_fonts.h"
#include "input/section_layout.h"
#include "platform/file_source.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/state_dump.h"
#include "screens/free_oscillations.h"
#include "screens/parallel_composition.h"
#include "core/core_state.h"
#include "core/upper_glyphs.h"
#include "help/help_state.h"
#include "input/input_state.h"
#include "screens/screens_state.h"
#include "shell/program_state.h"
#include "shell/shell_state.h"
#include "shell/title_screen.h"
#include "shell/program_state_dump.h"
#include "tests/support/memory_files.h"

namespace {

// Whether every element of a table is its type's zero.
template <typename Table, typename Element>
bool AllEqual(const Table& table, const Element& fresh)
{
    return std::all_of(std::begin(table), std::end(table),
                       [&](const auto& e) { return std::memcmp(&e, &fresh, sizeof fresh) == 0; });
}

TEST(ProgramState, EveryEntryIsBackAtItsStartValue)
{
    MemoryFileSource files;
    files.Put("help.hlp", "%T1%\r\nsome text\x1a");
    files.Put("obr.pic", std::string(128, '\0'));
    SetFileSource(&files);
    RegisterProgramStateDump();
    ResetProgramState();
    const nlohmann::json fresh = BuildStateDump();

    RegisterBGIdriver(BuiltInDisplayDriver());
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    InitGraph(VgaDriver, VgaMode640x350, "");
    InstallUpperGlyphs();
    BuildSineTable();
    SetSpringWidth(20);
    SetSpringLength(70, 10, 1.0);
    int16_t x, y;
    uint16_t buttons;
    MouseRead(x, y, buttons);
    LoadHelpIndex();
    FillSectionLayout(Section::FreeOscillations);
    SetPanelCoupling(FreeOscillationCoupling);
    std::fill(std::begin(WaveParticles), std::end(WaveParticles), WaveParticle{40, 74});
    FileOpen(PictureFile, "obr.pic", 128);
    OpenHelpDialog(120, 70, 400, 200, 9, 0, 1);  // left open, its screen area held
    AppState.mouseSpeed = 9;
    AppState.sectionCode = ParallelCompositionScreen.layout.sectionCode;
    KeyboardPushCharacter('a');
    ASSERT_NE(BuildStateDump(), fresh);
    ASSERT_GT(BlocksHeld(), 0u);

    ResetProgramState();
    EXPECT_EQ(BuildStateDump(), fresh);
    EXPECT_EQ(HelpFile.handle, nullptr);
    EXPECT_EQ(PictureFile.handle, nullptr);
    EXPECT_EQ(HelpIndex.count, 0);
    EXPECT_EQ(HelpIndex.topics[1].title, "");
    EXPECT_EQ(HelpDialog.under, nullptr);
    EXPECT_EQ(HelpDialog.width, 0);
    EXPECT_EQ(BlocksHeld(), 0u);
    EXPECT_TRUE(AllEqual(SineTable, 0.0));
    EXPECT_TRUE(AllEqual(SpringPoints, SpringPoint{0, 0}));
    EXPECT_TRUE(AllEqual(UpperGlyphBuffer, uint8_t{0}));
    EXPECT_EQ(MouseReadRegisters.ax, 0);
    EXPECT_TRUE(AllEqual(WaveParticles, WaveParticle{0, 0}));
    EXPECT_EQ(SectionLayout.familyWord, "");
    EXPECT_EQ(CurrentPanelCoupling().followChange, nullptr);
    EXPECT_EQ(SectionLayout.rows[0].unit, "");
    EXPECT_FALSE(GraphicsInitialised());
    EXPECT_EQ(KeyboardPending(), 0);
    // The files stay where they come from.
    EXPECT_EQ(&CurrentFileSource(), &files);
    SetFileSource(nullptr);
}

}  // namespace
