// SPDX-License-Identifier: GPL-3.0-or-later
// The modal help window: it saves the screen under it, draws its frame and buttons, shows the
// pages of help topics and follows their links, keeps the history of followed links and the
// place left for the help on the window, and puts the screen back when it closes.
#include "help/help_dialog.h"

#include "core/app_state.h"
#include "core/mouse.h"
#include "core/texts.h"
#include "help/help_codes.h"
#include "help/help_index.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"


namespace {

// Command bytes of the window (keys, buttons and regions give the same bytes).
constexpr uint8_t NoKey = 31, CloseKey = 27, FollowKey = 13, HelpKey = 59, PageUpKey = 73,
                  PageDownKey = 81, PreviousLinkKey = 75, NextLinkKey = 77, BackKey = 104;

// Colours of the frame and the buttons.
constexpr int FrameColour = 13, LineColour = 15, MarkColour = 12, ButtonColour = 10,
              SelectedTextColour = 9, LinkTextColour = 10;

// The place shown now, to be kept in the history or for the help on the window.
HelpPlace CurrentPlace()
{
    HelpPlace place;
    for (int i = 0; i <= MaxHelpPages; ++i) place.pageStarts[i] = HelpDialog.shown.pageStarts[i];
    place.page = HelpDialog.shown.page;
    place.topic = HelpDialog.shown.topic;
    return place;
}

// Goes back to a place kept earlier.
void ReturnTo(const HelpPlace& place)
{
    for (int i = 0; i <= MaxHelpPages; ++i) HelpDialog.shown.pageStarts[i] = place.pageStarts[i];
    HelpDialog.shown.page = place.page;
    HelpDialog.shown.topic = place.topic;
}

// Shows page 1 of topic `topic`.
void OpenTopic(int16_t topic)
{
    HelpDialog.shown.topic = topic;
    HelpDialog.shown.page = 1;
    HelpDialog.shown.pageStarts[1] = HelpTopicEntry(topic).start;
}

// The first topic whose title is `target`, or 0 when none is.
int16_t FindTopic(const std::string& target)
{
    for (int16_t i = 1; i <= HelpIndex.count; ++i) {
        if (HelpIndex.topics[i].title == target) return i;
    }
    return 0;
}

// Is (rx, ry) strictly inside the box x1 < rx < x2, y1 < ry < y2?
bool Inside(int rx, int ry, int x1, int x2, int y1, int y2)
{
    return x1 < rx && rx < x2 && y1 < ry && ry < y2;
}

// The command byte of the button or box under the pointer, or NoKey.
uint8_t RegionKey(int rx, int ry)
{
    const int w = HelpDialog.width, h = HelpDialog.height, half = w / 2;
    uint8_t key = NoKey;
    if (Inside(rx, ry, 20, 45, 1, 12)) key = CloseKey;
    if (Inside(rx, ry, half - 18, half + 4, h - 23, h - 13)) key = FollowKey;
    if (Inside(rx, ry, half + 38, half + 90, h - 23, h - 13)) key = CloseKey;
    if (Inside(rx, ry, half - 90, half - 54, h - 23, h - 13)) key = HelpKey;
    if (Inside(rx, ry, w - 50, w - 16, 1, 11)) key = PageUpKey;
    if (Inside(rx, ry, w - 50, w - 16, h - 11, h - 1)) key = PageDownKey;
    return key;
}

// One look at the mouse: a link under the pointer is selected (with a pause of a second), and
// a button or box under it gives its command byte. Only the left button alone counts.
uint8_t ReadMouseCommand()
{
    int16_t x, y;
    uint16_t buttons;
    MouseRead(x, y, buttons);
    if (buttons != MouseLeftButton) return NoKey;
    const int rx = x - HelpDialog.left, ry = y - HelpDialog.top;
    const HelpPageState& shown = HelpDialog.shown;
    for (int16_t k = 1; k <= shown.linkCount && k <= MaxHelpLinks; ++k) {
        const HelpLink& link = shown.links[k];
        if (link.x <= rx && rx <= link.x + link.width && link.y - 10 <= ry && ry <= link.y) {
            HighlightLink(k, HelpDialog.selectedLink, HelpDialog.colour);
            Delay(1000);
            HelpDialog.selectedLink = k;
            break;
        }
    }
    return RegionKey(rx, ry);
}

// Draws the frame, the corner boxes and the buttons of the window.
void DrawWindow(int16_t w, int16_t h, int colour)
{
    const int half = w / 2;
    for (int i = 0; i <= half; ++i) {
        SetColor(FrameColour);
        Rectangle(half - i - 1, h / 2 - i / 2 - 1, half + i + 1, h / 2 + i / 2 + 1);
        SetColor(colour);
        Rectangle(half - i, h / 2 - i / 2, half + i, h / 2 + i / 2);
    }

    SetColor(FrameColour);
    Rectangle(0, 0, w, h);
    SetColor(LineColour);
    SetTextJustify(CenterText, CenterText);
    Rectangle(5, 4, w - 5, h - 4);
    Rectangle(8, 6, w - 8, h - 6);

    SetFillStyle(SolidFill, colour);
    Bar(16, 2, 48, 10);
    OutTextXY(31, 6, "\xCD[ ]");
    Bar(w - 50, 2, w - 16, 10);
    OutTextXY(w - 33, 6, "PgUp");
    Bar(w - 50, h - 10, w - 16, h - 2);
    OutTextXY(w - 33, h - 6, "PgDn");
    SetFillStyle(SolidFill, MarkColour);
    Bar(33, 3, 38, 7);

    SetFillStyle(SolidFill, ButtonColour);
    Bar(half - 90, h - 23, half - 54, h - 13);
    Bar(half - 18, h - 23, half + 4, h - 13);
    Bar(half + 38, h - 23, half + 90, h - 13);
    SetColor(LineColour);
    OutTextXY(half, h - 17, Text(TextId::HelpButtons));
}

// Draws link `k` of the page shown on a bar of `barColour`, its target in `textColour`.
void DrawLink(int16_t k, int barColour, int textColour)
{
    if (k < 1 || k > MaxHelpLinks) return;
    const HelpLink& link = HelpDialog.shown.links[k];
    SetFillStyle(SolidFill, barColour);
    Bar(link.x - 1, link.y - 9, link.x + link.width, link.y);
    SetColor(textColour);
    OutTextXY(link.x, link.y, link.target);
}

}  // namespace

