// SPDX-License-Identifier: GPL-3.0-or-later
// The browser host and the entry of the WebAssembly build: the visual page drawn into the
// page's canvas, the page's keys, pointer and touches fed to the keyboard buffer and the
// mouse driver, and the program's waits turned into waits for the browser's animation
// frames (the program's code is compiled unchanged; its waits return to the browser
// through Asyncify).
//
// The page (web/index.html) owns the canvas and its event listeners; it hands every event
// to the functions exported at the end of this file, which queue it. Input is handed to
// the program only at keyboard polls, at most one key or one button change per poll, the
// same timing as the desktop and the headless hosts. A lesson the page hands in (a script
// of the headless host's language) gives the program its input instead, poll by poll as the
// headless host would, until it ends or the first key or click of the hand takes over.
//
// The page may start the program anew while it waits (to play a lesson from the start): it
// marks the old module halted, and the old program's waits then never return.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/data_export.h"
#include "platform/file_source.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/hosts/browser_keys.h"
#include "platform/hosts/drawing_mark.h"
#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/picture_fit.h"
#include "platform/hosts/script.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/mouse_driver.h"
#include "platform/program_entry.h"
#include "platform/state_dump.h"

// --- The page's side ----------------------------------------------------------------------
// (JavaScript: the C++ formatter would break its arrows)
// clang-format off

// The next animation frame (never, once the page has halted this module).
EM_ASYNC_JS(void, JsNextFrame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
    if (Module["halted"]) await new Promise(() => {});
});

// A pause of at least the given milliseconds (endless, once the page has halted this module);
// the page's timers count whole milliseconds and would cut off a fraction.
EM_ASYNC_JS(void, JsSleep, (double milliseconds), {
    await new Promise(resolve => setTimeout(resolve, Math.ceil(milliseconds)));
    if (Module["halted"]) await new Promise(() => {});
});

// Puts 640 x 350 RGBA pixels on the screen canvas.
EM_JS(void, JsPresent, (const uint8_t* rgba, int width, int height), {
    const canvas = Module["canvas"];
    if (!canvas) return;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    if (Module["onPresent"]) Module["onPresent"]();
});

// Draws the pointer's picture (RGBA, width x height) at (x, y) on the cursor canvas, or
// nothing when `visible` is 0.
EM_JS(void, JsCursor, (int visible, int x, int y, const uint8_t* rgba, int width, int height), {
    const canvas = Module["cursorCanvas"];
    if (!canvas) return;
    const context = canvas.getContext("2d");
    context.clearRect(0, 0, canvas.width, canvas.height);
    if (!visible) return;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    context.putImageData(new ImageData(pixels.slice(), width, height), x, y);
});

// Asks the page to enter or leave fullscreen.
EM_JS(void, JsToggleFullscreen, (), {
    if (Module["toggleFullscreen"]) Module["toggleFullscreen"]();
});

// Tells the page that the lesson has ended: after its last line, or taken over by the hand.
EM_JS(void, JsLessonEnded, (int takenOver), {
    if (Module["onLessonEnd"]) Module["onLessonEnd"](takenOver != 0);
});
// clang-format on

