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

struct ScreenDescription {
    ScreenLayout layout;     // codes, rows, key captions, help topics
    TextId menuItem;         // its item in the main menu
    int16_t menuHelpTopic;   // Ctrl-F1 on that item
    PanelCoupling coupling;  // what a change in its panel brings along

    // The frame.
    bool leftColumn;      // the frame keeps the column left of the panel
    void (*drawFrame)();  // the screen's own figure in the frame, or null

    // The set-up.
    int16_t highestRow;                // the last row the set-up selects
    int16_t setUpHelpTopic;            // Ctrl-F1 from the set-up's start
    bool setUpTopicEachPoll;           // the topic is put back before every poll of the set-up
    int16_t (*setUpTopicAfterPoll)();  // the topic after each poll, or null to keep it
    bool showsDrawnPageAtSetUp;        // the set-up starts by showing the page being drawn
    void (*enter)();                   // once when the screen is entered, or null
    void (*beforeSetUp)();             // each pass before the set-up (and its frame), or null
    ChangeKey changeKey;               // what F9 does
    void (*changeValues)();            // F9 of ChangeKey::Own
    bool pointerHomeOnEveryBuild;      // every build of the frame puts the pointer at (0, 0)

    // The runs.
    uint8_t runKeys[RunKeyCount];   // the keys that start a run (0 for none)
    void (*startRun)(uint8_t key);  // one run, from its key to the key that ends it
    void (*showRunArea)();          // after the set-up: what the runs draw into, or null
    bool runsInSteps;               // every run starts taking single steps
    PointerPace pointerPace;

    // The graph key F6: it clears what the runs drew and waits for the next run.
    bool graphKey;
    bool graphKeyEndsSetUp;  // F6 also ends the set-up
    void (*clearGraph)();
    int16_t graphWaitTopic;       // Ctrl-F1 while the graph waits (0 keeps it)
    int16_t afterGraphWaitTopic;  // ... and once the wait ends (0 keeps it)
    void (*afterDispatch)();      // after each run or wait, or null
};
