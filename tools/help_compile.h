// SPDX-License-Identifier: GPL-3.0-or-later
// The help compiler's core: turns the topics of data/help/ (UTF-8 text in the small markup
// that docs/help-markup.md describes, one file per topic) into the bytes of "help.hlp" in
// the program's Kamenický character set, and refuses, naming file and line, whatever the help
// window could not show as written. Its pages are laid out by the program's own page layout
// (help/help_layout.h). Header only: the build tool and its test both use it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/builtin_fonts.h"
#include "help/help_codes.h"
#include "help/help_index.h"
#include "help/help_layout.h"
#include "platform/code_page.h"
#include "platform/graphics.h"
#include "platform/language.h"

namespace helpc {

// The letter ĺ has the code 141 in the code page, which the help window takes as the 8-pixel
// step; help texts carry it at this code instead, whose 8 x 8 glyph is ĺ.
inline constexpr uint8_t HelpSmallLAcute = 0xEF;

// The fewest topics the help needs (the screens name topics up to 51), the size of the help
// window that every caller opens, and the line height of a topic that sets none.
inline constexpr int MinTopics = 51;
inline constexpr int WindowWidth = 400;
inline constexpr int WindowHeight = 200;
inline constexpr int DefaultLineHeight = 12;

// One source file: its name for messages and its UTF-8 text.
struct SourceFile {
    std::string name;
    std::string text;
};

// One compiled topic, for reports and tests.
struct CompiledTopic {
    int number = 0;
    std::string file;
    std::string title;               // in the program's bytes
    int32_t start = 0;               // offset where the help window starts reading its text
    std::vector<std::string> links;  // link targets in the order of the text
    int pages = 0;                   // pages in the 400 x 200 window
    int mostLinksOnPage = 0;
};

struct Result {
    std::string bytes;                // the help file; empty when anything was refused
    std::vector<std::string> errors;  // "file:line: message"
    std::vector<CompiledTopic> topics;
};

// Help text bytes as UTF-8, for messages and listings.
inline std::string HelpToUtf8(const std::string& bytes)
{
    std::string out;
    size_t from = 0;
    for (size_t i = 0; i <= bytes.size(); i++) {
        if (i == bytes.size() || uint8_t(bytes[i]) == HelpSmallLAcute ||
            uint8_t(bytes[i]) == HelpHardSpace) {
            out += Utf8FromKamenicky(bytes.substr(from, i - from));
            if (i < bytes.size()) out += uint8_t(bytes[i]) == HelpHardSpace ? " " : "\xC4\xBA";
            from = i + 1;
        }
    }
    return out;
}

namespace detail {

// A topic's text while it is built: the bytes and, for each byte, its source line.
struct Text {
    std::string bytes;
    std::vector<int> lines;
    std::vector<int32_t> pageBreaks;  // offsets where the author asked for a new page
    // Inserts bytes at `at`, each from the source line of the byte there.
    void Insert(int32_t at, const std::string& inserted)
    {
        int line = at < int32_t(lines.size()) ? lines[at] : (lines.empty() ? 0 : lines.back());
        bytes.insert(size_t(at), inserted);
        lines.insert(lines.begin() + at, inserted.size(), line);
        for (int32_t& b : pageBreaks)
            if (b > at) b += int32_t(inserted.size());
    }
    void Put(uint8_t b, int line)
    {
        bytes.push_back(char(b));
        lines.push_back(line);
    }
};

// Bytes of a line-height command for 8, 12 or 16 pixels: "@", three bytes, the choice, two.
inline std::string LineHeightCommand(int pixels)
{
    return std::string("@LH:") + char(HelpLineHeightChoice(pixels)) + "::";
}

inline std::string Message(const std::string& file, int line, const std::string& text)
{
    return file + ":" + std::to_string(line) + ": " + text;
}

inline std::string CodePointName(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(c));
    return buffer;
}

// What the compiler refuses, collected for one run.
struct Problems {
    std::vector<std::string>& list;
    void Add(const std::string& file, int line, const std::string& text)
    {
        list.push_back(Message(file, line, text));
    }
};

// The program's bytes of one character of a help text, or an explanation why there are none.
inline bool EncodeTextChar(char32_t c, std::string& out, std::string& why)
{
    if (c == U'%') {
        why = "the percent sign ends a topic in the help file; write \"percent\" instead";
        return false;
    }
    if (c == 0x1A) {
        why = "byte 26 ends the help file and cannot stand in a text";
        return false;
    }
    if (c == U'\t') {
        why = "a tab cannot be shown; use spaces, or {>} for a step of 8 pixels";
        return false;
    }
    if (c == U'ĺ') {
        out.push_back(char(HelpSmallLAcute));
        return true;
    }
    if (c == U'∩') {
        why =
            "the sign \xE2\x88\xA9 has no code in help texts (its code shows the letter \xC4\xBA)";
        return false;
    }
    std::vector<uint8_t> codes = KamenickyCodesOf(c);
    if (codes.empty()) {
        why = "the character " + (c >= 0x20 ? "\"" + EncodeUtf8(c) + "\" " : std::string()) + "(" +
              CodePointName(c) + ") is not in the program's character set";
        return false;
    }
    for (uint8_t b : codes) out.push_back(char(b));
    return true;
}

// Decodes one line into characters; reports broken UTF-8.
inline bool DecodeLine(std::string_view line, std::vector<char32_t>& out)
{
    size_t at = 0;
    while (at < line.size()) {
        char32_t c = DecodeUtf8(line, at);
        if (c == BrokenUtf8) return false;
        out.push_back(c);
    }
    return true;
}

// The word the help window takes as a link's target: the last word of the link's text, a
// word ending after each space, "-" or "_".
inline std::string LastWord(const std::string& bytes)
{
    std::string word, last;
    for (char ch : bytes) {
        word.push_back(ch);
        if (IsHelpSeparator(uint8_t(ch))) {
            last = word;
            word.clear();
        }
    }
    if (!word.empty()) last = word;
    if (last.size() > size_t(MaxHelpTitle)) last.resize(MaxHelpTitle);
    return last;
}

// The kinds of span the markup opens and closes.
enum class Span { Highlight, Underline, Serif, Tall, Big, Superscript, Subscript };

inline uint8_t SpanMark(Span s)
{
    switch (s) {
        case Span::Highlight:
            return HelpHighlightMark;
        case Span::Underline:
            return HelpUnderlineMark;
        case Span::Serif:
            return HelpSerifMark;
        case Span::Tall:
            return HelpTallMark;
        case Span::Big:
            return HelpBigMark;
        case Span::Superscript:
            return HelpSuperscriptMark;
        case Span::Subscript:
            return HelpSubscriptMark;
    }
    return 0;
}

inline bool IsFontSpan(Span s) { return s != Span::Highlight && s != Span::Underline; }

// A link found in a text: its target as the window takes it, its text, and its line.
struct LinkUse {
    std::string target;
    std::string text;
    int line;
};

// Turns the body lines of one topic into help text bytes.
struct BodyWriter {
    const std::string& file;
    Problems& problems;
    Text& text;
    std::vector<LinkUse>& links;
    bool lastWasControl = true;  // the topic's text starts after the header's line feed

