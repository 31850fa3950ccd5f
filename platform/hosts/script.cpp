// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing and carrying out the headless host's scripts.
#include "platform/hosts/script.h"

#include <cstdio>

#include "platform/code_page.h"
#include "platform/graphics.h"
#include "platform/hosts/key_mapping.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/program_options.h"

namespace {

constexpr uint8_t F11Scan = 133, F12Scan = 134;
// The most characters of a word that a message quotes.
constexpr size_t QuotedLength = 80;
// The byte-order mark that some editors put at the start of a UTF-8 file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The named keys; names are compared without regard to case.
struct NamedKey {
    // Must be written in lower case, since ParseScriptKey lowers the script's name before
    // comparing and would otherwise not match it.
    const char* name;
    ScriptKey key;
};
// ParseScriptKey searches this table before it tries a single character. No name here is one
// character long, so none can hide a printable key. "space" has to be named because Words splits
// at blanks and could never hand over ' ' itself.
const NamedKey NamedKeys[] = {
    {"f1", {true, ScanCode::F1}},
    {"f2", {true, ScanCode::F2}},
    {"f3", {true, ScanCode::F3}},
    {"f4", {true, ScanCode::F4}},
    {"f5", {true, ScanCode::F5}},
    {"f6", {true, ScanCode::F6}},
    {"f7", {true, ScanCode::F7}},
    {"f8", {true, ScanCode::F8}},
    {"f9", {true, ScanCode::F9}},
    {"f10", {true, ScanCode::F10}},
    {"f11", {true, F11Scan}},
    {"f12", {true, F12Scan}},
    {"enter", {false, EnterKey}},
    {"esc", {false, EscKey}},
    {"space", {false, ' '}},
    {"up", {true, ScanCode::Up}},
    {"down", {true, ScanCode::Down}},
    {"left", {true, ScanCode::Left}},
    {"right", {true, ScanCode::Right}},
    {"pgup", {true, ScanCode::PgUp}},
    {"pgdn", {true, ScanCode::PgDn}},
    {"home", {true, ScanCode::Home}},
    {"end", {true, ScanCode::End}},
    {"alt-x", {true, ScanCode::AltX}},
    {"ctrl-f1", {true, ScanCode::CtrlF1}},
    {"alt-f1", {true, ScanCode::AltF1}},
};

// Lower-case ASCII copy.
std::string Lower(std::string_view text)
{
    std::string out(text);
    // Only the bytes A to Z change, so the bytes of UTF-8 characters pass through untouched and
    // the length stays the same.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// '\r' does not count as a blank; ParseScript takes it off the end of the line beforehand.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A word of the script in quotes for a message: its first QuotedLength characters, then
// "..." when it is longer. A UTF-8 sequence counts as one character, any other byte as one.
std::string Quoted(std::string_view word)
{
    size_t characters = 0;
    int continuations = 0;  // continuation bytes the last lead byte announced
    for (size_t at = 0; at < word.size(); ++at) {
        const uint8_t byte = static_cast<uint8_t>(word[at]);
        if ((byte & 0xC0) == 0x80 && continuations > 0) {
            --continuations;
            continue;
        }
        continuations = (byte & 0xE0) == 0xC0   ? 1
                        : (byte & 0xF0) == 0xE0 ? 2
                        : (byte & 0xF8) == 0xF0 ? 3
                                                : 0;
        if (++characters > QuotedLength) return "'" + std::string(word.substr(0, at)) + "...'";
    }
    return "'" + std::string(word) + "'";
}

// An error text naming where `text` (which starts at `column` of its line) stops being UTF-8,
// or "" when all of it is.
std::string Utf8Error(const char* what, std::string_view text, size_t column)
{
    size_t badAt = 0;
    if (IsUtf8(text, badAt)) return "";
    char where[64];
    // The column counts bytes from 1, not characters: for a text starting at offset 5 whose second
    // byte is bad, 5 + 1 + 1 gives column 7.
    std::snprintf(where, sizeof where, " (byte 0x%02X at column %zu)",
                  static_cast<unsigned>(static_cast<uint8_t>(text[badAt])), column + badAt + 1);
    return std::string(what) + " is not valid UTF-8" + where;
}

// A whole decimal number in 0..limit.
bool ParseCount(std::string_view text, uint32_t limit, uint32_t& value)
{
    // Ten digits at most keep the sum below far inside 64 bits. Leading zeros count too, so eleven
    // digits fail even when their value is small. A sign fails in the loop, as it is not a digit.
    if (text.empty() || text.size() > 10) return false;
    uint64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + static_cast<uint64_t>(c - '0');
    }
    // Compared before narrowing, so a number such as 9999999999 is refused and not cut down to 32
    // bits. `value` is written only on success.
    if (result > limit) return false;
    value = static_cast<uint32_t>(result);
    return true;
}

// The words of a line up to a comment (a word starting with '#', except as a key's name).
std::vector<std::string_view> Words(std::string_view line, bool keyLine)
{
    // The words are views into `line`, not copies; ParseLine relies on this when it works out a
    // word's column from its address.
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at >= line.size()) break;
        size_t end = at;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        std::string_view word = line.substr(at, end - at);
        // With `key # # note` the first '#' is the key, as one word stands before it, and the
        // second starts the comment. A '#' inside a word, as in `shot a#1.png`, stays part of it.
        if (word[0] == '#' && !(keyLine && words.size() == 1)) break;
        words.push_back(word);
        at = end;
    }
    return words;
}