// Shows link `newLink` as selected and link `oldLink` (when above 0) as not selected.
void HighlightLink(int16_t newLink, int16_t oldLink, int colour)
{
    MouseHide();
    if (oldLink > 0) DrawLink(oldLink, colour, LinkTextColour);
    DrawLink(newLink, ButtonColour, SelectedTextColour);
    SetFillStyle(SolidFill, colour);
    SetColor(LineColour);
    MouseShow();
}

// Waits for one navigation step of the open window and applies it.
uint8_t WaitHelpInput()
{
    HelpDialogState& d = HelpDialog;
    HelpPageState& shown = d.shown;
    d.selectedLink = 0;
    MouseShow();
    uint8_t key;
    do {
        key = NoKey;
        if (KeyPressed()) {
            key = ReadKey();
            if (key == 0) key = ReadKey();
        } else {
            key = ReadMouseCommand();
        }

        switch (key) {
            case HelpKey:
                if (!d.helpOnHelp) {
                    d.helpOnHelpPlace = CurrentPlace();
                    d.helpOnHelp = true;
                    OpenTopic(HelpOnHelpTopic);
                } else {
                    key = NoKey;
                }
                break;
            case PageUpKey:
                if (shown.page > 1) {
                    --shown.page;
                    shown.lineHeight = 12;
                } else {
                    key = NoKey;
                }
                break;
            case NextLinkKey:
                if (shown.linkCount > 0) {
                    if (d.selectedLink < shown.linkCount) {
                        HighlightLink(d.selectedLink + 1, d.selectedLink, d.colour);
                        ++d.selectedLink;
                    } else {
                        HighlightLink(1, shown.linkCount, d.colour);
                        d.selectedLink = 1;
                    }
                }
                break;
            case PreviousLinkKey:
                if (shown.linkCount > 0) {
                    if (d.selectedLink > 1) {
                        HighlightLink(d.selectedLink - 1, d.selectedLink, d.colour);
                        --d.selectedLink;
                    } else {
                        HighlightLink(shown.linkCount, 1, d.colour);
                        d.selectedLink = shown.linkCount;
                    }
                }
                break;
            case FollowKey: {
                const int16_t target =
                    d.selectedLink > 0 ? FindTopic(shown.links[d.selectedLink].target) : 0;
                if (target == 0) {
                    key = NoKey;  // nothing selected, or a link to no topic
                    break;
                }
                // A choice of the speed chooser holds from here on, however the chooser was
                // reached (F5 in the main menu, or a link in the help).
                if (shown.topic == MouseSpeedTopic && target >= FirstSpeedTopic &&
                    target <= LastSpeedTopic) {
                    AppState.mouseSpeed = MouseSpeedOfTopic(target);
                    MouseSetRatio(AppState.mouseSpeed, AppState.mouseSpeed);
                }
                // A full history keeps its entries; the newest step is then not recorded.
                if (d.level <= MaxHelpHistory) {
                    d.history[d.level] = CurrentPlace();
                    ++d.level;
                }
                OpenTopic(target);
                key = PageDownKey;
                break;
            }
            case PageDownKey:
                if (shown.lastByte == HelpTitleMark || shown.lastByte == HelpEndMark ||
                    shown.page >= MaxHelpPages) {
                    key = NoKey;  // the topic ends on this page, or it has no room for more
                } else {
                    ++shown.page;
                }
                break;
            case CloseKey:
                if (d.helpOnHelp) {
                    ReturnTo(d.helpOnHelpPlace);
                    d.helpOnHelp = false;
                    key = PageDownKey;
                }
                break;
            case BackKey:
                if (d.level > 1) {
                    --d.level;
                    ReturnTo(d.history[d.level]);
                    key = PageDownKey;
                }
                break;
            default:
                break;
        }
    } while (key != CloseKey && key != PageDownKey && key != PageUpKey && key != HelpKey);
    return key;
}