    void Byte(uint8_t b, int line)
    {
        text.Put(b, line);
        lastWasControl = IsHelpMark(b);
    }

    void Command(int pixels, int line)
    {
        if (!lastWasControl) Byte(HelpLineFeed, line);
        for (char ch : LineHeightCommand(pixels)) text.Put(uint8_t(ch), line);
        lastWasControl = false;
    }

    // Text bytes: an "@" right after a formatting byte would be read as a command.
    void Chars(const std::string& bytes, int line)
    {
        for (char ch : bytes) {
            if (uint8_t(ch) == HelpCommandMark && lastWasControl) {
                problems.Add(
                    file, line,
                    "\"@\" at the start of a line or right after a mark would be read as a "
                    "line-height command; put another character before it");
            }
            Byte(uint8_t(ch), line);
        }
    }

    // One line of markup.
    void Line(std::string_view source, int line)
    {
        std::vector<char32_t> chars;
        if (!DecodeLine(source, chars)) {
            problems.Add(file, line, "the line is not valid UTF-8");
            return;
        }
        std::vector<Span> open;
        size_t i = 0;
        auto closeSpan = [&](Span s) {
            Byte(SpanMark(s), line);
            open.pop_back();
        };
        auto openSpan = [&](Span s, const char* name) {
            if (IsFontSpan(s)) {
                for (Span o : open) {
                    if (IsFontSpan(o)) {
                        problems.Add(
                            file, line,
                            std::string("a text style cannot stand inside another (") + name + ")");
                        return false;
                    }
                }
            }
            for (Span o : open) {
                if (o == s) {
                    problems.Add(file, line, std::string("\"") + name + "\" is already open here");
                    return false;
                }
            }
            Byte(SpanMark(s), line);
            open.push_back(s);
            return true;
        };
        // Spans that "}" closes, in the order they were opened with "{".
        std::vector<bool> braceOpen;
        while (i < chars.size()) {
            char32_t c = chars[i];
            if (c == U'\\' && i + 1 < chars.size()) {
                std::string bytes, why;
                if (!EncodeTextChar(chars[i + 1], bytes, why)) problems.Add(file, line, why);
                Chars(bytes, line);
                i += 2;
                continue;
            }
            if (c == U'[') {
                size_t end = i + 1;
                while (end < chars.size() && chars[end] != U']') end++;
                if (end == chars.size()) {
                    problems.Add(file, line, "a link \"[\" is not closed by \"]\" on its line");
                    return;
                }
                if (!open.empty()) {
                    problems.Add(
                        file, line,
                        "a link cannot stand inside highlighted, underlined or styled text");
                }
                std::string bytes;
                for (size_t j = i + 1; j < end; j++) {
                    std::string why;
                    if (chars[j] == U' ') {
                        bytes.push_back(char(HelpHardSpace));
                    } else if (!EncodeTextChar(chars[j], bytes, why)) {
                        problems.Add(file, line, why);
                    }
                }
                if (bytes.empty()) {
                    problems.Add(file, line, "an empty link \"[]\"");
                } else {
                    Byte(HelpLinkMark, line);
                    Chars(bytes, line);
                    Byte(HelpLinkMark, line);
                    links.push_back({LastWord(bytes), bytes, line});
                }
                i = end + 1;
                continue;
            }
            if (c == U']') {
                problems.Add(file, line,
                             "\"]\" without a link; write \\] for the character itself");
                i++;
                continue;
            }
            if (c == U'*') {
                if (!open.empty() && open.back() == Span::Highlight) {
                    closeSpan(Span::Highlight);
                } else {
                    openSpan(Span::Highlight, "*");
                }
                i++;
                continue;
            }
            if ((c == U'^' || c == U'_') && i + 1 < chars.size() && chars[i + 1] == U'{') {
                Span s = c == U'^' ? Span::Superscript : Span::Subscript;
                braceOpen.push_back(openSpan(s, c == U'^' ? "^{" : "_{"));
                i += 2;
                continue;
            }
            if (c == U'{') {
                size_t colon = i + 1;
                while (colon < chars.size() && chars[colon] != U':' && chars[colon] != U'}')
                    colon++;
                std::string name;
                for (size_t j = i + 1; j < colon && j < chars.size(); j++)
                    name += EncodeUtf8(chars[j]);
                if (colon < chars.size() && chars[colon] == U'}' && name == ">") {
                    Byte(HelpStepMark, line);
                    i = colon + 1;
                    continue;
                }
                if (colon == chars.size() || chars[colon] != U':') {
                    problems.Add(file, line,
                                 "\"{\" must start {>} or a style such as {u:...}; write \\{ for "
                                 "the character itself");
                    i++;
                    continue;
                }
                Span s;
                if (name == "u") {
                    s = Span::Underline;
                } else if (name == "serif") {
                    s = Span::Serif;
                } else if (name == "tall") {
                    s = Span::Tall;
                } else if (name == "big") {
                    s = Span::Big;
                } else if (name == "sup") {
                    s = Span::Superscript;
                } else if (name == "sub") {
                    s = Span::Subscript;
                } else {
                    problems.Add(file, line, "unknown style {" + name + ":...}");
                    i = colon + 1;
                    braceOpen.push_back(false);
                    continue;
                }
                braceOpen.push_back(openSpan(s, ("{" + name + ":").c_str()));
                i = colon + 1;
                continue;
            }
            if (c == U'}') {
                if (braceOpen.empty()) {
                    problems.Add(file, line,
                                 "\"}\" closes nothing; write \\} for the character itself");
                } else {
                    bool wasOpened = braceOpen.back();
                    braceOpen.pop_back();
                    if (wasOpened) {
                        if (open.back() == Span::Highlight) {
                            problems.Add(
                                file, line,
                                "\"}\" inside *highlighted* text that began after its \"{\"");
                        } else {
                            closeSpan(open.back());
                        }
                    }
                }
                i++;
                continue;
            }
            std::string bytes, why;
            if (c == U'ĺ' && !open.empty() && IsFontSpan(open.back())) {
                problems.Add(file, line,
                             "the letter \xC4\xBA can be shown only in plain text, not in a style");
            }
            if (!EncodeTextChar(c, bytes, why)) problems.Add(file, line, why);
            Chars(bytes, line);
            i++;
        }
        if (!open.empty()) {
            problems.Add(file, line,
                         "highlighted, underlined or styled text must end on its own line");
            while (!open.empty()) closeSpan(open.back());
        }
        Byte(HelpLineBreak, line);
        Byte(HelpLineFeed, line);
    }
};

// The signs that stand between blanks in a formula ("ω = 2π/T", "y_{1} + y_{2}"), in the
// program's bytes.
inline bool IsFormulaSign(uint8_t b)
{
    static const std::string signs = [] {
        std::string bytes = "=+-/:<>";
        for (char32_t c : {U'≈', U'·', U'∙', U'±', U'≤', U'≥', U'÷', U'≡'})
            for (uint8_t code : KamenickyCodesOf(c)) bytes.push_back(char(code));
        return bytes;
    }();
    return b != 0 && signs.find(char(b)) != std::string::npos;
}

// Whether a word is a one-letter preposition or conjunction of Slovak and Czech, which
// these languages never leave at the end of a line.
inline bool IsOneLetterWord(std::string_view word)
{
    if (!word.empty() && (word.front() == '(' || word.front() == '"')) word.remove_prefix(1);
    return word.size() == 1 &&
           std::string_view("aikosuvzAIKOSUVZ").find(word[0]) != std::string_view::npos;
}

// Turns into hard spaces the blanks at which no line may break: after a one-letter word (when
// `oneLetterWords`), after an option ("--mouse captured"), and on both sides of a sign that
// stands alone in a formula. The help window then takes the words as one and keeps them on
// one line; a hard space is drawn as a blank. Text in a stroked-font style is left as it is
// (its fonts have no hard space).
inline void BindWords(std::string& bytes, bool oneLetterWords)
{
    bool styled = false;
    size_t wordStart = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        // A line-height command (the topic's own at its start, the others after a mark) is
        // no word.
        const bool command =
            uint8_t(bytes[i]) == HelpCommandMark && (i == 0 || IsHelpMark(uint8_t(bytes[i - 1])));
        if (command) {
            i += HelpCommandLength;
            wordStart = i + 1;
            continue;
        }
        const uint8_t b = uint8_t(bytes[i]);
        if (b == HelpSerifMark || b == HelpTallMark || b == HelpBigMark ||
            b == HelpSuperscriptMark || b == HelpSubscriptMark)
            styled = !styled;
        if (b != ' ' && b != HelpHardSpace && !IsHelpMark(b)) continue;
        const std::string_view word(bytes.data() + wordStart, i - wordStart);
        wordStart = i + 1;
        if (b != ' ' || styled || i + 1 >= bytes.size()) continue;
        const uint8_t next = uint8_t(bytes[i + 1]);
        if (next == ' ' || next == HelpLineBreak) continue;
        const bool nextIsSign =
            IsFormulaSign(next) && (i + 2 >= bytes.size() || uint8_t(bytes[i + 2]) == ' ' ||
                                    uint8_t(bytes[i + 2]) == HelpLineBreak);
        const bool bind = (oneLetterWords && IsOneLetterWord(word)) ||
                          (word.size() > 2 && word.substr(0, 2) == "--") ||
                          (word.size() == 1 && IsFormulaSign(uint8_t(word[0]))) || nextIsSign;
        if (bind) bytes[i] = char(HelpHardSpace);
    }
}