// Parses one line that is not blank or a comment into `command`; an error text when it fails.
std::string ParseLine(std::string_view line, ScriptCommand& command)
{
    size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    size_t end = start;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    const std::string name = Lower(line.substr(start, end - start));

    if (name == "text") {
        // Everything after the one blank that follows the word is typed, '#' included.
        if (end >= line.size()) return "text needs the characters to type";
        std::string_view chars = line.substr(end + 1);
        if (chars.empty()) return "text needs the characters to type";
        command.op = ScriptOp::Text;
        if (std::string error = Utf8Error("the text", chars, end + 1); !error.empty()) return error;
        for (size_t at = 0; at < chars.size();) {
            char32_t c = DecodeUtf8(chars, at);
            uint8_t code = TypedCode(c);
            if (code == 0) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
                return std::string("text has a character without a key code (") + hex + ")";
            }
            command.keys.push_back({false, code});
        }
        return "";
    }

    const std::vector<std::string_view> words = Words(line, name == "key");
    const size_t arguments = words.size() - 1;
    // The argument count a command needs.
    auto expect = [&](size_t wanted, const char* form) -> std::string {
        if (arguments == wanted) return "";
        if (arguments > wanted)
            return "unexpected " + Quoted(words[wanted + 1]) + " (" + form + ")";
        return std::string("missing argument (") + form + ")";
    };

    std::string error;
    if (name == "key") {
        command.op = ScriptOp::Key;
        if (!(error = expect(1, "key NAME")).empty()) return error;
        error =
            Utf8Error("the key name", words[1], static_cast<size_t>(words[1].data() - line.data()));
        if (!error.empty()) return error;
        ScriptKey key{};
        if (!ParseScriptKey(words[1], key)) return "unknown key " + Quoted(words[1]);
        command.keys.push_back(key);
    } else if (name == "wait") {
        command.op = ScriptOp::Wait;
        if (!(error = expect(1, "wait N")).empty()) return error;
        if (!ParseCount(words[1], LongestScriptWait, command.count))
            return "wait needs a number of polls from 0 to " + std::to_string(LongestScriptWait) +
                   " (a day at 30 polls a second), not " + Quoted(words[1]);
    } else if (name == "move" || name == "click") {
        command.op = name == "move" ? ScriptOp::Move : ScriptOp::Click;
        if (!(error = expect(2, name == "move" ? "move X Y" : "click X Y")).empty()) return error;
        uint32_t x = 0, y = 0;
        if (!ParseCount(words[1], ScreenWidth - 1, x) || !ParseCount(words[2], ScreenHeight - 1, y))
            return name + " needs a screen pixel, X 0 to 639 and Y 0 to 349";
        command.x = static_cast<int>(x);
        command.y = static_cast<int>(y);
    } else if (name == "down" || name == "up") {
        // The left button unless the line names the right one.
        command.op = name == "down" ? ScriptOp::Down : ScriptOp::Up;
        const char* form = name == "down" ? "down [left|right]" : "up [left|right]";
        if (arguments > 1) return expect(1, form);
        if (arguments == 1) {
            const std::string which = Lower(words[1]);
            if (which == "right")
                command.button = 2;
            else if (which != "left")
                return name + " takes left or right, not " + Quoted(words[1]);
        }
    } else if (name == "instruments") {
        command.op = ScriptOp::Instruments;
        if (!(error = expect(1, "instruments on|off")).empty()) return error;
        const std::string which = Lower(words[1]);
        if (which != "on" && which != "off")
            return "instruments takes on or off, not " + Quoted(words[1]);
        command.count = which == "on" ? 1 : 0;
    } else if (name == "rate") {
        command.op = ScriptOp::Rate;
        if (!(error = expect(1, "rate N")).empty()) return error;
        if (!ParseCount(words[1], FastestScriptRate, command.count) ||
            command.count < SlowestScriptRate)
            return "rate needs frames a second from " + std::to_string(SlowestScriptRate) +
                   " to " + std::to_string(FastestScriptRate) + ", not " + Quoted(words[1]);
    } else if (name == "quit") {
        command.op = ScriptOp::Quit;
        if (!(error = expect(0, "quit")).empty()) return error;
    } else if (name == "shot" || name == "state" || name == "export") {
        command.op = name == "shot" ? ScriptOp::Shot : name == "state" ? ScriptOp::State : ScriptOp::Export;
        if (!(error = expect(1, name == "shot"    ? "shot FILE"
                                : name == "state" ? "state FILE"
                                                  : "export FILE"))
                 .empty())
            return error;
        command.file = std::string(words[1]);
    } else {
        return "unknown command " + Quoted(line.substr(start, end - start));
    }
    return "";
}

