// SPDX-License-Identifier: GPL-3.0-or-later
// The help compiler: what it refuses (naming file and line), the bytes it writes, the page
// layout it checks, and the shipped help topics.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/builtin_fonts.h"
#include "help/help_index.h"
#include "help/help_page.h"
#include "platform/graphics.h"
#include "tools/help_compile.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name of topic n's file in a fixture.
std::string TopicFile(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "%02d-tema.txt", n);
    return name;
}

// `count` plain topics "Téma 1" .. "Téma count", each one short line.
std::vector<helpc::SourceFile> PlainTopics(int count)
{
    std::vector<helpc::SourceFile> files;
    for (int n = 1; n <= count; n++) {
        files.push_back({TopicFile(n), "%Téma " + std::to_string(n) + "%\nKrátky text.\n"});
    }
    return files;
}

// Fifty-one topics, topic 1 replaced by `text`.
std::vector<helpc::SourceFile> WithFirstTopic(const std::string& text)
{
    std::vector<helpc::SourceFile> files = PlainTopics(51);
    files[0].text = text;
    return files;
}

// `n` lines of filler text, each shorter than a line of the window.
std::string FillerLines(int n)
{
    std::string text;
    for (int i = 0; i < n; i++) text += "Riadok textu.\n";
    return text;
}

std::string AllErrors(const helpc::Result& result)
{
    std::string all;
    for (const std::string& e : result.errors) all += e + "\n";
    return all;
}

// The shipped topics, as the build compiles them.
helpc::Result CompileShippedHelp()
{
    std::vector<helpc::SourceFile> files;
    fs::path dir = fs::path(KMITY_SOURCE_DIR) / "data" / "help";
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".txt") {
            files.push_back({entry.path().filename().string(), ReadFile(entry.path())});
        }
    }
    return helpc::CompileHelp(files);
}

// Program bytes of a UTF-8 text (up to where decoding would stand still, which the code page's
// own test reports).
std::string Plain(const std::string& utf8)
{
    std::string out;
    for (size_t at = 0, before = 1; at < utf8.size() && at != before;) {
        before = at;
        for (uint8_t b : KamenickyCodesOf(DecodeUtf8(utf8, at))) out.push_back(char(b));
    }
    return out;
}

// Program bytes of a title or link: its spaces are hard spaces, so it is one word.
std::string Bytes(const std::string& utf8)
{
    std::string out;
    for (size_t at = 0, before = 1; at < utf8.size() && at != before;) {
        before = at;
        const char32_t c = DecodeUtf8(utf8, at);
        if (c == U' ')
            out.push_back(char(HelpHardSpace));
        else
            for (uint8_t b : KamenickyCodesOf(c)) out.push_back(char(b));
    }
    return out;
}

}  // namespace