// Whether a title byte string is well formed; reports what is wrong.
inline bool ReadTitle(std::string_view source, const std::string& file, int line,
                      Problems& problems, std::string& title)
{
    std::vector<char32_t> chars;
    if (!DecodeLine(source, chars)) {
        problems.Add(file, line, "the title line is not valid UTF-8");
        return false;
    }
    if (chars.size() < 2 || chars.front() != U'%' || chars.back() != U'%') {
        problems.Add(file, line,
                     "the first line must be the title between two percent signs: %Title%");
        return false;
    }
    bool good = true;
    for (size_t i = 1; i + 1 < chars.size(); i++) {
        char32_t c = chars[i];
        std::string why;
        if (c == U' ') {
            title.push_back(char(HelpHardSpace));  // one word for the window, so links can name it
        } else if (c == U'%') {
            problems.Add(file, line, "a title cannot contain a percent sign");
            good = false;
        } else if (!EncodeTextChar(c, title, why)) {
            problems.Add(file, line, why);
            good = false;
        }
    }
    if (title.empty()) {
        problems.Add(file, line, "the title is empty");
        good = false;
    } else if (title.size() > size_t(MaxHelpTitle)) {
        problems.Add(file, line,
                     "the title has " + std::to_string(title.size()) + " characters; at most " +
                         std::to_string(MaxHelpTitle) + " fit");
        good = false;
    }
    return good;
}