// Whether a line is a `language` line, which sets the language of the whole run rather than
// doing something at a poll.
bool IsLanguageLine(std::string_view line)
{
    const std::vector<std::string_view> words = Words(line, false);
    return !words.empty() && Lower(words[0]) == "language";
}

// `language sk|cs|en` stands once, before the first command, since the program starts in
// the language; an error text when it does not.
std::string ParseLanguageLine(std::string_view line, ScriptParseResult& parsed)
{
    const std::vector<std::string_view> words = Words(line, false);
    if (words.size() < 2) return "missing argument (language sk|cs|en)";
    if (words.size() > 2) return "unexpected " + Quoted(words[2]) + " (language sk|cs|en)";
    if (parsed.language) return "the language is named twice";
    if (!parsed.commands.empty()) return "language must come before the first command";
    Language language = Language::Slovak;
    if (!LanguageFromCode(words[1], language))
        return "language is sk, cs or en, not " + Quoted(words[1]);
    parsed.language = language;
    return "";
}

// A `classic` line, which sets how the whole run behaves rather than what happens at a poll.
bool IsClassicLine(std::string_view line)
{
    const std::vector<std::string_view> words = Words(line, false);
    return !words.empty() && Lower(words[0]) == "classic";
}

// `classic` takes no argument and stands before the first command, since it holds from the
// start of the run; an error text when it does not.
std::string ClassicLineError(std::string_view line, const ScriptParseResult& parsed)
{
    const std::vector<std::string_view> words = Words(line, false);
    if (words.size() > 1) return "unexpected " + Quoted(words[1]) + " (classic)";
    if (!parsed.commands.empty()) return "classic must come before the first command";
    return "";
}

}  // namespace