namespace {

// How long the program may run without giving the browser a frame to take in events.
constexpr double LongestBusyTime = 50.0;
// A frame slot may be taken this early (microseconds): animation frames and slots need not
// line up.
constexpr int64_t SlotTolerance = 4000;

// An input waiting for the next keyboard poll.
struct QueuedInput {
    enum Kind { Key, Position, Buttons } kind;
    MappedKey key{false, 0};
    int x = 0, y = 0;  // Position: screen pixel
    uint16_t buttons = 0;
};

// What was last put on the canvas.
struct PresentedPicture {
    bool valid = false;
    int page = 0;
    uint32_t generation = 0;
    uint8_t palette[16] = {};
};

// What was last put on the cursor canvas.
struct PresentedCursor {
    bool valid = false;
    bool shown = false;
    int x = 0, y = 0;
};

// The input side, fed by the page's events.
std::deque<QueuedInput> Queue;
KeyTranslator Translator;
uint16_t HandButtons = 0;  // the buttons as the hand holds them (queued)
char KeyText[128];         // the page writes a key's name and code here, both ending in 0

// The lesson: its text as the page wrote it, the first mistake of the last parse, the run.
std::string LessonText;
// The data export the page asked for last.
std::string DataExportText;
std::string LessonError;
ScriptRun Lesson;
bool LessonPlaying = false;

// Ends the lesson and tells the page.
void EndLesson(bool takenOver)
{
    LessonPlaying = false;
    Lesson = ScriptRun{};
    JsLessonEnded(takenOver ? 1 : 0);
}

// The lesson's part of one poll; false when no lesson plays (any more), so that the page's
// input goes in. While it plays the hand's pointer moves are left out; a key or a button
// change of the hand ends it and is then delivered.
bool LessonPoll()
{
    if (!LessonPlaying) return false;
    for (const QueuedInput& in : Queue) {
        if (in.kind != QueuedInput::Position) {
            EndLesson(true);
            return false;
        }
    }
    Queue.clear();
    if (!ScriptPoll(Lesson)) EndLesson(false);
    return true;
}

// The pointer's picture as RGBA, made once from the driver's shape.
std::vector<uint8_t> CursorPixels()
{
    std::vector<uint8_t> rgba(MouseCursorWidth * MouseCursorHeight * 4, 0);
    for (int row = 0; row < MouseCursorHeight; row++) {
        for (int col = 0; col < MouseCursorWidth; col++) {
            uint8_t cell = MouseCursorShape[row][col];
            if (cell == 0) continue;
            uint8_t* p = &rgba[(row * MouseCursorWidth + col) * 4];
            p[0] = p[1] = p[2] = cell == 2 ? 0xFF : 0x00;
            p[3] = 0xFF;
        }
    }
    return rgba;
}

// The page's clock, for the frame pacer.
class PagePacerClock : public PacerClock {
public:
    int64_t Now() override { return int64_t(emscripten_get_now() * 1000.0); }
};

class BrowserHost : public Host {
public:
    BrowserHost()
        : rgb(ScreenWidth * ScreenHeight * 3),
          rgba(ScreenWidth * ScreenHeight * 4),
          cursor(CursorPixels()),
          pacer(pacerClock, DefaultFramesPerSecond, SlotTolerance)
    {
        start = emscripten_get_now();
        lastYield = start;
    }

    void Poll() override { PollOnce(false); }

    void WaitForInput() override { PollOnce(true); }

    // A pause; the picture is presented when due, input waits for the next poll.
    void Delay(unsigned milliseconds) override
    {
        int64_t deadline = pacer.Now() + int64_t(milliseconds) * 1000;
        for (;;) {
            PresentIfDue();
            int64_t now = pacer.Now();
            if (now >= deadline) return;
            int64_t until = pacer.DelayWake(deadline, PictureChanged());
            JsSleep(double(until - now) / 1000.0);
            lastYield = emscripten_get_now();
        }
    }

    uint64_t Milliseconds() override { return uint64_t(emscripten_get_now() - start); }

    int FrameRate() override { return pacer.Fps(); }

    // The picture the canvas shows (640 x 350 RGB), or null before the first.
    const uint8_t* ShownPicture() const { return presented.valid ? rgb.data() : nullptr; }

    // A new visual page waits for its frame slot; it is shown at the next poll, when the
    // program has finished the frame (a palette cycled after the flip included). A page
    // flipped without a poll since the last flip is shown first.
    void VisualPageChanged(int) override
    {
        if (flipPending) {
            Present();
            Yield();
        }
        while (!pacer.PresentDue()) Yield();
        flipPending = true;
    }

private:
    std::vector<uint8_t> rgb, rgba, cursor;
    PagePacerClock pacerClock;
    FramePacer pacer;
    double start, lastYield;
    bool flipPending = false;
    PresentedPicture presented;
    PresentedCursor presentedCursor;
    DrawingMark lastPollMark;

    // One keyboard poll. When the program has drawn nothing since the last poll (or waits
    // for a key) and no input waits, the browser gets a frame first; so it does when the
    // program has kept it for too long.
    void PollOnce(bool waitFirst)
    {
        DrawingMark mark = CurrentDrawingMark();
        bool drew = !(mark == lastPollMark);
        if (Queue.empty() && (waitFirst || !drew)) {
            PresentIfDue();
            Yield();
            if (LessonPlaying) WaitForFrameSlot();
        } else if (emscripten_get_now() - lastYield > LongestBusyTime) {
            Yield();
        }
        if (!LessonPoll()) DeliverInput();
        // A lesson recorded at another frame rate plays at that rate.
        if (Lesson.frameRate != 0 && Lesson.frameRate != pacer.Fps()) pacer.SetFps(Lesson.frameRate);
        if (PresentIfDue()) Yield();
        PresentCursor();
        lastPollMark = CurrentDrawingMark();
    }

    // Gives the browser one animation frame: it shows what was presented and takes in events.
    void Yield()
    {
        JsNextFrame();
        lastYield = emscripten_get_now();
    }