// Each defect is refused with the file and line where it stands.
TEST(HelpCompiler, RefusesWhatTheWindowCannotShow)
{
    struct Case {
        const char* name;
        std::vector<helpc::SourceFile> files;
        std::string where;    // "file:line:"
        std::string message;  // part of the message
    };
    std::vector<helpc::SourceFile> twice = PlainTopics(51);
    twice[20].text = "%Téma 3%\ntext\n";
    std::vector<helpc::SourceFile> dashTitle = PlainTopics(51);
    dashTitle[1].text = "%Alt-F1%\ntext\n";
    dashTitle[0].text = "%Téma 1%\nPozri [Alt-F1].\n";
    std::vector<helpc::SourceFile> gap = PlainTopics(52);
    gap.erase(gap.begin() + 9);
    std::vector<helpc::SourceFile> doubled = PlainTopics(51);
    doubled.push_back({"07-znova.txt", "%Iná%\ntext\n"});
    std::string sixteenLinks;
    for (int i = 2; i <= 17; i++) sixteenLinks += "[Téma " + std::to_string(i) + "] ";
    sixteenLinks += "\n";

    const std::vector<Case> cases = {
        {"title of 31 bytes", WithFirstTopic("%" + std::string(27, 'x') + "ťťťť%\ntext\n"),
         "01-tema.txt:1:", "31 characters"},
        {"title used twice", twice, "21-tema.txt:1:", "also the title of 03-tema.txt"},
        {"link to no title", WithFirstTopic("%Téma 1%\nRiadok.\nPozri [Neexistuje].\n"),
         "01-tema.txt:3:", "\"Neexistuje\" is no topic's title"},
        {"link target is its last word", dashTitle,
         "01-tema.txt:2:", "\"F1\" (the last word of \"Alt-F1\""},
        {"character outside the code page", WithFirstTopic("%Téma 1%\nCena 5 €.\n"),
         "01-tema.txt:2:", "U+20AC"},
        {"Greek capital theta, whose code shows capital omega", WithFirstTopic("%Téma 1%\n1 Θ\n"),
         "01-tema.txt:2:", "U+0398"},
        {"percent sign in a text", WithFirstTopic("%Téma 1%\nRiadok.\nAsi 37 % energie.\n"),
         "01-tema.txt:3:", "percent"},
        {"byte 26 in a text", WithFirstTopic("%Téma 1%\nKoniec\x1A súboru.\n"),
         "01-tema.txt:2:", "byte 26"},
        {"tab in a text", WithFirstTopic("%Téma 1%\na\tb\n"), "01-tema.txt:2:", "tab"},
        {"broken UTF-8", WithFirstTopic("%Téma 1%\nok\nzl\xC3\n"), "01-tema.txt:3:", "UTF-8"},
        {"fifty topics", PlainTopics(50), "50-tema.txt:1:", "51 to 56 topics, these files give 50"},
        {"fifty-seven topics", PlainTopics(57), "57-tema.txt:1:", "these files give 57"},
        {"a topic number left out", gap, "11-tema.txt:1:", "topic 10 is missing"},
        {"a topic number given twice", doubled, "07-znova.txt:1:", "topic 7 is given twice"},
        {"no title line", WithFirstTopic("Len text.\n"), "01-tema.txt:1:", "%Title%"},
        {"sixteen links on a page", WithFirstTopic("%Téma 1%\n" + sixteenLinks),
         "01-tema.txt:2:", "16 links"},
        {"sixteen pages", WithFirstTopic("%Téma 1%\n" + FillerLines(13 * 15 + 1)),
         "01-tema.txt:", "more than 15 pages"},
        {"the same link twice in a row", WithFirstTopic("%Téma 1%\n[Téma 2] a [Téma 2]\n"),
         "01-tema.txt:2:", "would not offer it"},
        {"highlight cut by a page end",
         WithFirstTopic("%Téma 1%\n" + FillerLines(12) +
                        "Slová *veľmi dlhého zvýrazneného textu, ktorý "
                        "na poslednom riadku stránky nie je celý*.\n"),
         "01-tema.txt:14:", "would begin inside highlighted"},
        {"a span not closed on its line", WithFirstTopic("%Téma 1%\nx_{0\n"),
         "01-tema.txt:2:", "must end on its own line"},
        {"a style inside a style", WithFirstTopic("%Téma 1%\n{serif:a^{2}}\n"),
         "01-tema.txt:2:", "inside another"},
        {"a link not closed", WithFirstTopic("%Téma 1%\nPozri [Téma 2\n"),
         "01-tema.txt:2:", "not closed"},
        {"@ at the start of a line", WithFirstTopic("%Téma 1%\nRiadok.\n@doma\n"),
         "01-tema.txt:3:", "line-height command"},
        {"a word longer than 30", WithFirstTopic("%Téma 1%\n" + std::string(31, 'a') + "\n"),
         "01-tema.txt:2:", "longer than 30"},
        {"words bound into one longer than 30",
         WithFirstTopic("%Téma 1%\nx = " + std::string(14, 'a') + " + " + std::string(14, 'b') +
                        "\n"),
         "01-tema.txt:2:", "its blanks are bound"},
    };
    for (const Case& c : cases) {
        helpc::Result result = helpc::CompileHelp(c.files);
        std::string all = AllErrors(result);
        EXPECT_TRUE(result.bytes.empty()) << c.name;
        EXPECT_NE(all.find(c.where), std::string::npos) << c.name << ": " << all;
        EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ": " << all;
    }
}

