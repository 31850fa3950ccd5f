// SPDX-License-Identifier: GPL-3.0-or-later
// The input recorder: writes the desktop run as a script. Polls without input are counted
// and written as one `wait N` before the next input.
#include "platform/hosts/input_recorder.h"

#include <algorithm>
#include <cstdio>

#include "platform/clock.h"
#include "platform/hosts/script.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/program_options.h"

namespace {

std::FILE* recording = nullptr;
long long idlePolls = 0;   // polls without a key since the last written line
bool keyThisPoll = false;  // the current poll has been used up by a key
int recordedRate = NominalFrameRate;  // the frame rate the recording's lines stand at
constexpr long long LongestWait = LongestScriptWait;  // the most one `wait` line may hold

// Writes the polls waited so far, in lines of at most LongestWait.
void WriteWait()
{
    for (; idlePolls > 0; idlePolls -= std::min(idlePolls, LongestWait)) {
        std::fprintf(recording, "wait %lld\n", std::min(idlePolls, LongestWait));
    }
}

// Writes one line of the script; the polls waited before it come first.
void WriteLine(const std::string& line)
{
    if (!recording) return;
    WriteWait();
    std::fprintf(recording, "%s\n", line.c_str());
    std::fflush(recording);
}

}  // namespace

// Opens the file; writes a header comment, and the `classic` and `language` lines that a
// replay needs to behave the same and speak the run's language.
bool RecorderStart(const std::string& path)
{
    if (recording) std::fclose(recording);
    recording = std::fopen(path.c_str(), "w");
    idlePolls = 0;
    keyThisPoll = false;
    recordedRate = NominalFrameRate;
    if (!recording) return false;
    std::fprintf(recording, "# kmity: a desktop run, recorded\n");
    if (ClassicMode()) std::fprintf(recording, "classic\n");
    if (CurrentLanguage() != Language::Slovak)
        std::fprintf(recording, "language %s\n", LanguageCode(CurrentLanguage()));
    return true;
}

// Whether a recording is being written.
bool RecorderActive() { return recording != nullptr; }

// A key delivered to the program at this poll.
void RecordKey(const MappedKey& key)
{
    std::string name = ScriptKeyName(key);
    if (name.empty()) {
        WriteLine("# key code " + std::to_string(key.code) + (key.extended ? " (extended)" : "") +
                  " has no script name");
        return;
    }
    WriteLine("key " + name);
    keyThisPoll = true;
}

// The pointer now stands at (x, y) in screen pixels.
void RecordMove(int x, int y) { WriteLine("move " + std::to_string(x) + " " + std::to_string(y)); }

// The left button went down or up.
void RecordLeftButton(bool down) { WriteLine(down ? "down" : "up"); }

// The right button went down or up.
void RecordRightButton(bool down) { WriteLine(down ? "down right" : "up right"); }

// A screenshot taken at this poll.
void RecordShot(const std::string& file) { WriteLine("shot " + file); }

// The polls from here on are frames at `fps`: a replay sets the same rate, so that its model
// time moves as it did.
void RecordFrameRate(int fps)
{
    if (!recording || fps == recordedRate) return;
    WriteLine("rate " + std::to_string(fps));
    recordedRate = fps;
}
// The data export, as the file that the replay writes.
void RecordExport(const std::string& file) { WriteLine("export " + file); }

// A poll that no key used up is one more poll to wait.
void RecordPollEnd()
{
    if (!keyThisPoll) idlePolls++;
    keyThisPoll = false;
}

// The remaining polls, then quit if the window was closed.
void RecorderFinish(bool windowClosed)
{
    if (!recording) return;
    WriteWait();
    if (windowClosed) std::fprintf(recording, "quit\n");
    std::fclose(recording);
    recording = nullptr;
    idlePolls = 0;
    keyThisPoll = false;
}

// Names of the extended keys and the two named characters; printable characters stand for
// themselves (letters of the code page as UTF-8).
std::string ScriptKeyName(const MappedKey& key)
{
    if (key.extended) {
        if (key.code >= ScanCode::F1 && key.code <= ScanCode::F10) {
            return "F" + std::to_string(key.code - ScanCode::F1 + 1);
        }
        switch (key.code) {
            case ScanCode::CtrlF1:
                return "Ctrl-F1";
            case ScanCode::AltF1:
                return "Alt-F1";
            case ScanCode::AltX:
                return "Alt-X";
            case ScanCode::Up:
                return "Up";
            case ScanCode::Down:
                return "Down";
            case ScanCode::Left:
                return "Left";
            case ScanCode::Right:
                return "Right";
            case ScanCode::PgUp:
                return "PgUp";
            case ScanCode::PgDn:
                return "PgDn";
            case ScanCode::Home:
                return "Home";
            case ScanCode::End:
                return "End";
            default:
                return "";
        }
    }
    if (key.code == EnterKey) return "Enter";
    if (key.code == EscKey) return "Esc";
    if (key.code == ' ') return "Space";
    return TypedCodeUtf8(key.code);
}