// Named keys in any case, or exactly one printable character.
bool ParseScriptKey(std::string_view name, ScriptKey& key)
{
    const std::string lower = Lower(name);
    for (const NamedKey& named : NamedKeys) {
        if (lower == named.name) {
            key = named.key;
            return true;
        }
    }
    if (name.empty()) return false;
    size_t at = 0;
    char32_t c = DecodeUtf8(name, at);
    // Having bytes left after one decoded character means the name is longer than one key. The
    // character comes from `name`, not `lower`, so its case is kept.
    if (c == BrokenUtf8 || at != name.size()) return false;
    uint8_t code = TypedCode(c);
    if (code == 0) return false;
    key = {false, code};
    return true;
}

// Line by line after a byte-order mark, if there is one; the first mistake stops the parse.
ScriptParseResult ParseScript(std::string_view text)
{
    ScriptParseResult result;
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    // The first mistake, at `lineNumber`: the result holds it and nothing else.
    auto refuse = [&result](int lineNumber, std::string error) {
        result.ok = false;
        result.errorLine = lineNumber;
        result.error = std::move(error);
        result.commands.clear();
        result.language.reset();
        return result;
    };
    int lineNumber = 0;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A NUL byte is no text (a binary file, or one in UTF-16), even in a comment.
        if (size_t nul = line.find('\0'); nul != std::string_view::npos) {
            return refuse(lineNumber, "a NUL byte at column " + std::to_string(nul + 1) +
                                          " (a script is UTF-8 text)");
        }
        size_t first = 0;
        while (first < line.size() && IsBlank(line[first])) ++first;
        if (first == line.size() || line[first] == '#') continue;
        ScriptCommand command{};
        command.line = lineNumber;
        const bool classicLine = IsClassicLine(line);
        const bool languageLine = IsLanguageLine(line);
        std::string error = classicLine    ? ClassicLineError(line, result)
                            : languageLine ? ParseLanguageLine(line, result)
                                           : ParseLine(line, command);
        if (!error.empty()) return refuse(lineNumber, std::move(error));
        if (classicLine)
            result.classic = true;
        else if (!languageLine)
            result.commands.push_back(std::move(command));
    }
    return result;
}

// Carries out lines until one uses up this poll, or the script ends.
bool ScriptPoll(ScriptRun& run)
{
    while (!run.ended) {
        if (run.next >= run.commands.size()) {
            run.ended = true;
            break;
        }
        const ScriptCommand& command = run.commands[run.next];
        switch (command.op) {
            case ScriptOp::Move:
                MouseDriverMoveAbsolute(command.x, command.y);
                ++run.next;
                break;
            case ScriptOp::Down:
                MouseDriverSetButtons(
                    static_cast<uint16_t>(MouseDriverSnapshot().buttons | command.button));
                ++run.next;
                break;
            case ScriptOp::Up:
                MouseDriverSetButtons(
                    static_cast<uint16_t>(MouseDriverSnapshot().buttons & ~command.button));
                ++run.next;
                break;
            case ScriptOp::Shot:
            case ScriptOp::State:
            case ScriptOp::Export:
                if (run.output) run.output(command);
                ++run.next;
                break;
            case ScriptOp::Instruments:
                ShowOverlay(command.count != 0);
                ++run.next;
                break;
            case ScriptOp::Rate:
                run.frameRate = static_cast<int>(command.count);
                ++run.next;
                break;
            case ScriptOp::Quit:
                run.ended = true;
                break;
            case ScriptOp::Key:
                if (command.keys[0].extended)
                    KeyboardPushExtended(command.keys[0].code);
                else
                    KeyboardPushCharacter(command.keys[0].code);
                ++run.next;
                return true;
            case ScriptOp::Click:
                MouseDriverMoveAbsolute(command.x, command.y);
                MouseDriverSetButtons(MouseDriverSnapshot().buttons | 1u);
                MouseDriverReleaseAfterRead();
                ++run.next;
                return true;
            case ScriptOp::Text:
                KeyboardPushCharacter(command.keys[run.used].code);
                if (++run.used == command.keys.size()) {
                    run.used = 0;
                    ++run.next;
                }
                return true;
            case ScriptOp::Wait:
                if (command.count == 0) {
                    ++run.next;
                    break;
                }
                if (++run.used == command.count) {
                    run.used = 0;
                    ++run.next;
                }
                return true;
        }
    }
    return false;
}