// The limits themselves are accepted: 51 and 56 topics, a 30-byte title, 15 links on a page.
TEST(HelpCompiler, AcceptsTheLimits)
{
    std::string fifteenLinks;
    for (int i = 2; i <= 16; i++) fifteenLinks += "[Téma " + std::to_string(i) + "] ";
    const std::vector<std::pair<const char*, std::vector<helpc::SourceFile>>> cases = {
        {"51 topics", PlainTopics(51)},
        {"56 topics", PlainTopics(56)},
        {"title of 30 bytes", WithFirstTopic("%" + std::string(26, 'x') + "ťťťť%\ntext\n")},
        {"15 links", WithFirstTopic("%Téma 1%\n" + fifteenLinks)},
        {"15 pages", WithFirstTopic("%Téma 1%\n" + FillerLines(13 * 15))},
    };
    for (const auto& [name, files] : cases) {
        helpc::Result result = helpc::CompileHelp(files);
        EXPECT_EQ(AllErrors(result), "") << name;
        EXPECT_FALSE(result.bytes.empty()) << name;
    }
}

// The bytes of a topic: header, start position, line-height command, marks, line ends.
TEST(HelpCompiler, WritesTheHelpFileFormat)
{
    std::vector<helpc::SourceFile> files = WithFirstTopic(
        "# a comment line\n"
        "%Voľné kmity%\n"
        "Pozri [Téma 2], *pozor*, {u:čiara}.\n"
        "{>}T = 2π·√(m/k), ω_{0}, A^{2}, dĺžka\n"
        "{serif:a}{tall:b}{big:c}\n");
    helpc::Result result = helpc::CompileHelp(files);
    ASSERT_EQ(AllErrors(result), "");
    const std::string& b = result.bytes;
    std::string header = "%" + Bytes("Voľné kmity") + "%\r";
    ASSERT_EQ(b.substr(0, header.size()), header);
    EXPECT_EQ(result.topics[0].start, int32_t(header.size()));  // closing "%" + 2
    std::string expected = "\n@LH:4::" + Plain("Pozri ") + "\x02" + Bytes("Téma 2") + "\x02" +
                           ", \x04pozor\x04, \x13" + Plain("čiara") + "\x13.\r\n" + "\x8D" +
                           Plain("T") + "\xFF=\xFF" + Plain("2π·√(m/k), ω") +
                           "\x16"
                           "0"
                           "\x16"
                           ", A\x14"
                           "2"
                           "\x14"
                           ", d\xEF" +
                           Plain("žka") + "\r\n" +
                           "\x0F"
                           "a"
                           "\x0F"
                           "\x10"
                           "b"
                           "\x10"
                           "\x1D"
                           "c"
                           "\x1D"
                           "\r\n%";
    EXPECT_EQ(b.substr(header.size(), expected.size()), expected);
    EXPECT_EQ(uint8_t(b.back()), HelpEndMark);
    EXPECT_EQ(std::count(b.begin(), b.end(), '%'), 2 * 51);
}

