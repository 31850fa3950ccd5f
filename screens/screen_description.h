// SPDX-License-Identifier: GPL-3.0-or-later
// What makes a demonstration screen, declared once beside its code: its tables, its item in
// the main menu, its frame, its couplings, the keys it takes and what its runs draw. The
// run loop (screens/demonstration_loop.h) reads the description; the program finds the
// screens through the list in screens/screen_list.h.
#pragma once

#include <cstdint>

#include "core/texts.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"

// What F9 does on a screen.
enum class ChangeKey {
    None,         // nothing: the screen does not take it
    KeepsValues,  // back to the set-up with the values as they are
    Rebuilds,     // back to the set-up with the default values, as F7
    Own,          // back to the set-up through the screen's changeValues
};

// How a run sets the mouse's ratio (the arrow's speed with a captured pointer).
enum class PointerPace {
    Untouched,       // as the set-up left it
    WholeRun,        // the run's speed from its start, the still speed after it
    FramePolls,      // the run's speed while a frame polls, the still one while it waits for
                     // a step and after the run
    FramePollsKept,  // as FramePolls, but the run leaves the speed of its last poll
};

constexpr int RunKeyCount = 3;

// A field left out of a screen's description takes the default written here.
struct ScreenDescription {
    ScreenLayout layout;     // codes, rows, key captions, help topics
    TextId menuItem;         // its item in the main menu
    int16_t menuHelpTopic;   // Ctrl-F1 on that item
    PanelCoupling coupling;  // what a change in its panel brings along

    // The frame.
    bool leftColumn = true;         // the frame keeps the column left of the panel
    void (*drawFrame)() = nullptr;  // the screen's own figure in the frame

    // The set-up.
    int16_t highestRow;                          // the last row the set-up selects
    int16_t setUpHelpTopic;                      // Ctrl-F1 from the set-up's start
    bool setUpTopicEachPoll = false;             // that topic again before every set-up poll
    int16_t (*setUpTopicAfterPoll)() = nullptr;  // the topic after each poll (null keeps it)
    bool showsDrawnPageAtSetUp = false;          // the set-up first shows the page being drawn
    void (*enter)() = nullptr;                   // once when the screen is entered
    void (*beforeSetUp)() = nullptr;             // each pass before the set-up (and its frame)
    ChangeKey changeKey = ChangeKey::None;       // what F9 does
    void (*changeValues)() = nullptr;            // F9 of ChangeKey::Own
    bool pointerHomeOnEveryBuild = false;        // each build of the frame puts the pointer
                                                 // at (0, 0), not only the first

    // The runs.
    uint8_t runKeys[RunKeyCount];     // the keys that start a run (0 for none)
    void (*startRun)(uint8_t key);    // one run, from its key to the key that ends it
    void (*showRunArea)() = nullptr;  // after the set-up: what the runs draw into
    bool runsInSteps = true;          // every run starts taking single steps
    PointerPace pointerPace = PointerPace::Untouched;

    // The graph key F6: it clears what the runs drew and waits for the next run.
    bool graphKey = false;
    bool graphKeyEndsSetUp = false;  // F6 also ends the set-up
    void (*clearGraph)() = nullptr;
    int16_t graphWaitTopic = 0;         // Ctrl-F1 while the graph waits (0 keeps it)
    int16_t afterGraphWaitTopic = 0;    // ... and once the wait ends (0 keeps it)
    void (*afterDispatch)() = nullptr;  // after each run or wait
};