// Whether a byte is a letter or a digit of the program's character set.
inline bool IsLetterOrDigit(uint8_t b)
{
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
           (b >= 128 && b != HelpHardSpace && !IsHelpMark(b));
}

// Whether the "-" at `at` joins the words on its sides: a minus sign or the dashes of an
// option ("--mouse"), not the hyphen of a compound such as "2,5-krát", after which a line may
// break.
inline bool HyphenHolds(const std::string& file, int32_t at)
{
    return uint8_t(file[at]) == '-' && (at == 0 || !IsLetterOrDigit(uint8_t(file[at - 1])));
}

// When the word at `at` belongs with the word before it, the start of that run of words; -1
// when the word stands on its own or the run already begins a line. Words belong together
// when only marks stand between them (a letter and its subscript, a link and its comma) or a
// "-" that holds (a minus sign, an option's dashes). Moving the whole run keeps them together.
inline int32_t GluedChainStart(const std::string& file, int32_t at)
{
    int32_t i = at;
    bool glued = false;
    for (;;) {
        int32_t j = i;
        while (j > 0 && IsHelpMark(uint8_t(file[j - 1])) && uint8_t(file[j - 1]) != HelpLineBreak &&
               uint8_t(file[j - 1]) != HelpLineFeed)
            j--;
        if (j == 0) break;  // the topic's start
        uint8_t before = uint8_t(file[j - 1]);
        if (HyphenHolds(file, j - 1)) {
            j--;  // the word that ends with the "-"
        } else if (j == i) {
            break;  // a separator right before this word
        } else if (IsHelpSeparator(before) || IsHelpMark(before)) {
            i = j;
            break;
        }
        // the word before: back to its start
        while (j > 0 && !IsHelpSeparator(uint8_t(file[j - 1])) && !IsHelpMark(uint8_t(file[j - 1])))
            j--;
        i = j;
        glued = true;
    }
    if (!glued) return -1;
    if (i == 0 || uint8_t(file[i - 1]) == HelpLineFeed) return -1;
    return i;
}