// The program's own index loader reads what the compiler writes: titles and start positions.
TEST(HelpCompiler, TheProgramIndexesTheFile)
{
    helpc::Result result = helpc::CompileHelp(PlainTopics(55));
    ASSERT_EQ(AllErrors(result), "");
    fs::path dir = fs::temp_directory_path() / ("help_compiler_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "help.hlp", std::ios::binary);
        out << result.bytes;
    }
    fs::path previous = fs::current_path();
    fs::current_path(dir);
    LoadHelpIndex();
    fs::current_path(previous);
    ASSERT_EQ(HelpIndex.count, 55);
    for (int n = 1; n <= 55; n++) {
        EXPECT_EQ(HelpIndex.topics[n].title, Bytes("Téma " + std::to_string(n))) << n;
        EXPECT_EQ(HelpIndex.topics[n].start, result.topics[n - 1].start) << n;
    }
    FileClose(HelpFile);
    fs::remove_all(dir);
}

// A line that opens a highlight at the top of a page gets a space before its mark, so the
// next page reads the mark again instead of inverting the highlight.
TEST(HelpCompiler, KeepsAHighlightWholeAtAPageTop)
{
    helpc::Result result =
        helpc::CompileHelp(WithFirstTopic("%Téma 1%\n" + FillerLines(13) + "*Nadpis* a text.\n"));
    ASSERT_EQ(AllErrors(result), "");
    EXPECT_EQ(result.topics[0].pages, 2);
    EXPECT_NE(result.bytes.find("\r\n \x04Nadpis\x04"), std::string::npos);
    // Elsewhere such a line is written as it stands.
    result =
        helpc::CompileHelp(WithFirstTopic("%Téma 1%\n" + FillerLines(2) + "*Nadpis* a text.\n"));
    ASSERT_EQ(AllErrors(result), "");
    EXPECT_NE(result.bytes.find("\r\n\x04Nadpis\x04"), std::string::npos);
}

// Words glued together (a letter and its subscript, a link and its punctuation) move to the
// next line together; and "@page" starts a new page.
TEST(HelpCompiler, KeepsGluedWordsTogetherAndBreaksPages)
{
    std::string eight;
    for (int i = 0; i < 8; i++) eight += "aaaa ";
    // "bbbφ" ends at x 372 and its subscript would end at 380: both go to the next line.
    helpc::Result result =
        helpc::CompileHelp(WithFirstTopic("%Téma 1%\n" + eight + "bbbφ_{0} = 1\n"));
    ASSERT_EQ(AllErrors(result), "");
    EXPECT_NE(result.bytes.find(eight + " bbb" + Plain("φ") +
                                "\x16"
                                "0\x16"),
              std::string::npos);
    // The link ends at x 372 and its full stop would end at 380.
    std::string seven = eight.substr(5);
    result = helpc::CompileHelp(WithFirstTopic("%Téma 1%\n" + seven + "bb [Téma 2].\n"));
    ASSERT_EQ(AllErrors(result), "");
    EXPECT_NE(result.bytes.find("::" + seven + "bb  \x02"), std::string::npos);

    const std::string text = "%Téma 1%\nPrvá strana.\n";
    result = helpc::CompileHelp(WithFirstTopic(text + "Ďalej.\n"));
    ASSERT_EQ(AllErrors(result), "");
    EXPECT_EQ(result.topics[0].pages, 1);
    result = helpc::CompileHelp(WithFirstTopic(text + "@page\nĎalej.\n"));
    ASSERT_EQ(AllErrors(result), "");
    EXPECT_EQ(result.topics[0].pages, 2);
    // thirteen lines of the first page: its own line and twelve empty ones
    std::string padded = Plain("Prvá strana.") + "\r\n";
    for (int i = 0; i < 12; i++) padded += "\r\n";
    EXPECT_NE(result.bytes.find(padded + Plain("Ďalej.")), std::string::npos);
}

