// SPDX-License-Identifier: GPL-3.0-or-later
// The one run loop of the demonstration screens. A pass builds the frame (on entry, F7, and F9
// where it restores the defaults), sets the parameters up until a run key, shows what the
// runs draw into and dispatches the runs and F6 until F7, F9, F10 or Alt-X.
#include "screens/demonstration_loop.h"

#include "core/app_state.h"
#include "core/mouse.h"
#include "input/command_codes.h"
#include "input/command_input.h"
#include "input/parameter_panel.h"
#include "instruments/model_clock.h"
#include "instruments/published_graphs.h"
#include "platform/graphics.h"
#include "screens/section_frame.h"

namespace {

// F9 is one of the screen's keys.
bool TakesChangeKey(const ScreenDescription& screen)
{
    return screen.changeKey != ChangeKey::None && IsCommand(ScanCode::F9);
}

// The set-up ends on a run key, F6 where it clears the graph from the set-up, or a leaving
// key.
bool EndsSetUp(const ScreenDescription& screen)
{
    return IsRunKey(screen) || (screen.graphKeyEndsSetUp && IsCommand(ScanCode::F6)) ||
           IsLeavingCommand();
}

// The graph's wait ends on a run key, F7, F9 or F10; Alt-X is not taken there.
bool EndsGraphWait(const ScreenDescription& screen)
{
    return IsRunKey(screen) || IsCommand(ScanCode::F7) || TakesChangeKey(screen) ||
           IsCommand(ScanCode::F10);
}

// The runs go on until F7, F9 or a leaving key.
bool EndsDispatch(const ScreenDescription& screen)
{
    return IsCommand(ScanCode::F7) || TakesChangeKey(screen) || IsLeavingCommand();
}

// The set-up phase: the parameter panel is live until a command ends it.
void SetUpParameters(const ScreenDescription& screen)
{
    if (screen.showsDrawnPageAtSetUp) SetVisualPage(AppState.activePage);
    AppState.selectedRow = FirstSelectableRow();
    DrawSelectedSlider(SelectedSliderColour);
    MouseShow();
    AppState.helpTopic = screen.setUpHelpTopic;
    do {
        AppState.command = 0;
        if (screen.setUpTopicEachPoll) AppState.helpTopic = screen.setUpHelpTopic;
        ReadCommand(PanelRowPitch, screen.highestRow, true);
        if (screen.setUpTopicAfterPoll) AppState.helpTopic = screen.setUpTopicAfterPoll();
    } while (!EndsSetUp(screen));
    AppState.dampingOnly = false;
    MouseHide();
    DrawSelectedSlider(PlainSliderColour);
    MouseShow();
}

// After F6: what the runs drew is cleared, then the screen waits for the next command.
void WaitForGraph(const ScreenDescription& screen)
{
    screen.clearGraph();
    AppState.inputEvent = false;
    if (screen.graphWaitTopic != 0) AppState.helpTopic = screen.graphWaitTopic;
    do ReadCommand(PanelRowPitch, screen.highestRow, false);
    while (!EndsGraphWait(screen));
    if (screen.afterGraphWaitTopic != 0) AppState.helpTopic = screen.afterGraphWaitTopic;
}

// Runs and F6 with its wait, until F7, F9 or a leaving key.
void DispatchRuns(const ScreenDescription& screen)
{
    do {
        if (screen.runsInSteps) AppState.stepMode = true;
        if (IsRunKey(screen))
            screen.startRun(AppState.command);
        else if (screen.graphKey && IsCommand(ScanCode::F6))
            WaitForGraph(screen);
        if (screen.afterDispatch) screen.afterDispatch();
    } while (!EndsDispatch(screen));
}

}  // namespace

void EnterAsDefaultsKey()
{
    AppState.command = ScanCode::F7;
    AppState.extended = true;
}

bool IsRunKey(const ScreenDescription& screen)
{
    for (uint8_t key : screen.runKeys)
        if (key != 0 && IsCommand(key)) return true;
    return false;
}

bool EndsRun(const ScreenDescription& screen)
{
    return IsRunKey(screen) || (screen.graphKey && IsCommand(ScanCode::F6)) ||
           IsCommand(ScanCode::F7) || TakesChangeKey(screen) || IsLeavingCommand();
}

void RunDemonstration(const ScreenDescription& screen)
{
    SetPanelCoupling(screen.coupling);
    MouseMoveTo(0, 0);
    if (screen.enter) screen.enter();
    bool entering = true;
    do {
        if (screen.beforeSetUp) screen.beforeSetUp();
        if (entering || IsCommand(ScanCode::F7) ||
            (screen.changeKey == ChangeKey::Rebuilds && IsCommand(ScanCode::F9))) {
            if (screen.pointerHomeOnEveryBuild && !entering) MouseMoveTo(0, 0);
            // A new frame shows no graph: nothing of the last one stays published.
            ClearPublishedGraphs();
            BuildSectionScreen(screen);
        } else if (screen.changeKey == ChangeKey::Own && IsCommand(ScanCode::F9)) {
            screen.changeValues();
        }
        entering = false;
        SetUpParameters(screen);
        if (IsLeavingCommand()) return;
        if (screen.showRunArea) screen.showRunArea();
        DispatchRuns(screen);
    } while (!IsLeavingCommand());
}

void BeginFrames(const ScreenDescription& screen)
{
    const int16_t speed = AppState.mouseSpeed;
    if (screen.pointerPace == PointerPace::WholeRun) MouseSetRatio(speed, speed);
    ShowRunMode(StepsOrContinuous(AppState.stepMode));
}

void PollFrame(const ScreenDescription& screen)
{
    const int16_t speed = AppState.mouseSpeed;
    const bool pacedPolls = screen.pointerPace == PointerPace::FramePolls ||
                            screen.pointerPace == PointerPace::FramePollsKept;
    if (pacedPolls) MouseSetRatio(speed, speed);
    ReadCommand(PanelRowPitch, screen.highestRow, false);
    if (AppState.stepMode) {
        if (pacedPolls) MouseSetRatio(StillMouseRatio(speed), StillMouseRatio(speed));
        WaitForStep(screen.highestRow);
    }
    if (IsCommand(ScanCode::F5)) AppState.stepMode = true;
    if (IsCommand(ScanCode::F8)) AppState.stepMode = false;
    ShowRunMode(StepsOrContinuous(AppState.stepMode));
}

void EndFrames(const ScreenDescription& screen)
{
    const int16_t speed = AppState.mouseSpeed;
    EndModelTime();
    ShowRunMode(RunMode::None);
    if (screen.pointerPace == PointerPace::WholeRun ||
        screen.pointerPace == PointerPace::FramePolls)
        MouseSetRatio(StillMouseRatio(speed), StillMouseRatio(speed));
}