    // Sleeps to the next frame slot of the presents' rhythm. A lesson's idle polls keep that
    // rhythm, as the desktop's did where it was recorded (the browser's animation frames may
    // come twice as often or more).
    // A timer may end a little early: the poll sleeps on until the slot, or the next poll
    // would be given the same slot again and a lesson would run fast.
    void WaitForFrameSlot()
    {
        const int64_t wake = pacer.IdleWake();
        for (int64_t now = pacer.Now(); now < wake; now = pacer.Now())
            JsSleep(static_cast<double>(wake - now) / 1000.0);
        lastYield = emscripten_get_now();
    }

    // Carries out queued inputs up to and including the first key or button change.
    void DeliverInput()
    {
        while (!Queue.empty()) {
            QueuedInput in = Queue.front();
            Queue.pop_front();
            switch (in.kind) {
                case QueuedInput::Position:
                    MouseDriverMoveAbsolute(in.x, in.y);
                    continue;
                case QueuedInput::Buttons:
                    MouseDriverSetButtons(in.buttons);
                    return;
                case QueuedInput::Key:
                    if (in.key.extended)
                        KeyboardPushExtended(in.key.code);
                    else
                        KeyboardPushCharacter(in.key.code);
                    return;
            }
        }
    }

    // Whether the canvas no longer shows the visual page as it stands.
    bool PictureChanged()
    {
        if (!GraphicsInitialised()) return false;
        int page = GetVisualPage();
        uint8_t palette[16];
        GetPalette(palette);
        return !presented.valid || presented.page != page ||
               presented.generation != PageGeneration(page) ||
               std::memcmp(presented.palette, palette, sizeof palette) != 0;
    }

    // Presents the visual page when it changed and its frame slot has come.
    bool PresentIfDue()
    {
        if (!PictureChanged() || !pacer.PresentDue()) return false;
        Present();
        return true;
    }

    void Present()
    {
        if (!GraphicsInitialised()) return;
        RenderVisualPage(rgb.data());
        for (int i = 0; i < ScreenWidth * ScreenHeight; i++) {
            rgba[i * 4] = rgb[i * 3];
            rgba[i * 4 + 1] = rgb[i * 3 + 1];
            rgba[i * 4 + 2] = rgb[i * 3 + 2];
            rgba[i * 4 + 3] = 0xFF;
        }
        JsPresent(rgba.data(), ScreenWidth, ScreenHeight);
        flipPending = false;
        presented.valid = true;
        presented.page = GetVisualPage();
        presented.generation = PageGeneration(presented.page);
        GetPalette(presented.palette);
        pacer.Presented();
        PresentCursor();
    }

    // The pointer goes on a canvas of its own over the screen, so that the screen canvas
    // always holds exactly the visual page.
    void PresentCursor()
    {
        MouseDriverState s = MouseDriverSnapshot();
        bool shown = GraphicsInitialised() && MouseCursorVisible() && s.page == GetVisualPage();
        if (presentedCursor.valid && presentedCursor.shown == shown &&
            (!shown || (presentedCursor.x == s.x && presentedCursor.y == s.y)))
            return;
        JsCursor(shown, s.x, s.y, cursor.data(), MouseCursorWidth, MouseCursorHeight);
        presentedCursor = {true, shown, s.x, s.y};
    }
};

// The host the program runs under, for the page's questions.
BrowserHost* PageHost = nullptr;

}  // namespace

// --- Entry and the page's events ------------------------------------------------------------