// The blanks at which no line may break become hard spaces: after a one-letter word in
// Slovak and Czech (not in English), after an option, around a sign that stands alone in a
// formula; not inside a stroked-font style, and not elsewhere.
TEST(HelpCompiler, BindsWordsThatMustNotBeParted)
{
    struct Case {
        const char* line;
        Language language;
        const char* bytes;  // expected in the help file, in UTF-8 with "~" for a hard space
    };
    const Case cases[] = {
        {"Teleso je v pokoji a kmitá.", Language::Slovak, "je v~pokoji a~kmitá."},
        {"V ukážke (z pokoja) i S k", Language::Czech, "V~ukážke (z~pokoja) i~S~k"},
        {"Teleso je v pokoji.", Language::English, "je v pokoji."},
        {"vo dne, kde ω = 2π/T platí", Language::English, "vo dne, kde ω~=~2π/T platí"},
        {"s F = -k·y a y_{1} + y_{2}", Language::English, "s F~=~-k·y a y"},
        {"voľba --mouse captured); inak", Language::English, "voľba --mouse~captured); inak"},
        {"slová a čísla 2,5-krát - ďalej", Language::English, "2,5-krát~-~ďalej"},
        {"{serif:a b} a", Language::Slovak, "a b"},
    };
    for (const Case& c : cases) {
        helpc::Result result = helpc::CompileHelp(
            WithFirstTopic("%Téma 1%\n" + std::string(c.line) + "\n"), c.language);
        ASSERT_EQ(AllErrors(result), "") << c.line;
        std::string expected = c.bytes;
        std::string bytes;
        for (char ch : expected)
            bytes += ch == '~' ? std::string(1, char(HelpHardSpace)) : std::string(1, ch);
        std::string program;
        size_t at = 0;
        while (at < bytes.size()) {
            const size_t hard = bytes.find(char(HelpHardSpace), at);
            program +=
                Plain(bytes.substr(at, hard == std::string::npos ? std::string::npos : hard - at));
            if (hard == std::string::npos) break;
            program.push_back(char(HelpHardSpace));
            at = hard + 1;
        }
        EXPECT_NE(result.bytes.find(program), std::string::npos)
            << c.line << ": " << helpc::HelpToUtf8(result.bytes.substr(0, 120));
    }
}

// Words that belong together start the next line together when the first of them would end
// a line: a one-letter word with the word after it, the dashes of an option with its name.
TEST(HelpCompiler, NeverEndsALineWithAWordThatBelongsToTheNext)
{
    std::string eight;
    for (int i = 0; i < 8; i++) eight += "aaaa ";
    struct Case {
        std::string line;
        std::string second;  // the second line, in UTF-8
    };
    const Case cases[] = {
        {eight + "b v pokoji\n", "v pokoji"},                   // "v " would end at x 372
        {eight + "bb --mouse captured\n", "--mouse captured"},  // "bb -" would end at x 372
        {eight + "b ω = 2π\n", "ω = 2π"},                       // "ω " would end at x 372
    };
    for (const Case& c : cases) {
        helpc::Result result = helpc::CompileHelp(WithFirstTopic("%Téma 1%\n" + c.line));
        ASSERT_EQ(AllErrors(result), "") << c.line;
        const size_t from = size_t(result.topics[0].start);
        const std::string own = result.bytes.substr(from, result.bytes.find('%', from) - from + 1);
        int16_t lineHeight = 12;
        const HelpPageLayout page = helpc::detail::CheckPage(own, 0, lineHeight).layout;
        std::string second;
        bool wrapped = false;
        for (const HelpWord& word : page.words) {
            if (word.wrapped) {
                EXPECT_FALSE(wrapped) << c.line << ": a third line";
                EXPECT_EQ(word.x, 20) << c.line;
                wrapped = true;
            }
            if (wrapped) second += helpc::HelpToUtf8(word.bytes);
        }
        EXPECT_EQ(second, c.second) << c.line;
    }
}