// One page of a topic's own text, laid out as the help window lays it out, and the start of
// the first run of glued words that the page tears apart at a wrap or at its end (-1: none).
struct PageCheck {
    HelpPageLayout layout;
    int32_t orphanLink = -1;
};

// Lays out the page of `text` that begins at `start` and looks for glued words torn apart.
inline PageCheck CheckPage(const std::string& text, int32_t start, int16_t& lineHeight)
{
    HelpSource source;
    source.text = text;
    PageCheck page{LayOutHelpPage(source, start, lineHeight, WindowWidth, WindowHeight)};
    for (const HelpWord& word : page.layout.words) {
        if (word.wrapped && page.orphanLink < 0)
            page.orphanLink = GluedChainStart(text, word.start);
    }
    if (page.layout.heldStart >= 0 && page.orphanLink < 0)
        page.orphanLink = GluedChainStart(text, page.layout.heldStart);
    return page;
}

// Registers the program's built-in stroked fonts, in which the layout measures styled words;
// false when they are not in the stroked font format.
inline bool RegisterProgramFonts()
{
    return RegisterBGIfont(TriplexFontData, TriplexFontSize) == TriplexFont &&
           RegisterBGIfont(SmallFontData, SmallFontSize) == SmallFont;
}

}  // namespace detail

