// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and unusual data files given to the whole program, one case a row: help files with
// no end mark, ending in a title, with too many topics, long titles, too many links on a page,
// too many pages in a topic, links to no topic and long chains of followed links; picture
// files short, empty, missing or with headers that lie about their size; user fonts truncated
// or with absurd counts. Each ends with the run-time error report it calls for, or runs on
// with its fallback, and never with a sanitizer report.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

std::string Title(int n) { return "T" + std::to_string(n); }
std::string Link(const std::string& target) { return "\x02" + target + "\x02"; }

// A help file of `topics` topics "T1" ... with short texts, the mouse-speed topic 39 linking
// to the twelve speeds; `text` may replace the text of any topic, `title` any title.
std::string HelpFile(int topics, const std::function<std::string(int)>& text = nullptr,
                     const std::function<std::string(int)>& title = nullptr, bool endMark = true)
{
    std::string file;
    for (int n = 1; n <= topics; ++n) {
        std::string body = text ? text(n) : "";
        if (body.empty()) {
            body = "topic " + std::to_string(n);
            if (n == 39)
                for (int k = 40; k <= 51; ++k) body += " " + Link(Title(k));
        }
        file += "%" + (title ? title(n) : Title(n)) + "%\r\n" + body + "\r\n";
    }
    return endMark ? file + "\x1a" : file;
}

// A picture file: an upper and a lower block with the given headers, each padded to its
// records (140 and 138 records of 128 bytes).
std::string PictureFile(int upperWidth, int upperHeight, int lowerWidth, int lowerHeight)
{
    auto block = [](int width, int height, size_t bytes) {
        std::string b(bytes, '\x5a');
        b[0] = static_cast<char>(width & 0xFF);
        b[1] = static_cast<char>(width >> 8);
        b[2] = static_cast<char>(height & 0xFF);
        b[3] = static_cast<char>(height >> 8);
        return b;
    };
    return block(upperWidth, upperHeight, 140 * 128) + block(lowerWidth, lowerHeight, 138 * 128);
}

// The shipped user font with its header changed (`at`, `value`), or cut to `length` bytes.
std::string ChangedFont(std::optional<size_t> length, size_t at = 0, uint8_t value = 0)
{
    std::ifstream in(fs::path(KMITY_DATA_DIR) / "CS08.CHR", std::ios::binary);
    std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (length) font.resize(*length);
    if (at > 0) font[at] = static_cast<char>(value);
    return font;
}

// Keys of the scripts.
std::string Keys(const std::string& key, int times)
{
    std::string lines;
    for (int i = 0; i < times; ++i) lines += "key " + key + "\n";
    return lines;
}

// The mouse-speed chooser (F5 in the main menu), some keys in it, then Esc.
std::string InChooser(const std::string& keys) { return "key F5\n" + keys + "key Esc\n"; }

struct DamagedCase {
    const char* name;
    const char* file;                                   // the data file replaced
    std::function<std::optional<std::string>()> bytes;  // nullopt: the file is removed
    std::string script;                                 // after it, a state dump is written
    int exitCode;
    int runTimeError;  // the report expected, or 0 for none
    int mouseSpeed;    // for a run that goes on: the speed at its end
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& c) { return out << c.name; }

const std::string Long40(40, 'L');