// The help file that ships compiles, keeps the rules, and is what the build put in data/.
TEST(HelpCompiler, TheShippedHelpKeepsTheRules)
{
    helpc::Result result = CompileShippedHelp();
    ASSERT_EQ(AllErrors(result), "");
    ASSERT_GE(result.topics.size(), 51u);
    ASSERT_LE(result.topics.size(), static_cast<size_t>(MaxHelpTopics));
    EXPECT_EQ(ReadFile(fs::path(KMITY_DATA_DIR) / "help.hlp"), result.bytes);
    for (const helpc::CompiledTopic& topic : result.topics) {
        EXPECT_LE(topic.pages, 15) << topic.file;
        EXPECT_LE(topic.mostLinksOnPage, 15) << topic.file;
    }
    // The mouse-speed chooser: one page, twelve links from the slowest (topic 40) to the
    // fastest (topic 51), in that order.
    const helpc::CompiledTopic& chooser = result.topics[38];
    EXPECT_EQ(chooser.pages, 1);
    ASSERT_EQ(chooser.links.size(), 12u);
    for (int i = 0; i < 12; i++) EXPECT_EQ(chooser.links[i], result.topics[39 + i].title) << i;
    // The speed topics lead nowhere: the window is closed on them.
    for (int t = 40; t <= 51; t++) EXPECT_TRUE(result.topics[t - 1].links.empty()) << t;
}

// The help window, reading the help file, shows every page of the shipped help as the
// compiler laid it out from the topic's own text: the same page starts, links and last
// bytes, and as many pages and links on a page as the compiler counted. The compiler's checks
// and mends rest on that agreement.
TEST(HelpCompiler, TheWindowLaysOutTheShippedHelpAsTheCompilerDoes)
{
    helpc::Result result = CompileShippedHelp();
    ASSERT_EQ(AllErrors(result), "");
    fs::path dir = fs::temp_directory_path() / ("help_compiler_window_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "help.hlp", std::ios::binary);
        out << result.bytes;
    }
    fs::path previous = fs::current_path();
    fs::current_path(dir);
    LoadHelpIndex();
    fs::current_path(previous);
    RegisterBGIdriver(BuiltInDisplayDriver());
    InitGraph(VgaDriver, VgaMode640x350, "");
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
    SetViewPort(120, 70, 520, 270, true);
    for (const helpc::CompiledTopic& topic : result.topics) {
        // The topic's own text, as the compiler checks it: from its line feed to the next "%".
        const size_t to =
            std::min(result.bytes.find('%', size_t(topic.start)), result.bytes.size() - 1);
        const std::string own =
            result.bytes.substr(size_t(topic.start), to - size_t(topic.start) + 1);
        HelpPageState state;
        state.topic = int16_t(topic.number);
        state.pageStarts[1] = topic.start;
        state.lineHeight = 8;  // as the window opens
        int16_t lineHeight = 8;
        int32_t start = 0;
        int pages = 0, mostLinks = 0;
        for (int16_t page = 1; page <= MaxHelpPages; page++) {
            state.page = page;
            RenderHelpPage(state, 400, 200, 9);
            const HelpPageLayout layout = helpc::detail::CheckPage(own, start, lineHeight).layout;
            std::string where = topic.file + " page " + std::to_string(page);
            ASSERT_EQ(state.pageStarts[page], topic.start + start) << where;
            ASSERT_EQ(state.lastByte, layout.lastByte) << where;
            ASSERT_EQ(state.linkCount, layout.linkCount) << where;
            for (int k = 1; k <= layout.linkCount; k++)
                EXPECT_EQ(state.links[k].target, layout.links[k].target) << where;
            EXPECT_EQ(state.lineHeight, lineHeight) << where;
            pages = page;
            mostLinks = std::max(mostLinks, int(state.linkCount));
            if (state.lastByte == '%' || state.lastByte == 26) break;
            start = layout.nextStart;
        }
        EXPECT_EQ(pages, topic.pages) << topic.file;
        EXPECT_EQ(mostLinks, topic.mostLinksOnPage) << topic.file;
    }
    CloseGraph();
    FileClose(HelpFile);
    fs::remove_all(dir);
}