// Opens the window over the screen and shows the first page of `topic` at the first step.
void OpenHelpDialog(int16_t left, int16_t top, int16_t w, int16_t h, int colour, int16_t page,
                    int16_t topic)
{
    SetActivePage(page);
    SetVisualPage(page);
    MouseHide();
    MouseSetPage(page);
    MouseMoveTo(left, top);
    MouseSetWindow(left, static_cast<int16_t>(left + w - 4), top,
                   static_cast<int16_t>(top + h - 4));

    HelpDialogState& d = HelpDialog;
    d.savedColour = GetColor();
    d.savedFill = GetFillSettings();
    SetColor(colour);
    SetViewPort(left, top, left + w, top + h, true);

    d.underSize = ImageSize(0, 0, w, h);
    d.under = AllocateBlock(d.underSize, "help window");
    GetImage(0, 0, w, h, d.under);

    d.left = left;
    d.top = top;
    d.width = w;
    d.height = h;
    d.colour = colour;
    DrawWindow(w, h, colour);

    SetFillStyle(SolidFill, colour);
    StartHelpTopic(topic);
}

// Page 1 of the topic, nothing selected, the history and the help on the window left behind.
void StartHelpTopic(int16_t topic)
{
    HelpDialogState& d = HelpDialog;
    d.shown = HelpPageState{};
    d.shown.lineHeight = 8;
    d.level = 1;
    d.helpOnHelp = false;
    d.selectedLink = 0;
    OpenTopic(topic);
}

// Draws the page, then waits for the step that leaves it.
bool HelpDialogStep()
{
    HelpDialogState& d = HelpDialog;
    RenderHelpPage(d.shown, d.width, d.height, d.colour);
    return WaitHelpInput() != CloseKey;
}

// Steps until the window is to close.
void RunHelpDialog()
{
    while (HelpDialogStep()) {
    }
}

// Puts the screen back as it was under the window.
int16_t CloseHelpDialog()
{
    HelpDialogState& d = HelpDialog;
    MouseHide();
    PutImage(0, 0, d.under, d.underSize);
    MouseSetStandardWindow();
    ReleaseBlock(d.under);
    d.under = nullptr;
    MouseShow();
    SetColor(d.savedColour);
    SetFillStyle(d.savedFill.pattern, d.savedFill.color);
    SetTextJustify(LeftText, CenterText);
    return d.shown.topic;
}

// Frees the saved screen area of a window that is left open.
void AbandonHelpDialog()
{
    if (HelpDialog.under == nullptr) return;
    ReleaseBlock(HelpDialog.under);
    HelpDialog.under = nullptr;
}

// Opens the help window, runs it until the user closes it and puts the screen back.
void ShowHelpDialog(int16_t left, int16_t top, int16_t w, int16_t h, int colour, int16_t page,
                    int16_t& topic)
{
    // The instruments' marks over the picture would show through the window: they are hidden
    // while it is open.
    const bool overlaid = OverlayShown();
    ShowOverlay(false);
    OpenHelpDialog(left, top, w, h, colour, page, topic);
    try {
        RunHelpDialog();
    } catch (...) {
        // The run ends while the window is open: the saved screen is given back on the way out.
        AbandonHelpDialog();
        ShowOverlay(overlaid);
        throw;
    }
    topic = CloseHelpDialog();
    ShowOverlay(overlaid);
}
