// SPDX-License-Identifier: GPL-3.0-or-later
// Review sheets of the help file: every page of every topic, drawn by the help window itself
// as a user pages through it, saved as one PNG per topic (the pages one below the other, at
// twice their size), and a list of what a reader should look at (links that lead nowhere,
// words lost at a topic's end, topics cut at the last page the window can hold). The file's
// name tells its language (help.hlp, help-cs.hlp, help-en.hlp), in which the window draws its
// buttons.
//
//   help_review HELP_FILE OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/builtin_fonts.h"
#include "core/mouse.h"
#include "core/upper_glyphs.h"
#include "help/help_codes.h"
#include "help/help_dialog.h"
#include "help/help_index.h"
#include "help/help_page.h"
#include "platform/code_page.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/png_shot.h"
#include "platform/virtual_clock_host.h"

namespace {

constexpr int Left = 120, Top = 70, Width = 400, Height = 200, WindowColour = 9;
constexpr int Scale = 2, Gap = 6;

// One page as the window showed it.
struct ReviewPage {
    std::vector<uint8_t> pixels;  // colour indices of the window, (Width + 1) x (Height + 1)
    std::string notes;
};

std::vector<ReviewPage> Pages;  // pages of the topic being reviewed
std::ostringstream Report;
int Problems = 0;

// The first topic titled `target`, or 0.
int FindTopic(const std::string& target)
{
    for (int i = 1; i <= HelpIndex.count; ++i)
        if (HelpIndex.topics[i].title == target) return i;
    return 0;
}

// Program bytes as UTF-8, with the control bytes shown as <n>.
std::string Visible(const std::string& bytes)
{
    std::string s, run;
    for (unsigned char c : bytes) {
        if (c < 32 || c == HelpStepMark) {
            s += Utf8FromKamenicky(run) + "<" + std::to_string(c) + ">";
            run.clear();
        } else {
            run.push_back(static_cast<char>(c));
        }
    }
    return s + Utf8FromKamenicky(run);
}

// Keeps the page on view and notes what it shows.
void TakePage()
{
    const HelpPageState& shown = HelpDialog.shown;
    ReviewPage page;
    const uint8_t* screen = PagePixels(0);
    for (int y = Top; y <= Top + Height; ++y)
        page.pixels.insert(page.pixels.end(), screen + y * ScreenWidth + Left,
                           screen + y * ScreenWidth + Left + Width + 1);

    std::ostringstream notes;
    notes << "  page " << shown.page << ": " << shown.linkCount << " links";
    for (int k = 1; k <= shown.linkCount; ++k) {
        const int target = FindTopic(shown.links[k].target);
        notes << (k == 1 ? " (" : ", ") << Visible(shown.links[k].target) << " -> ";
        if (target)
            notes << target;
        else
            notes << "NO TOPIC";
        if (!target) ++Problems;
    }
    if (shown.linkCount > 0) notes << ")";
    if (shown.linkCount >= MaxHelpLinks) {
        notes << "  FULL: links past the 15th are not recorded";
        ++Problems;
    }
    const bool ends = shown.lastByte == HelpTitleMark || shown.lastByte == HelpEndMark;
    if (ends && shown.page < MaxHelpPages) {
        // The file stands just after the byte that ended the page; what lies between the next
        // page's start and that byte is a held-over word the window will never show.
        const int32_t end = static_cast<int32_t>(FilePosition(HelpFile)) - 1;
        const int32_t from = shown.pageStarts[shown.page + 1];
        if (end > from) {
            std::string lost;
            FileSeek(HelpFile, static_cast<uint32_t>(from));
            for (int32_t i = from; i < end; ++i)
                lost.push_back(static_cast<char>(FileReadByte(HelpFile)));
            notes << "  LOST at the end of the topic: \"" << Visible(lost) << "\"";
            ++Problems;
        }
    }
    if (!ends && shown.page == MaxHelpPages) {
        notes << "  CUT: the topic goes on past the last page the window holds";
        ++Problems;
    }
    page.notes = notes.str();
    Pages.push_back(std::move(page));
}

// Pages through each topic: at every keyboard poll of a fresh page the page is kept and
// PgDn pressed; when PgDn leaves the page as it was, Esc closes the window.
class ReviewHost : public VirtualClockHost {
public:
    void Poll() override
    {
        if (KeyboardPending() > 0) return;
        const HelpPageState& shown = HelpDialog.shown;
        if (shown.topic == lastTopic && shown.page == lastPage) {
            KeyboardPushCharacter(EscKey);
            return;
        }
        lastTopic = shown.topic;
        lastPage = shown.page;
        TakePage();
        KeyboardPushExtended(ScanCode::PgDn);
    }
    void NextTopic() { lastTopic = lastPage = -1; }

private:
    int lastTopic = -1, lastPage = -1;
};

// The review palette: the colours the help window uses (equal on every screen of the program).
void SetReviewPalette()
{
    const uint8_t palette[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                 0x38, 0x07, 0x38, 0x3B, 0x3E, 0x39, 0x3E, 0x3F};
    SetAllPalette(palette);
}

// One sheet: the pages below each other at twice their size.
bool WriteSheet(const std::string& path)
{
    const int pageW = (Width + 1) * Scale, pageH = (Height + 1) * Scale;
    const int sheetH = static_cast<int>(Pages.size()) * (pageH + Gap) - Gap;
    std::vector<uint8_t> rgb(static_cast<size_t>(pageW) * sheetH * 3, 0x30);
    uint8_t palette[16];
    GetPalette(palette);
    for (size_t p = 0; p < Pages.size(); ++p) {
        for (int y = 0; y < pageH; ++y) {
            for (int x = 0; x < pageW; ++x) {
                const int colour = Pages[p].pixels[(y / Scale) * (Width + 1) + x / Scale];
                uint8_t* out = &rgb[((p * (pageH + Gap) + y) * pageW + x) * 3];
                EgaToRgb(palette[colour], out);
            }
        }
    }
    return WritePng(path, rgb.data(), pageW, sheetH);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: help_review HELP_FILE OUT_DIR\n";
        return 64;
    }
    const std::filesystem::path file = std::filesystem::absolute(argv[1]);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    bool named = false;
    for (int l = 0; l < LanguageCount && !named; ++l) {
        SetLanguage(static_cast<Language>(l));
        named = file.filename() == HelpFileName();
    }
    if (!named) {
        std::cerr << "help_review: the help file must be named help.hlp, help-cs.hlp or "
                     "help-en.hlp\n";
        return 64;
    }
    std::filesystem::create_directories(out);
    std::filesystem::current_path(file.parent_path());