const DamagedCase Cases[] = {
    // Help files.
    {"HelpWithoutEndMark", "help.hlp", [] { return HelpFile(55, nullptr, nullptr, false); }, "",
     100, 100, 0},
    {"HelpEndingInsideATitle", "help.hlp",
     [] { return HelpFile(55, nullptr, nullptr, false) + "%T56 and no end"; }, "", 100, 100, 0},
    {"HelpMissing", "help.hlp", [] { return std::nullopt; }, "", 2, 2, 0},
    {"HelpEmpty", "help.hlp", [] { return std::string(); }, "", 100, 100, 0},
    {"HelpWith56Topics", "help.hlp", [] { return HelpFile(56); },
     InChooser("key Right\nkey Enter\n"), 0, 0, 12},
    {"HelpWith80Topics", "help.hlp", [] { return HelpFile(80); },
     InChooser("key Left\nkey Enter\n") + "key F1\n" + Keys("PgDn", 3) + "key Esc\n", 0, 0, 1},
    {"HelpTitlesOf40Bytes", "help.hlp",
     [] {
         // Topic 45's title is cut to 30 bytes; the chooser links to the cut title.
         return HelpFile(
             55,
             [](int n) { return n == 39 ? "speed " + Link(Long40.substr(0, 30)) : std::string(); },
             [](int n) { return n == 45 ? Long40 : Title(n); });
     },
     InChooser("key Right\nkey Enter\n"), 0, 0, 7},
    {"HelpPageWith20Links", "help.hlp",
     [] {
         // Links 1..14 name no topic, link 15 topic 45, links 16..20 topic 40: only 15 are
         // kept, so the last one (Left with none selected) leads to topic 45.
         return HelpFile(55, [](int n) {
             if (n != 39) return std::string();
             std::string text;
             for (int k = 1; k <= 20; ++k)
                 text += Link(k <= 14   ? "Nowhere" + std::to_string(k)
                              : k == 15 ? "T45"
                                        : "T40") +
                         " ";
             return text;
         });
     },
     InChooser("key Left\nkey Enter\n"), 0, 0, 7},
    {"HelpTopicOf30Pages", "help.hlp",
     [] {
         return HelpFile(55, [](int n) {
             std::string text;
             if (n == 30)
                 for (int line = 1; line <= 30 * 20; ++line)
                     text += "line " + std::to_string(line) + "\r";
             return text;
         });
     },
     "key F1\n" + Keys("PgDn", 40) + Keys("PgUp", 20) + Keys("PgDn", 20) + "key Esc\n", 0, 0, 3},
    {"HelpLinksToNoTopic", "help.hlp",
     [] {
         return HelpFile(55, [](int n) {
             return n == 39 ? Link("Nowhere") + " " + Link(Long40) + " " + Link("T99")
                            : std::string();
         });
     },
     InChooser(Keys("Right", 1) + "key Enter\n" + Keys("Right", 1) + "key Enter\n" +
               Keys("Right", 1) + "key Enter\n"),
     0, 0, 3},
    {"Help60LinksFollowedInARow", "help.hlp",
     [] {
         return HelpFile(55,
                         [](int n) { return n == 39 ? "again " + Link("T39") : std::string(); });
     },
     [] {
         std::string keys;
         for (int i = 0; i < 60; ++i) keys += "key Right\nkey Enter\n";
         return InChooser(keys + Keys("Alt-F1", 60));
     }(),
     0, 0, 3},
    // Picture files.
    {"PictureMissing", "obr.pic", [] { return std::nullopt; }, "", 2, 2, 0},
    {"PictureEmpty", "obr.pic", [] { return std::string(); }, "", 100, 100, 0},
    {"PictureShortUpper", "obr.pic",
     [] { return PictureFile(251, 141, 201, 139).substr(0, 100 * 128); }, "", 100, 100, 0},
    {"PictureOneRecordShort", "obr.pic",
     [] { return PictureFile(251, 141, 201, 139).substr(0, 277 * 128); }, "", 100, 100, 0},
    {"PictureHeadersClaimMore", "obr.pic", [] { return PictureFile(65535, 65535, 640, 350); },
     "key F10\n", 0, 0, 3},
    {"PictureHeadersClaimLess", "obr.pic", [] { return PictureFile(1, 1, 3, 2); }, "key Down\n", 0,
     0, 3},
    {"PictureHeadersZero", "obr.pic", [] { return PictureFile(0, 141, 201, 0); }, "", 0, 0, 3},
    // User fonts: any damage gives the 8 x 8 font instead.
    {"FontTruncated", "CS08.CHR", [] { return ChangedFont(100); }, "key Enter\nkey F10\n", 0, 0, 3},
    {"FontHeaderOnly", "CS08.CHR", [] { return ChangedFont(16); }, "", 0, 0, 3},
    {"FontEmpty", "CS08.CHR", [] { return std::string(); }, "", 0, 0, 3},
    {"FontCountPastCode255", "CS08.CHR", [] { return ChangedFont(std::nullopt, 8, 250); }, "", 0, 0,
     3},
    {"FontCountZero", "CS08.CHR", [] { return ChangedFont(std::nullopt, 9, 0); }, "", 0, 0, 3},
    {"FontStrokeBytesHuge", "CS08.CHR", [] { return ChangedFont(std::nullopt, 15, 0xFF); }, "", 0,
     0, 3},
    {"FontFirstGlyphOffsetOutside", "CS08.CHR", [] { return ChangedFont(std::nullopt, 17, 0xFF); },
     "", 0, 0, 3},
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

}  // namespace

TEST_P(DamagedFile, EndsWithItsRunTimeErrorOrFallsBack)
{
    const DamagedCase& c = GetParam();
    ScratchFolder folder;
    const std::optional<std::string> bytes = c.bytes();
    if (bytes) {
        std::ofstream(folder / c.file, std::ios::binary | std::ios::trunc) << *bytes;
    } else {
        fs::remove(folder / c.file);
    }
    const ProgramRun run = RunProgramScript(folder, "wait 2\n" + c.script + "state end.json\n");

    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("runtime error:"), std::string::npos) << run.output;
    if (c.runTimeError != 0) {
        EXPECT_NE(run.output.find("Runtime error " + std::to_string(c.runTimeError) + " at "),
                  std::string::npos)
            << run.output;
        // The program stopped before its first poll of the keyboard: nothing of the script ran.
        EXPECT_FALSE(fs::exists(folder / "end.json"));
        return;
    }
    EXPECT_EQ(run.output.find("Runtime error"), std::string::npos) << run.output;
    const nlohmann::json state = ReadStateDump(folder / "end.json");
    EXPECT_EQ(state["sectionCode"], 0);
    EXPECT_EQ(state["mouseSpeed"], c.mouseSpeed);
    EXPECT_EQ(state["mouse"]["xMax"], 634) << "the help window is closed again";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<DamagedCase>& param) {
                             return param.param.name;
                         });

// The user font's fallback is the 8 x 8 font: a damaged font file gives the same main screen
// as no font file at all, and a different one from the shipped font.
TEST(DamagedFont, FallbackLooksLikeAMissingFont)
{
    auto menuShot = [](const std::optional<std::string>& font) {
        ScratchFolder folder;
        if (font)
            std::ofstream(folder / "CS08.CHR", std::ios::binary | std::ios::trunc) << *font;
        else
            fs::remove(folder / "CS08.CHR");
        const ProgramRun run = RunProgramScript(folder, "wait 2\nshot menu.png\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ReadShot(folder / "menu.png");
    };
    // The menu panel (x 400..550, y 28..140) without its animated parts.
    auto menuPanel = [](const Shot& shot) {
        std::vector<uint32_t> pixels;
        for (int y = 28; y <= 140; ++y)
            for (int x = 400; x <= 550; ++x) pixels.push_back(shot.At(x, y));
        return pixels;
    };
    const auto missing = menuPanel(menuShot(std::nullopt));
    EXPECT_EQ(menuPanel(menuShot(ChangedFont(100))), missing);
    EXPECT_EQ(menuPanel(menuShot(ChangedFont(std::nullopt, 9, 0))), missing);
    EXPECT_NE(menuPanel(menuShot(ChangedFont(std::nullopt))), missing);
}
