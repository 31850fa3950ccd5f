// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a help file. The input is "help.hlp"; its index is loaded, then the help window
// is opened and every topic is shown in it and paged through to its last page, links are
// selected by keys and by a click and followed, the way back and the help on the window are
// taken, and the window is closed; finally it is shown once more on the mouse-speed topic and
// left open when the input ends.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "help/help_codes.h"
#include "help/help_dialog.h"
#include "help/help_index.h"
#include "help/help_page.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {

constexpr int16_t Left = 120, Top = 70, Width = 400, Height = 200;
constexpr int Colour = 9;

FuzzInput Key(uint8_t scan) { return {FuzzInput::Extended, scan}; }
FuzzInput Char(uint8_t code) { return {FuzzInput::Character, code}; }

// The steps shown to a topic: all its pages and Esc; with `navigate`, before Esc also back
// one page, links followed by keys and by a click, the way back and the help on the window.
std::vector<FuzzInput> TopicSteps(bool navigate)
{
    std::vector<FuzzInput> steps;
    for (int i = 0; i < MaxHelpPages + 1; ++i) steps.push_back(Key(ScanCode::PgDn));
    if (!navigate) {
        steps.push_back(Char(EscKey));
        return steps;
    }
    steps.push_back(Key(ScanCode::PgUp));
    steps.push_back(Key(ScanCode::PgDn));
    for (uint8_t scan :
         {ScanCode::Right, uint8_t{0}, ScanCode::PgDn, ScanCode::Right, ScanCode::Right, uint8_t{0},
          ScanCode::Left, ScanCode::Left, uint8_t{0}, ScanCode::AltF1}) {
        steps.push_back(scan == 0 ? Char(EnterKey) : Key(scan));
    }
    // A click on the first link of the page (placed when the step is handed out), then OK.
    steps.push_back({FuzzInput::MouseAt, 1});
    steps.push_back({FuzzInput::MouseUp});
    steps.push_back({FuzzInput::MouseAt, 0, Left + Width / 2 - 5, Top + Height - 18});
    steps.push_back({FuzzInput::MouseUp});
    for (uint8_t scan : {ScanCode::AltF1, ScanCode::AltF1, ScanCode::F1, ScanCode::PgDn})
        steps.push_back(Key(scan));
    steps.push_back(Char(EscKey));
    steps.push_back(Char('Q'));
    steps.push_back(Char(EscKey));
    return steps;
}

// A click marked with code 1 lands on the first link of the page shown.
void PlaceLinkClick(FuzzHost& host)
{
    if (host.next >= host.inputs.size()) return;
    FuzzInput& step = host.inputs[host.next];
    if (step.kind != FuzzInput::MouseAt || step.code != 1) return;
    const HelpLink& link = HelpDialog.shown.links[1];
    step.x = Left + link.x + link.width / 2;
    step.y = Top + link.y - 4;
}

// One topic in the open window, browsed with the steps of TopicSteps until the window is to
// close or the steps run out.
void BrowseTopic(FuzzHost& host, int16_t topic, bool navigate)
{
    StartHelpTopic(topic);
    host.inputs = TopicSteps(navigate);
    host.next = 0;
    try {
        RunHelpDialog();
    } catch (const HostClosed&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzStartInput();
    FuzzRegisterBuiltInFonts();
    FuzzFiles().Put("help.hlp", data, size);
    FuzzHost host;
    host.beforeStep = PlaceLinkClick;
    SetHost(&host);
    try {
        LoadHelpIndex();
        // Every page of every topic in one window, opened once; the navigation on a few topics
        // only, which keeps the fuzzer fast on large files.
        OpenHelpDialog(Left, Top, Width, Height, Colour, 0, 1);
        for (int16_t topic = 1; topic <= HelpIndex.count; ++topic) {
            const bool navigate = topic <= 3 || topic == HelpIndex.count ||
                                  topic == HelpOnHelpTopic || topic == MouseSpeedTopic;
            BrowseTopic(host, topic, navigate);
        }
        CloseHelpDialog();
        if (BlocksHeld() != 0) __builtin_trap();
        // The whole window once more on the mouse-speed topic, left open when the input ends:
        // it gives back its memory on the way out.
        host.inputs = {Key(ScanCode::Right), Char(EnterKey), Key(ScanCode::PgDn)};
        host.next = 0;
        int16_t topic = MouseSpeedTopic;
        try {
            ShowHelpDialog(Left, Top, Width, Height, Colour, 0, topic);
        } catch (const HostClosed&) {
        }
        if (BlocksHeld() != 0) __builtin_trap();
    } catch (const FuzzRunTimeError&) {
        // A damaged help file ends the program with its run-time error report.
    }
    FuzzEndInput();
    return 0;
}
