// SPDX-License-Identifier: GPL-3.0-or-later
// The script language of the headless host (and of the lessons the browser page plays):
// parsing a whole script first (so that a mistake is reported before anything runs), then
// carrying it out one keyboard poll at a time.
//
// One command a line; `#` starts a comment line, or a comment after a command's arguments.
// A `language` line before the first command sets the language of the whole run.
// `move`, `down`, `up`, `shot`, `state` and `export` take effect at once and the next line follows in
// the same poll; `key`, `click` and each character of `text` use up one poll; `wait N` uses
// up N polls. `rate N` (N frames a second, 5 to 240) takes effect at once: from then on a
// poll is one frame at that rate, as the window's rate was when the run was recorded. When
// no line is left the script has ended. A `classic` line before the first
// command makes the whole run behave as with --classic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"

// The longest `wait`: a day of polls at the window's 30 frames per second.
constexpr uint32_t LongestScriptWait = 24 * 60 * 60 * 30;
// The frame rates a `rate` line may name, as the window's rates go.
constexpr uint32_t SlowestScriptRate = 5, FastestScriptRate = 240;

enum class ScriptOp {
    Key, Text, Wait, Move, Down, Up, Click, Shot, State, Export, Quit, Rate, Instruments
};

// A key as the keyboard buffer takes it: a character code, or an extended key's scan code.
struct ScriptKey {
    bool extended;
    uint8_t code;
    bool operator==(const ScriptKey&) const = default;
};

struct ScriptCommand {
    ScriptOp op;
    int line;                     // 1-based line number in the script
    std::vector<ScriptKey> keys;  // key: one; text: one per character
    uint32_t count = 0;           // wait: polls; rate: frames a second; instruments: 1 on
    int x = 0, y = 0;             // move, click: screen pixel
    unsigned button = 1;          // down, up: the button's bit (1 left, 2 right)
    std::string file;             // shot, state, export
};

struct ScriptParseResult {
    bool ok = true;
    std::vector<ScriptCommand> commands;
    bool classic = false;              // a `classic` line: the whole run behaves as with --classic
    int errorLine = 0;                 // where the first mistake is
    std::string error;                 // what it is
    std::optional<Language> language;  // what a `language` line named
};

// Parses a whole script (UTF-8, after a byte-order mark if there is one; characters are typed
// as their Kamenicky codes).
ScriptParseResult ParseScript(std::string_view text);
// The key a script names ("F1", "alt-x", "Space", "č"), or false when there is none.
bool ParseScriptKey(std::string_view name, ScriptKey& key);

// What a host does with a `shot`, `state` or `export` line (the headless host writes its file).
using ScriptOutput = void (*)(const ScriptCommand& command);

// A script being carried out.
struct ScriptRun {
    std::vector<ScriptCommand> commands;
    size_t next = 0;    // the command being carried out
    uint32_t used = 0;  // polls of it used up already (text, wait)
    bool ended = false;
    int frameRate = 0;  // frames a second the latest `rate` line set; 0 before any
    ScriptOutput output = nullptr;  // none: `shot`, `state` and `export` lines are passed over
};

// One keyboard poll: carries out the script up to the end of this poll. False when the
// script has ended (no line left, or `quit`): the run ends as if the window were closed.
bool ScriptPoll(ScriptRun& run);
