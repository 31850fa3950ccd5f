// Fuzz target: a help file. The input is "help.hlp"; its index is loaded, then every topic
// is shown in the help window and paged through to its last page, links are selected by
// keys and by a click and followed, the way back and the help on the window are taken, and
// finally the real window is opened and closed once over the screen.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "help/help_codes.h"
#include "help/help_dialog.h"
#include "help/help_index.h"
#include "help/help_page.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {

constexpr int16_t Left = 120, Top = 70, Width = 400, Height = 200;
constexpr int Colour = 9;
constexpr uint8_t CloseKey = 27, PageUpKey = 73, PageDownKey = 81;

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

// The window's loop of pages and navigation for one topic, without the opening animation.
void BrowseTopic(FuzzHost& host, int16_t topic, bool navigate)
{
    HelpDialogState& d = HelpDialog;
    d.left = Left;
    d.top = Top;
    d.width = Width;
    d.height = Height;
    d.colour = Colour;
    SetViewPort(Left, Top, Left + Width, Top + Height, true);
    d.shown = HelpPageState{};
    d.shown.lineHeight = 8;
    d.level = 1;
    d.helpOnHelp = false;
    d.selectedLink = 0;
    d.shown.topic = topic;
    d.shown.page = 1;
    d.shown.pageStarts[1] = HelpTopicEntry(topic).start;
    host.inputs = TopicSteps(navigate);
    host.next = 0;
    try {
        uint8_t key;
        do {
            RenderHelpPage(d.shown, Width, Height, Colour);
            const uint8_t lastByte = d.shown.lastByte;
            key = WaitHelpInput();
            if (lastByte == HelpEndMark && key != PageUpKey && key != PageDownKey) break;
        } while (key != CloseKey);
    } catch (const HostClosed&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpGraphics();
    FuzzPutFile("help.hlp", data, size);
    FuzzHost host;
    host.beforeStep = PlaceLinkClick;
    SetHost(&host);
    try {
        LoadHelpIndex();
        // Every page of every topic; the navigation on a few topics only, which keeps the
        // fuzzer fast on large files.
        for (int16_t topic = 1; topic <= HelpIndex.count; ++topic) {
            const bool navigate = topic <= 3 || topic == HelpIndex.count ||
                                  topic == HelpOnHelpTopic || topic == MouseSpeedTopic;
            BrowseTopic(host, topic, navigate);
        }
        // The whole window on the mouse-speed topic: closed after a few steps, and once more
        // left open when the input ends.
        for (bool close : {true, false}) {
            host.inputs = {Key(ScanCode::Right), Char(EnterKey), Key(ScanCode::PgDn)};
            if (close) host.inputs.push_back(Char(EscKey));
            host.next = 0;
            int16_t topic = MouseSpeedTopic;
            try {
                ShowHelpDialog(Left, Top, Width, Height, Colour, 0, topic);
            } catch (const HostClosed&) {
            }
            // However it ended, the window has given back its memory.
            if (FuzzBlocksHeld() != 0) __builtin_trap();
        }
    } catch (const FuzzRunTimeError&) {
        // The specified end of a damaged file: the run-time error report.
    }
    FuzzResetFiles();
    HelpFile = DataFile{};
    SetHost(nullptr);
    KeyboardClear();
    MouseDriverRestart();
    return 0;
}
