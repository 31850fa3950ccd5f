// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's items as drawn: in every language each item's letters, accents included,
// stay inside the item's frame, plain and highlighted, and the highlight that the menu shows
// first is the one the arrow keys draw.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/app_state.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "input/section_layout.h"
#include "platform/code_page.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "shell/main_menu.h"
#include "shell/menu_items.h"
#include "shell/title_screen.h"
#include "tests/support/screens_by_number.h"
#include "tests/unit/screens_test_setup.h"

namespace {

// Page 0 inside a viewport, row by row.
std::vector<uint8_t> Pixels(const ViewPortSettings& view)
{
    std::vector<uint8_t> out;
    for (int y = view.y1; y <= view.y2; ++y)
        for (int x = view.x1; x <= view.x2; ++x) out.push_back(PagePixels(0)[y * ScreenWidth + x]);
    return out;
}

// The region of the frames-only picture that a pixel stands in: the colour under it and the
// first pixel of another colour straight above, below, left and right of it (-1 when the
// viewport ends first).
struct Cell {
    int colour, top, bottom, left, right;
    bool operator==(const Cell& o) const
    {
        return std::tie(colour, top, bottom, left, right) ==
               std::tie(o.colour, o.top, o.bottom, o.left, o.right);
    }
    bool Closed() const { return top >= 0 && bottom >= 0 && left >= 0 && right >= 0; }
};

// The cell of the frames-only picture `frames` (width x height) that pixel (x, y) stands in.
Cell CellOf(const std::vector<uint8_t>& frames, int width, int height, int x, int y)
{
    const int colour = frames[y * width + x];
    auto walk = [&](int dx, int dy) {
        for (int cx = x + dx, cy = y + dy; cx >= 0 && cy >= 0 && cx < width && cy < height;
             cx += dx, cy += dy)
            if (frames[cy * width + cx] != colour) return dx != 0 ? cx : cy;
        return -1;
    };
    return {colour, walk(0, -1), walk(0, 1), walk(-1, 0), walk(1, 0)};
}

// The items of the menu as the layout holds them.
std::vector<std::string> MenuItems()
{
    return {std::begin(SectionLayout.menuItems), std::end(SectionLayout.menuItems)};
}

class MenuPanelItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartScreenGraphics(KMITY_DATA_DIR);
        KeyboardClear();
    }
    void TearDown() override
    {
        StopScreenGraphics();
        SetLanguage(Language::Slovak);
    }

    // The menu panel on page 0 with the items `texts`, plain, or with item `item` highlighted
    // by an arrow key from its neighbour, as the menu moves the highlight.
    std::vector<uint8_t> Draw(const std::vector<std::string>& texts, int item, bool highlighted)
    {
        SectionLayout.menuItems = texts;
        SetActivePage(0);
        ClearDevice();
        DrawMenuPanel();
        panel = GetViewSettings();
        if (highlighted) {
            AppState.selectedRow = static_cast<int16_t>(item == 0 ? 1 : item - 1);
            KeyboardPushExtended(item == 0 ? ScanCode::Up : ScanCode::Down);
            ReadMenuCommand(true);
        }
        return Pixels(panel);
    }

    // What is wrong with the items `items` as the menu draws them; "" when nothing. The frame
    // of an item is the cell of the plain panel, without letters and highlight, that most of
    // its letter pixels stand in; every one must stand in it, plain and highlighted.
    std::string Misplaced(const std::vector<std::string>& items)
    {
        std::string faults;
        int lastBottom = -1;
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i) {
            const std::string name = "'" + Utf8FromKamenicky(items[i]) + "'";
            const std::vector<std::string> none(items.size());
            std::vector<std::string> one(items.size());
            one[i] = items[i];
            const std::vector<uint8_t> frames = Draw(none, i, false);
            const int width = panel.x2 - panel.x1 + 1, height = panel.y2 - panel.y1 + 1;
            // The letter pixels, plain and highlighted, each with its cell.
            std::vector<std::pair<int, Cell>> letters[2];
            for (bool highlighted : {false, true}) {
                const std::vector<uint8_t> empty = Draw(none, i, highlighted);
                const std::vector<uint8_t> written = Draw(one, i, highlighted);
                for (int at = 0; at < width * height; ++at)
                    if (empty[at] != written[at])
                        letters[highlighted].push_back(
                            {at, CellOf(frames, width, height, at % width, at / width)});
            }
            if (letters[0].empty() || letters[1].empty()) {
                faults += name + " draws nothing; ";
                continue;
            }
            Cell frame = letters[0][0].second;
            size_t most = 0;
            for (const auto& [at, cell] : letters[0]) {
                size_t same = 0;
                for (const auto& other : letters[0]) same += other.second == cell;
                if (same > most) most = same, frame = cell;
            }
            for (bool highlighted : {false, true}) {
                for (const auto& [at, cell] : letters[highlighted]) {
                    if (frame.Closed() && cell == frame) continue;
                    faults += name + (highlighted ? " highlighted" : "") + ": pixel (" +
                              std::to_string(at % width + panel.x1) + ", " +
                              std::to_string(at / width + panel.y1) + ") outside its frame; ";
                    break;
                }
            }
            if (frame.top <= lastBottom) faults += name + " has no frame of its own; ";
            lastBottom = frame.bottom;
        }
        return faults;
    }

    ViewPortSettings panel{};
};

// The items of every language, each inside its frame on the panel and on its highlight.
TEST_F(MenuPanelItems, LettersStayInsideTheirFrames)
{
    const Language languages[] = {Language::Slovak, Language::Czech, Language::English};
    for (Language language : languages) {
        SetLanguage(language);
        FillSectionLayout(Section::MainMenu);
        EXPECT_EQ(Misplaced(MenuItems()), "") << LanguageCode(language);
    }
}

// A letter that reaches onto the frame is caught: the ring of Ů stands two rows above the
// other accents.
TEST_F(MenuPanelItems, ALetterOnTheFrameIsCaught)
{
    FillSectionLayout(Section::MainMenu);
    std::vector<std::string> items = MenuItems();
    items[3] = "KMIT\xA6";
    const std::string faults = Misplaced(items);
    EXPECT_NE(faults.find("KMITŮ"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("Kmity"), std::string::npos) << faults;
}

// The menu first shows "Kmity" highlighted with a drawing of its own; wherever the highlight
// changes the plain panel, it must show what an arrow key back to the first item draws.
TEST_F(MenuPanelItems, FirstHighlightIsTheArrowKeysOne)
{
    KeyboardPushExtended(EnterKey);
    ShowMainMenu();
    const std::vector<uint8_t> shown =
        Pixels(ViewPortSettings{0, 0, ScreenWidth - 1, ScreenHeight - 1, true});
    const std::vector<uint8_t> plain = Draw(MenuItems(), 0, false);
    const std::vector<uint8_t> moved = Draw(MenuItems(), 0, true);
    const int width = panel.x2 - panel.x1 + 1;
    int highlight = 0, differing = 0;
    for (size_t at = 0; at < moved.size(); ++at) {
        if (moved[at] == plain[at]) continue;
        ++highlight;
        const int x = static_cast<int>(at) % width + panel.x1;
        const int y = static_cast<int>(at) / width + panel.y1;
        differing += shown[y * ScreenWidth + x] != moved[at];
    }
    EXPECT_GT(highlight, 100);
    EXPECT_EQ(differing, 0);
}

}  // namespace