extern "C" {

// Where the page writes a key's name and code before calling KmityKeyDown, and how many
// bytes it may write there.
EMSCRIPTEN_KEEPALIVE char* KmityKeyText() { return KeyText; }
EMSCRIPTEN_KEEPALIVE int KmityKeyTextSize() { return int(sizeof KeyText); }

// A key press of the page (name and code in KmityKeyText, modifier bits, auto-repeat).
// Returns bit 0 when the browser's own action must be suppressed.
EMSCRIPTEN_KEEPALIVE int KmityKeyDown(unsigned modifiers, int repeat)
{
    KeyText[sizeof KeyText - 1] = '\0';
    const char* key = KeyText;
    const char* code = key + std::strlen(key) + 1;
    if (code >= KeyText + sizeof KeyText) code = KeyText + sizeof KeyText - 1;
    BrowserKeyResult result = TranslateBrowserKey(Translator, key, code, modifiers, repeat != 0);
    if (result.hostAction == HostKey::ToggleFullscreen) JsToggleFullscreen();
    for (const MappedKey& k : result.keys) Queue.push_back({QueuedInput::Key, k});
    return result.suppressDefault ? 1 : 0;
}

// The pointer over the screen canvas: (x, y) in the canvas's displayed size
// (width x height), and the buttons held (bit 0 left, bit 1 right).
EMSCRIPTEN_KEEPALIVE void KmityPointer(double x, double y, double width, double height, int buttons)
{
    if (!(width > 0) || !(height > 0) || !std::isfinite(x) || !std::isfinite(y)) return;
    // Clamped before the conversion: a captured pointer may be far outside the canvas.
    int sx = int(std::clamp(x * ScreenWidth / width, 0.0, ScreenWidth - 1.0));
    int sy = int(std::clamp(y * ScreenHeight / height, 0.0, ScreenHeight - 1.0));
    Queue.push_back({QueuedInput::Position, {}, sx, sy});
    uint16_t now = uint16_t(buttons & 3);
    if (now == HandButtons) return;
    HandButtons = now;
    Queue.push_back({QueuedInput::Buttons, {}, 0, 0, now});
}

// Room for a lesson's text of `size` bytes (UTF-8), which the page writes there.
EMSCRIPTEN_KEEPALIVE char* KmityLessonText(int size)
{
    LessonText.assign(size_t(std::max(size, 0)), '\0');
    return LessonText.data();
}

// Parses the lesson's text: 0 when it is a script, else the line of its first mistake (see
// KmityLessonError), and nothing changes. With `play` a script is played from the next poll.
EMSCRIPTEN_KEEPALIVE int KmityLesson(int play)
{
    ScriptParseResult parsed = ParseScript(LessonText);
    LessonError = parsed.error;
    if (!parsed.ok) return parsed.errorLine;
    if (play) {
        Lesson = ScriptRun{};
        Lesson.commands = std::move(parsed.commands);
        LessonPlaying = true;
    }
    return 0;
}

// What the first mistake of the last lesson parsed is.
EMSCRIPTEN_KEEPALIVE const char* KmityLessonError() { return LessonError.c_str(); }

// The program's state dump as JSON text (the page names a saved picture after the screen).
EMSCRIPTEN_KEEPALIVE const char* KmityStateDump()
{
    static std::string text;
    text = BuildStateDump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}

// The picture the canvas shows as the desktop's F12 writes it, ShotWidth x ShotHeight RGB
// at 4:3 with whole rows (the page saves it), or null before the first picture.
EMSCRIPTEN_KEEPALIVE const uint8_t* KmityPicture()
{
    const uint8_t* shown = PageHost ? PageHost->ShownPicture() : nullptr;
    if (!shown) return nullptr;
    static std::vector<uint8_t> picture(size_t(ShotWidth) * ShotHeight * 3);
    ScalePicture(shown, ShotWidth, ShotHeight, picture.data());
    return picture.data();
}

// The data export as the program builds it (the page downloads it as a CSV file): its bytes,
// KmityDataExportSize of them, or null when the screen has nothing to export. The page takes
// the bytes as they are, so that the byte-order mark stays.
EMSCRIPTEN_KEEPALIVE const char* KmityDataExport()
{
    return BuildDataExport(DataExportText) ? DataExportText.data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE size_t KmityDataExportSize() { return DataExportText.size(); }

// The page lost the keyboard and pointer: buttons held are let go.
EMSCRIPTEN_KEEPALIVE void KmityBlur()
{
    if (HandButtons == 0) return;
    HandButtons = 0;
    Queue.push_back({QueuedInput::Buttons, {}, 0, 0, 0});
}

}  // extern "C"

// The program under the browser host; its result is the exit code the page is told. The
// page names the language as the arguments "--lang CODE" (from its address or the browser's
// languages); without them the program speaks Slovak.
int main(int argc, char** argv)
{
    Language language = Language::Slovak;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--lang") == 0) LanguageFromCode(argv[i + 1], language);
    SetLanguage(language);
    static BrowserHost host;
    PageHost = &host;
    // The data files, fetched with the page, stand in the module's own file system.
    static DiskFileSource files;
    SetFileSource(&files);
    SetHost(&host);
    int exitCode = 0;
    try {
        exitCode = ProgramMain();
    } catch (const HostClosed&) {
        exitCode = 0;
    }
    SetHost(nullptr);
    // main has come back from its waits through Asyncify, past the runtime's own exit: end
    // the runtime here, so that the page learns of the end.
    emscripten_force_exit(exitCode);
    return exitCode;
}