    LoadHelpIndex();
    RegisterBGIdriver(BuiltInDisplayDriver());
    InitGraph(VgaDriver, VgaMode640x350, "");
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
    SetUpperGlyphs(UpperGlyphTable + 1024);
    SetReviewPalette();
    ReviewHost host;
    SetHost(&host);
    MouseShow();

    Report << HelpIndex.count << " topics in " << file.string() << "\n";
    for (int16_t topic = 1; topic <= HelpIndex.count; ++topic) {
        Pages.clear();
        host.NextTopic();
        SetActivePage(0);
        SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
        ClearDevice();
        SetTextStyle(DefaultFont, 0, 1);
        int16_t shownLast = topic;
        ShowHelpDialog(Left, Top, Width, Height, WindowColour, 0, shownLast);

        char name[32];
        std::snprintf(name, sizeof name, "topic-%02d.png", topic);
        Report << "topic " << topic << " \"" << Visible(HelpIndex.topics[topic].title)
               << "\": " << Pages.size() << (Pages.size() == 1 ? " page" : " pages") << " -> "
               << name << "\n";
        for (const ReviewPage& page : Pages) Report << page.notes << "\n";
        if (!WriteSheet((out / name).string())) {
            std::cerr << "help_review: cannot write " << (out / name).string() << "\n";
            return 1;
        }
    }
    Report << Problems << " places to look at\n";
    std::ofstream(out / "review.txt") << Report.str();
    std::cout << Report.str();
    return 0;
}