// The topic number that a file name starts with ("14-tlmene-kmity.txt" is topic 14), or 0.
inline int TopicNumberOfFile(std::string_view name)
{
    size_t slash = name.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    int number = 0;
    size_t i = 0;
    while (i < base.size() && base[i] >= '0' && base[i] <= '9' && i < 4)
        number = number * 10 + (base[i++] - '0');
    if (i == 0 || i >= base.size() || base[i] != '-') return 0;
    return number;
}

// Compiles the topics of one language, one file each; files are taken in the order of their
// topic numbers.
inline Result CompileHelp(std::vector<SourceFile> files, Language language = Language::Slovak)
{
    Result result;
    if (!detail::RegisterProgramFonts()) {
        result.errors.push_back("the built-in fonts are not in the stroked font format");
        return result;
    }
    detail::Problems problems{result.errors};
    std::stable_sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) {
        return TopicNumberOfFile(a.name) < TopicNumberOfFile(b.name);
    });

    struct Parsed {
        CompiledTopic topic;
        detail::Text text;
        std::vector<detail::LinkUse> links;
        int titleLine = 0;
    };
    std::vector<Parsed> parsed;
    int expected = 1;
    for (const SourceFile& source : files) {
        int number = TopicNumberOfFile(source.name);
        if (number == 0) {
            problems.Add(source.name, 1,
                         "the file name must start with its topic number and \"-\", as in "
                         "14-tlmene-kmity.txt");
            continue;
        }
        if (number != expected) {
            problems.Add(source.name, 1,
                         number < expected ? "topic " + std::to_string(number) + " is given twice"
                                           : "topic " + std::to_string(expected) +
                                                 " is missing before this file");
            if (number < expected) continue;
            expected = number;
        }
        expected++;

        Parsed p;
        p.topic.number = number;
        p.topic.file = source.name;
        // Split into lines; Windows line ends are accepted.
        std::vector<std::string> lines;
        size_t from = 0;
        while (from <= source.text.size()) {
            size_t end = source.text.find('\n', from);
            if (end == std::string::npos) end = source.text.size();
            std::string line = source.text.substr(from, end - from);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            from = end + 1;
        }
        size_t at = 0;
        while (at < lines.size() && (lines[at].empty() || lines[at][0] == '#')) at++;
        if (at == lines.size()) {
            problems.Add(source.name, 1, "the file has no title line %Title%");
            continue;
        }
        p.titleLine = int(at) + 1;
        detail::ReadTitle(lines[at], source.name, p.titleLine, problems, p.topic.title);
        at++;
        // The body: comment lines dropped, blank lines at either end dropped.
        std::vector<std::pair<int, std::string>> body;
        for (; at < lines.size(); at++) {
            if (!lines[at].empty() && lines[at][0] == '#') continue;
            body.push_back({int(at) + 1, lines[at]});
        }
        while (!body.empty() && body.front().second.empty()) body.erase(body.begin());
        while (!body.empty() && body.back().second.empty()) body.pop_back();

        detail::BodyWriter writer{source.name, problems, p.text, p.links};
        bool heightGiven = !body.empty() && body.front().second.rfind("@lh ", 0) == 0;
        if (!heightGiven) writer.Command(DefaultLineHeight, p.titleLine);
        for (const auto& [lineNumber, line] : body) {
            if (line == "@page") {
                p.text.pageBreaks.push_back(int32_t(p.text.bytes.size()));
                continue;
            }
            if (line.rfind("@lh", 0) == 0) {
                std::string value = line.substr(3);
                while (!value.empty() && value.front() == ' ') value.erase(value.begin());
                if (value == "8" || value == "12" || value == "16") {
                    writer.Command(std::stoi(value), lineNumber);
                } else {
                    problems.Add(source.name, lineNumber,
                                 "a line height is @lh 8, @lh 12 or @lh 16");
                }
                continue;
            }
            writer.Line(line, lineNumber);
        }
        detail::BindWords(p.text.bytes,
                          language == Language::Slovak || language == Language::Czech);
        // Words longer than the window keeps would lose their end.
        std::string word;
        for (size_t i = 0; i < p.text.bytes.size(); i++) {
            uint8_t b = uint8_t(p.text.bytes[i]);
            if (IsHelpMark(b) && i + 1 < p.text.bytes.size() &&
                uint8_t(p.text.bytes[i + 1]) == HelpCommandMark) {
                i += 7;  // a line-height command is not part of a word
                word.clear();
                continue;
            }
            if (i == 0 && b == HelpCommandMark) {
                i += 6;  // the topic's own command, right after the header's line feed
                continue;
            }
            if (IsHelpMark(b) || IsHelpSeparator(b)) {
                if (IsHelpSeparator(b)) word.push_back(char(b));
                if (word.size() > size_t(MaxHelpTitle)) {
                    problems.Add(source.name, p.text.lines[i],
                                 "the word \"" + HelpToUtf8(word) + "\" is longer than " +
                                     std::to_string(MaxHelpTitle) + " characters" +
                                     (word.find(char(HelpHardSpace)) != std::string::npos
                                          ? " (its blanks are bound: after a one-letter word, "
                                            "an option, around a formula's sign)"
                                          : ""));
                }
                word.clear();
            } else {
                word.push_back(char(b));
            }
        }
        parsed.push_back(std::move(p));
    }

    int count = int(parsed.size());
    if (count < MinTopics || count > MaxHelpTopics) {
        problems.Add(files.empty() ? std::string("(no files)") : files.back().name, 1,
                     "the help needs " + std::to_string(MinTopics) + " to " +
                         std::to_string(MaxHelpTopics) + " topics, these files give " +
                         std::to_string(count));
    }

    // Titles: each used once.
    for (size_t i = 0; i < parsed.size(); i++) {
        for (size_t j = 0; j < i; j++) {
            if (!parsed[i].topic.title.empty() && parsed[i].topic.title == parsed[j].topic.title) {
                problems.Add(parsed[i].topic.file, parsed[i].titleLine,
                             "the title \"" + HelpToUtf8(parsed[i].topic.title) +
                                 "\" is also the title of " + parsed[j].topic.file);
            }
        }
    }
    // Links: the target, as the window takes it, must be a title.
    for (Parsed& p : parsed) {
        for (const detail::LinkUse& link : p.links) {
            bool found = false;
            for (const Parsed& q : parsed) found = found || q.topic.title == link.target;
            if (!found) {
                std::string what = "\"" + HelpToUtf8(link.target) + "\"";
                if (link.target != link.text) {
                    what += " (the last word of \"" + HelpToUtf8(link.text) +
                            "\", as the help window takes it)";
                }
                problems.Add(p.topic.file, link.line,
                             "the link target " + what + " is no topic's title");
            }
            p.topic.links.push_back(link.target);
        }
    }

    // Every topic must lay out in the window: pages, links per page, nothing lost at a page
    // end. Each topic is laid out on its own, from the header's line feed to the next "%".
    if (result.errors.empty()) {
        for (size_t t = 0; t < parsed.size(); t++) {
            Parsed& p = parsed[t];
            uint8_t end = t + 1 < parsed.size() ? HelpTitleMark : HelpEndMark;
            for (int attempt = 0;; attempt++) {
                std::string local = std::string(1, char(HelpLineFeed)) + p.text.bytes + char(end);
                std::vector<int> lines(1, p.titleLine);
                lines.insert(lines.end(), p.text.lines.begin(), p.text.lines.end());
                lines.push_back(p.text.lines.empty() ? p.titleLine : p.text.lines.back());
                auto lineAt = [&](int32_t at) {
                    return at >= 0 && at < int32_t(lines.size()) ? lines[size_t(at)] : 0;
                };
                std::vector<std::string> refusals;
                int16_t lineHeight = DefaultLineHeight;
                int32_t start = 0;
                int32_t fixAt = -1;
                std::string fixWith = " ";
                p.topic.pages = 0;
                p.topic.mostLinksOnPage = 0;
                for (int page = 1;; page++) {
                    const detail::PageCheck check = detail::CheckPage(local, start, lineHeight);
                    const HelpPageLayout& layout = check.layout;
                    p.topic.pages = page;
                    p.topic.mostLinksOnPage = std::max(p.topic.mostLinksOnPage, layout.closedLinks);
                    if (layout.closedLinks > MaxHelpLinks) {
                        refusals.push_back(detail::Message(
                            p.topic.file, lineAt(layout.overflowAt),
                            "page " + std::to_string(page) + " has " +
                                std::to_string(layout.closedLinks) + " links; at most " +
                                std::to_string(MaxHelpLinks) + " fit on a page"));
                    }
                    if (layout.repeatedAt >= 0) {
                        refusals.push_back(detail::Message(
                            p.topic.file, lineAt(layout.repeatedAt),
                            "the link to \"" + HelpToUtf8(layout.repeatedTarget) +
                                "\" follows a link to the same topic on page " +
                                std::to_string(page) + "; the help window would not offer it"));
                    }
                    // A page break asked for: empty lines until the text after it starts
                    // the next page.
                    bool broken = false;
                    for (int32_t mark : p.text.pageBreaks) {
                        int32_t content = mark + 1;  // in the laid-out text
                        while (content < int32_t(local.size()) &&
                               IsHelpMark(uint8_t(local[content])))
                            content++;
                        bool ends =
                            layout.lastByte == HelpTitleMark || layout.lastByte == HelpEndMark;
                        int32_t pageEnd = ends ? layout.end : layout.nextStart;
                        if (start < content && content < pageEnd &&
                            content < int32_t(local.size()) - 1 && attempt < 40 * MaxHelpPages) {
                            fixAt = mark;
                            fixWith = std::string(1, char(HelpLineBreak)) + char(HelpLineFeed);
                            broken = true;
                            break;
                        }
                    }
                    if (broken) break;
                    if (check.orphanLink >= 0 && attempt < 40 * MaxHelpPages) {
                        // More space before the glued words takes all of them to the next line.
                        fixAt = check.orphanLink - 1;
                        break;
                    }
                    bool ends = layout.lastByte == HelpTitleMark || layout.lastByte == HelpEndMark;
                    std::string held = layout.heldWord;
                    while (!held.empty() && held.back() == ' ') held.pop_back();
                    if (ends) {
                        if (!held.empty()) {
                            refusals.push_back(detail::Message(
                                p.topic.file, lineAt(layout.heldStart),
                                "the last word \"" + HelpToUtf8(held) +
                                    "\" does not fit on the topic's last page and would never be "
                                    "shown; "
                                    "shorten the text or add an empty line before its last line"));
                        }
                        break;
                    }
                    if (layout.heldInsideSpan) {
                        // A line that opens a span at the top of a page: a space before its marks
                        // becomes the word held over, so the next page reads the marks again.
                        int32_t lineStart = layout.heldStart;
                        while (lineStart > 0 && IsHelpMark(uint8_t(local[lineStart - 1])) &&
                               uint8_t(local[lineStart - 1]) != HelpLineFeed)
                            lineStart--;
                        bool firstOfLine = lineStart > 0 &&
                                           uint8_t(local[lineStart - 1]) == HelpLineFeed &&
                                           lineStart < layout.heldStart;
                        if (firstOfLine && attempt < 40 * MaxHelpPages) {
                            fixAt = lineStart - 1;  // index in the topic's own text
                            break;
                        }
                        refusals.push_back(detail::Message(
                            p.topic.file, lineAt(layout.heldStart),
                            "page " + std::to_string(page + 1) +
                                " would begin inside highlighted, underlined or styled text; "
                                "start that text on a line of its own or add an empty line before "
                                "it"));
                    }
                    if (page == MaxHelpPages) {
                        refusals.push_back(detail::Message(p.topic.file, lineAt(layout.heldStart),
                                                           "the topic needs more than " +
                                                               std::to_string(MaxHelpPages) +
                                                               " pages"));
                        break;
                    }
                    start = layout.nextStart;
                }
                if (fixAt >= 0) {
                    p.text.Insert(fixAt, fixWith);
                    continue;
                }
                result.errors.insert(result.errors.end(), refusals.begin(), refusals.end());
                break;
            }
        }
    }

    // The file: "%" title "%", carriage return, line feed, the text; byte 26 at the end.
    std::string bytes;
    for (Parsed& p : parsed) {
        bytes += "%" + p.topic.title + "%\r";
        p.topic.start = int32_t(bytes.size());  // the line feed: the closing "%" plus 2
        bytes.push_back(char(HelpLineFeed));
        bytes += p.text.bytes;
    }
    bytes.push_back(char(HelpEndMark));

    for (Parsed& p : parsed) result.topics.push_back(p.topic);
    if (result.errors.empty()) result.bytes = bytes;
    return result;
}

}  // namespace helpc
