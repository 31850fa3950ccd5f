// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: random input (every key the program knows and some it does not, clicks and held
// buttons anywhere, motion, waits) drives the whole program through the headless host's script
// machinery, in this process, for a number of events. After every poll the state dump is
// checked: the state record stays within its ranges, and the program ends only on Alt-X (or
// the main menu's button ALT-X EXIT), on "Koniec programu" or at the end of the input. Afterwards
// the data folder, which is the current directory, holds exactly what it held before: the program
// wrote nothing.
//
// KMITY_SOAK_EVENTS sets the number of events (20000 when unset), KMITY_SOAK_SEED the seed of
// the generator; both are printed, so that a failing soak can be replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "core/app_state.h"
#include "platform/host.h"
#include "platform/hosts/script.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/program_entry.h"
#include "platform/state_dump.h"
#include "platform/virtual_clock_host.h"
#include "shell/program_state.h"
#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t DefaultEvents = 20000;
constexpr uint64_t DefaultSeed = 20261222;
// The window of the help dialog confines the mouse to these ranges while it is open.
constexpr int HelpXMin = 120, HelpXMax = 516, HelpYMin = 70, HelpYMax = 266;

// A number from the environment, or `fallback`.
uint64_t EnvironmentNumber(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != 0 ? std::strtoull(text, nullptr, 10) : fallback;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderContents(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        if (entry.is_regular_file()) bytes << in.rdbuf();
        contents[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return contents;
}

// One generated event: the script lines that carry it out and how it reads in a replay.
struct SoakEvent {
    std::vector<ScriptCommand> commands;
    std::string text;
    bool altX = false;   // a key Alt-X
    bool enter = false;  // a key of code 13 (Enter, or an extended key of that scan code)
};

// The random input and the checks after every poll.
class SoakHost : public VirtualClockHost {
public:
    SoakHost(uint64_t seed, uint64_t events) : random(seed), eventsLeft(events) {}

    void Poll() override
    {
        CheckState();
        keyWaiting = KeyboardPending() > 0;
        if (run.next >= run.commands.size()) {
            if (eventsLeft == 0) throw HostClosed{};
            --eventsLeft;
            AddEvent(NextEvent());
        }
        ScriptPoll(run);
        keyWaiting = keyWaiting || KeyboardPending() > 0;
        const MouseDriverState mouse = MouseDriverSnapshot();
        pressedAt = mouse.buttons == 1 ? std::optional<std::pair<int, int>>({mouse.x, mouse.y})
                                       : std::nullopt;
    }

    // Checks how a run of the program ended: by the end of the input, or by an event that
    // ends the program.
    void CheckEnd()
    {
        if (eventsLeft == 0 && run.next >= run.commands.size()) return;
        // What the program could still read at its last poll: the last key given, if the
        // keyboard was not empty, and the button, if it was down.
        const bool menu = lastState.value("sectionCode", -1) == 0;
        const bool endItemClick = pressedAt && pressedAt->first >= 404 && pressedAt->first <= 546 &&
                                  pressedAt->second >= 128 && pressedAt->second <= 138;
        const bool endItemEnter =
            keyWaiting && lastKey.enter && lastState.value("selectedRow", -1) == 6;
        // The menu's key-bar button ALT-X EXIT ends the program as the keys do.
        const bool exitButtonClick = pressedAt && pressedAt->first >= 571 &&
                                     pressedAt->first <= 626 && pressedAt->second > 320 &&
                                     pressedAt->second < 342;
        if ((keyWaiting && lastKey.altX) ||
            (menu && (endItemClick || endItemEnter || exitButtonClick)))
            return;
        ADD_FAILURE() << "the program ended after '" << last.text << "' in section "
                      << lastState.value("sectionCode", -1) << Replay();
        failed = true;
    }

    // Starts the next run of the program from a fresh state.
    void NewRun()
    {
        run = ScriptRun{};
        last = lastKey = SoakEvent{};
        keyWaiting = false;
        pressedAt.reset();
        ++runs;
    }

    bool Finished() const { return eventsLeft == 0 && run.next >= run.commands.size(); }

    uint64_t polls = 0, runs = 0, helpPolls = 0, chooserPolls = 0;
    std::map<int, uint64_t> sectionPolls, hiddenPolls;
    bool failed = false;

private:
    // The keys of the program, and keys it has no use for.
    ScriptKey RandomKey()
    {
        static const ScriptKey known[] = {
            {true, 59},   {true, 60},  {true, 61},   {true, 62},   {true, 63},   {true, 64},
            {true, 65},   {true, 66},  {true, 67},   {true, 68},   {true, 94},   {true, 104},
            {true, 72},   {true, 75},  {true, 77},   {true, 80},   {true, 73},   {true, 81},
            {false, 13},  {false, 27}, {false, ';'}, {false, 'I'}, {false, 'Q'}, {false, 'K'},
            {false, 'M'}, {false, 'h'}};
        const int kind = Uniform(0, 9);
        if (kind < 7) return known[Uniform(0, std::size(known) - 1)];
        if (kind == 7) return {true, static_cast<uint8_t>(Uniform(1, 255))};  // any scan code
        return {false, static_cast<uint8_t>(Uniform(1, 255))};                // any character
    }

    // A point anywhere, or more often on something that can be clicked.
    void RandomPoint(int& x, int& y)
    {
        switch (Uniform(0, 5)) {
            case 0:  // the key bar
                x = Uniform(0, 639);
                y = Uniform(318, 349);
                break;
            case 1:  // the menu items
                x = Uniform(395, 555);
                y = Uniform(30, 145);
                break;
            case 2:  // the help window and its buttons
                x = Uniform(115, 525);
                y = Uniform(65, 275);
                break;
            case 3:  // the parameter panel
                x = Uniform(380, 639);
                y = Uniform(0, 320);
                break;
            default:
                x = Uniform(-20, 700);
                y = Uniform(-20, 400);
        }
    }

    SoakEvent NextEvent()
    {
        SoakEvent event;
        ScriptCommand command{};
        // Only when the keyboard is empty does a key come, so the key that ends a run is the
        // last one given.
        int kind = Uniform(0, 99);
        if (kind < 55 && KeyboardPending() > 0) kind = 99;
        if (kind < 1) {
            command.op = ScriptOp::Key;
            command.keys = {{true, 45}};
            event.altX = true;
            event.text = "key Alt-X";
        } else if (kind < 55) {
            command.op = ScriptOp::Key;
            command.keys = {RandomKey()};
            // The menu takes code 13 for Enter whether or not it came as a scan code.
            event.enter = command.keys[0].code == 13;
            event.altX = command.keys[0].extended && command.keys[0].code == 45;
            event.text = std::string("key ") + (command.keys[0].extended ? "scan " : "code ") +
                         std::to_string(command.keys[0].code);
        } else if (kind < 75) {
            command.op = ScriptOp::Click;
            RandomPoint(command.x, command.y);
            event.text = "click " + std::to_string(command.x) + " " + std::to_string(command.y);
        } else if (kind < 82) {
            // A held button: down, some polls, up.
            int x, y;
            RandomPoint(x, y);
            const uint32_t heldPolls = static_cast<uint32_t>(Uniform(1, 40));
            ScriptCommand move{};
            move.op = ScriptOp::Move;
            move.x = x;
            move.y = y;
            event.commands.push_back(move);
            ScriptCommand down{};
            down.op = ScriptOp::Down;
            event.commands.push_back(down);
            ScriptCommand wait{};
            wait.op = ScriptOp::Wait;
            wait.count = heldPolls;
            event.commands.push_back(wait);
            command.op = ScriptOp::Up;
            event.commands.push_back(command);
            command = ScriptCommand{};
            command.op = ScriptOp::Wait;
            command.count = 1;
            event.text = "hold " + std::to_string(x) + " " + std::to_string(y) + " for " +
                         std::to_string(polls);
        } else if (kind < 90) {
            // Motion in mickeys, as a desktop mouse gives it, then a poll.
            const int dx = Uniform(-200, 200), dy = Uniform(-200, 200);
            MouseDriverMotion(dx, dy);
            command.op = ScriptOp::Wait;
            command.count = 1;
            event.text = "motion " + std::to_string(dx) + " " + std::to_string(dy);
        } else {
            command.op = ScriptOp::Wait;
            command.count = static_cast<uint32_t>(Uniform(1, 30));
            event.text = "wait " + std::to_string(command.count);
        }
        if (command.op == ScriptOp::Click) {
            command.x = std::clamp(command.x, 0, 639);
            command.y = std::clamp(command.y, 0, 349);
        }
        event.commands.push_back(command);
        return event;
    }

    void AddEvent(SoakEvent event)
    {
        for (ScriptCommand& command : event.commands) run.commands.push_back(command);
        recent.push_back(event.text);
        if (recent.size() > 30) recent.pop_front();
        if (event.commands.back().op == ScriptOp::Key) lastKey = event;
        last = std::move(event);
    }

    // The state record within its ranges, at every poll.
    void CheckState()
    {
        ++polls;
        lastState = BuildStateDump();
        const nlohmann::json& s = lastState;
        const int section = s["sectionCode"];
        const int row = s["selectedRow"];
        const int lastRow = s["lastRow"];
        const nlohmann::json& mouse = s["mouse"];
        const bool help = mouse["xMin"] == HelpXMin && mouse["xMax"] == HelpXMax &&
                          mouse["yMin"] == HelpYMin && mouse["yMax"] == HelpYMax;
        ++sectionPolls[section];
        if (mouse["visible"] != true) ++hiddenPolls[help ? 100 + section : section];
        if (help) ++(section == 0 ? chooserPolls : helpPolls);

        std::ostringstream problems;
        const int page = s["activePage"];
        if (page != 0 && page != 1) problems << " activePage " << page << ";";
        const int speed = s["mouseSpeed"];
        if (speed < 1 || speed > 12) problems << " mouseSpeed " << speed << ";";
        if (section < 0 || section > 7) problems << " sectionCode " << section << ";";
        if (section == 0 && (row < 0 || row > 6)) problems << " menu item " << row << ";";
        if (section != 0) {
            const int first = s["dampingOnly"] == true ? 3 : 0;
            if (lastRow < 0 || lastRow > 5) problems << " lastRow " << lastRow << ";";
            if (row < first || row > lastRow)
                problems << " selectedRow " << row << " of " << first << ".." << lastRow << ";";
            for (int r = 0; r <= lastRow && r < 6; ++r) {
                const nlohmann::json& p = s["rows"][r];
                const int position = p["position"], low = p["minPosition"], high = p["maxPosition"];
                // The computed row 4 of forced oscillations is not limited to the track's end:
                // a small mass puts it beyond.
                const bool unbounded = (section == 2 || section == 3) && r == 4;
                if (position < low || (position > high && !unbounded))
                    problems << " row " << r << " position " << position << " outside " << low
                             << ".." << high << ";";
            }
        }
        const int x = mouse["x"], y = mouse["y"];
        if (x < mouse["xMin"] || x > mouse["xMax"] || y < mouse["yMin"] || y > mouse["yMax"])
            problems << " mouse at " << x << "," << y << " outside its range;";
        if (!problems.str().empty() && !failed) {
            failed = true;
            ADD_FAILURE() << "after '" << last.text << "' in section " << section << ":"
                          << problems.str() << Replay();
        }
    }

    // The last events, to see what led to a failure.
    std::string Replay() const
    {
        std::string text = "\nthe last events (oldest first):";
        for (const std::string& line : recent) text += "\n  " + line;
        return text;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::mt19937_64 random;
    uint64_t eventsLeft;
    ScriptRun run;
    SoakEvent last, lastKey;
    bool keyWaiting = false;                       // at the last poll
    std::optional<std::pair<int, int>> pressedAt;  // the left button down, at the last poll
    std::deque<std::string> recent;
    nlohmann::json lastState;
};

TEST(HardeningSoak, RandomInputKeepsTheStateInRangeAndWritesNothing)
{
    const uint64_t events = EnvironmentNumber("KMITY_SOAK_EVENTS", DefaultEvents);
    const uint64_t seed = EnvironmentNumber("KMITY_SOAK_SEED", DefaultSeed);
    std::cout << "soak: " << events << " events, seed " << seed
              << " (replay: KMITY_SOAK_EVENTS=" << events << " KMITY_SOAK_SEED=" << seed << ")"
              << std::endl;

    ScratchFolder folder;
    const fs::path started = fs::current_path();
    fs::current_path(folder.Path());
    const auto before = FolderContents(folder.Path());

    SoakHost host(seed, events);
    SetHost(&host);
    while (!host.Finished() && !host.failed) {
        // Every run but the last ends on an event of its own.
        ASSERT_LE(host.runs, events) << "a run ended without taking any input";
        ResetProgramState();
        host.NewRun();
        EXPECT_EQ(ProgramMain(), 0);
        host.CheckEnd();
    }
    SetHost(nullptr);

    std::cout << "soak: " << host.polls << " polls in " << host.runs << " runs; polls per section:";
    for (const auto& [section, polls] : host.sectionPolls)
        std::cout << " " << section << ":" << polls;
    std::cout << "; with the cursor hidden:";
    for (const auto& [section, polls] : host.hiddenPolls)
        std::cout << " " << section << ":" << polls;
    std::cout << "; help window " << host.helpPolls << ", mouse-speed chooser " << host.chooserPolls
              << "\n";

    EXPECT_EQ(FolderContents(folder.Path()), before) << "the data folder changed";
    fs::current_path(started);
    // Every screen the menu reaches was shown, and the help window over the menu and elsewhere.
    for (int section : {0, 1, 2, 4, 5, 6, 7})
        EXPECT_GT(host.sectionPolls[section], 0u) << "section " << section;
    EXPECT_GT(host.helpPolls, 0u);
    EXPECT_GT(host.chooserPolls, 0u);
}

}  // namespace

// The input may end (a closed window, the end of a script) while the help window or the
// mouse-speed chooser is open: the program still ends cleanly, having given back the memory
// of the screen saved under the window.
TEST(HardeningSoak, InputEndingInsideTheHelpWindowEndsCleanly)
{
    for (const char* script : {"wait 2\nkey F1\nwait 3\n", "wait 2\nkey F5\nkey PgDn\n",
                               "wait 2\nkey Enter\nwait 2\nkey Ctrl-F1\n"}) {
        ScratchFolder folder;
        const ProgramRun run = RunProgramScript(folder, script);
        EXPECT_EQ(run.exitCode, 0) << script << run.output;
        EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << script << run.output;
    }
}
