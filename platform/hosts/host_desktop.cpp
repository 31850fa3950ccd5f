// The desktop host: an SDL2 window that shows the visual page at 4:3 with crisp pixels,
// paces page changes to a steady frame rate, sleeps while the program only polls, and
// turns the keyboard and mouse into the keyboard buffer and the mouse driver's motion.
//
// Input is taken in whenever the host runs and handed to the program at keyboard polls
// through the input queue, with the timing of the headless host's scripts.
#include "platform/hosts/host_desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics.h"
#include "platform/hosts/desktop_input.h"
#include "platform/hosts/desktop_x11.h"
#include "platform/hosts/drawing_mark.h"
#include "platform/hosts/frame_pacer.h"
#include "platform/hosts/input_recorder.h"
#include "platform/hosts/key_mapping.h"
#include "platform/hosts/lesson.h"
#include "platform/hosts/picture_fit.h"
#include "platform/hosts/pictures_folder.h"
#include "platform/hosts/screen_message.h"
#include "platform/mouse_driver.h"
#include "platform/png_shot.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* WindowTitle = "Kmity a vlny";
constexpr auto NoticeTime = std::chrono::seconds(2);
constexpr auto KeysHintTime = std::chrono::seconds(6);

// The window's messages.
constexpr const char* KeysHint =
    "Klávesy okna: F11 alebo Alt-Enter celá obrazovka, F12 uloží obrázok,\n"
    "Ctrl-F11 a Ctrl-F12 menej a viac snímok za sekundu";
constexpr const char* CaptureHint = "\nKliknutie do okna zachytí myš, Ctrl-F10 ju uvoľní.";
constexpr const char* FullscreenOnMessage = "Celá obrazovka (F11 alebo Alt-Enter vráti okno)";
constexpr const char* FullscreenOffMessage = "Okno (F11 alebo Alt-Enter celá obrazovka)";
constexpr const char* CapturedMessage = "Myš je zachytená, Ctrl-F10 ju uvoľní";
constexpr const char* ReleasedMessage = "Myš je uvoľnená, kliknutím do okna ju znova zachytíte";
constexpr const char* NoCaptureMessage = "Myš sa nedá zachytiť: kurzor stojí tam, kam ukazuje myš";
constexpr const char* ShotMessage = "Obrázok uložený: ";
constexpr const char* ShotFailedMessage = "Obrázok sa nepodarilo uložiť";
constexpr const char* FpsMessage = " snímok za sekundu";
constexpr const char* LessonHint =
    "\nHrá sa lekcia: prvý kláves alebo kliknutie vám program odovzdá.";
constexpr const char* LessonTakenMessage = "Lekciu ste prevzali: program ovládate vy";
constexpr const char* LessonEndedMessage = "Lekcia sa skončila: program ovládate vy";
constexpr const char* NoDisplayMessage =
    "kmity: no display was found to open the window on (DISPLAY and WAYLAND_DISPLAY are\n"
    "not set, or the display does not answer).\n"
    "Without a display, run it headless: kmity --headless --script FILE (see --help).\n";

// What was last put on the screen, to know when the picture must be presented again.
struct PresentedPicture {
    bool valid = false;
    bool graphics = false;
    int page = 0;
    uint32_t generation = 0;
    uint8_t palette[16] = {};
    bool cursorShown = false;
    int cursorX = 0, cursorY = 0;
};

// The first free name kmity-NNN.png in `dir`.
std::string FreeShotName(const std::filesystem::path& dir)
{
    for (int n = 1; n < 10000; n++) {
        char name[32];
        std::snprintf(name, sizeof name, "kmity-%03d.png", n);
        std::filesystem::path p = dir / name;
        std::error_code ec;
        if (!std::filesystem::exists(p, ec)) return p.string();
    }
    return (dir / "kmity.png").string();
}

// Calls the current host when the graphics layer changes the visual page.
void VisualPageHook(int page) { CurrentHost().VisualPageChanged(page); }

// The machine's steady clock, for the frame pacer.
class SteadyPacerClock : public PacerClock {
public:
    int64_t Now() override
    {
        auto sinceEpoch = Clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    }
};

// A moment of the pacer's clock as a time of the steady clock.
Clock::time_point SteadyTime(int64_t microseconds)
{
    return Clock::time_point(std::chrono::microseconds(microseconds));
}

class DesktopHost : public Host {
public:
    DesktopHost(const HostOptions& options, Lesson lessonToPlay, SDL_Window* sdlWindow,
                SDL_Renderer* sdlRenderer, SDL_Texture* sdlTexture)
        : lesson(std::move(lessonToPlay)),
          window(sdlWindow),
          renderer(sdlRenderer),
          texture(sdlTexture),
          rgb(ScreenWidth * ScreenHeight * 3),
          mouseAbsolute(options.mouseAbsolute),
          start(Clock::now()),
          pacer(DesktopFramePacer(options, pacerClock))
    {
        // Named from where the program was started, whatever directory it moves to later.
        if (!options.shotDir.empty()) shotDir = std::filesystem::absolute(options.shotDir);
        SDL_StartTextInput();
        if (mouseAbsolute) SDL_ShowCursor(SDL_DISABLE);
        ShowNotice(std::string(KeysHint) + (mouseAbsolute ? "" : CaptureHint) +
                       (this->lesson.playing ? LessonHint : ""),
                   KeysHintTime);
        if (options.fullscreen) SetFullscreen(true);
    }

    ~DesktopHost() override
    {
        RecorderFinish(closed);
        TolerateLateWakeupErrors();
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // One keyboard poll: events in, at most one key or button change out, the picture out
    // when due. When the program has drawn nothing since the last poll, sleep until the next
    // frame slot first.
    void Poll() override { PollOnce(false); }

    // The program waits for a key: sleep until the next frame slot, then poll.
    void WaitForInput() override { PollOnce(true); }

    // A pause; the window stays alive, input waits for the next poll.
    void Delay(unsigned milliseconds) override
    {
        int64_t deadline = pacer.Now() + int64_t(milliseconds) * 1000;
        for (;;) {
            TakeEvents();
            ThrowIfClosed();
            PresentIfDue();
            ExpireNotice();
            if (pacer.Now() >= deadline) return;
            WaitForEventUntil(std::min(pacer.DelayWake(deadline, PictureChanged()), NoticeWake()));
        }
    }

    // Real milliseconds since the host started.
    uint64_t Milliseconds() override
    {
        return uint64_t(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }

    // A new visual page waits for the next frame slot; it is shown at the program's next
    // poll or pause, which comes right after. Showing it at once would catch the program
    // between the page change and putting the cursor back on, and the frame would lack it.
    void VisualPageChanged(int) override
    {
        int64_t frameTime = pacer.NextFrameTime();
        if (pacer.Now() < frameTime) std::this_thread::sleep_until(SteadyTime(frameTime));
        TakeEvents();
    }

private:
    Lesson lesson;
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::vector<uint8_t> rgb;
    bool mouseAbsolute;
    Clock::time_point start;
    std::filesystem::path shotDir;  // given on the command line, else empty
    SteadyPacerClock pacerClock;
    FramePacer pacer;

    KeyTranslator translator;
    uint16_t handButtons = 0;   // the buttons as the hand holds them (queued)
    bool pointerKnown = false;  // where the pointer stood while a lesson played
    int pointerX = 0, pointerY = 0;
    bool captured = false;
    bool closed = false;
    bool exposed = false;        // the window needs its picture again (resized, uncovered)
    bool ownFullscreen = false;  // the host has laid the window over the display itself
    SDL_Rect windowed{};         // where the window stood before that

    PresentedPicture presented;
    DrawingMark lastPollMark;
    std::vector<std::string> notice;  // the message on the screen, in lines
    Clock::time_point noticeEnd;

    // A closed window ends the program at its next wait.
    void ThrowIfClosed()
    {
        if (closed) throw HostClosed{};
    }

    // The keyboard poll itself; `waitFirst` sleeps even when the program has drawn.
    void PollOnce(bool waitFirst)
    {
        TakeEvents();
        ThrowIfClosed();
        DrawingMark mark = CurrentDrawingMark();
        bool drew = !(mark == lastPollMark);
        // A waiting program's poll lasts until the next frame slot, whatever arrives in the
        // meantime: the polls keep the frame rate, so a recorded `wait N` (N polls) lasts N
        // frames when it is played again.
        if (waitFirst || !drew) {
            PresentIfDue();
            SleepUntil(pacer.IdleWake());
        }
        DeliverQueuedInput([this] { TakeShot(); });
        if (lesson.playing && !LessonPoll(lesson)) ShowNotice(LessonEndedMessage);
        RecordPollEnd();
        PresentIfDue();
        lastPollMark = CurrentDrawingMark();
        ExpireNotice();
    }

    // Sleeps until an event arrives or `until` (the pacer's time); the event is handled.
    void WaitForEventUntil(int64_t until)
    {
        int64_t now = pacer.Now();
        if (until <= now) return;
        // Rounded up: waking before the slot would only mean another sleep.
        int64_t ms = (until - now + 999) / 1000;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, int(ms))) HandleEvent(event);
    }

    // Sleeps until `until` (the pacer's time), taking events in as they come; a closed window
    // ends the sleep and the program.
    void SleepUntil(int64_t until)
    {
        while (!closed && pacer.Now() < until) WaitForEventUntil(until);
        TakeEvents();
        ThrowIfClosed();
    }

    // Everything SDL has received so far.
    void TakeEvents()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event);
    }

    // --- Events ---------------------------------------------------------------------------

    // One SDL event: host matters at once, the program's input into the queue.
    void HandleEvent(const SDL_Event& e)
    {
        switch (e.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e.window);
                break;
            case SDL_KEYDOWN:
                HandleKeyDown(e.key);
                break;
            case SDL_TEXTINPUT: {
                std::vector<MappedKey> keys;
                TranslateTextInput(translator, e.text, keys);
                for (const MappedKey& k : keys) QueueUserInput({QueuedInput::Key, k});
                break;
            }
            case SDL_MOUSEMOTION:
                HandleMotion(e.motion);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                HandleButton(e.button);
                break;
            default:
                break;
        }
    }

    // Closing, losing the focus, and whatever needs the picture again.
    void HandleWindowEvent(const SDL_WindowEvent& w)
    {
        switch (w.event) {
            case SDL_WINDOWEVENT_CLOSE:
                closed = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Release();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
                exposed = true;
                break;
            default:
                break;
        }
    }

    // A key press: the host's own keys act at once (held ones only once), others are queued.
    void HandleKeyDown(const SDL_KeyboardEvent& k)
    {
        HostKey action = ClassifyHostKey(k.keysym.sym, k.keysym.mod);
        if (action != HostKey::None && k.repeat) {
            translator.dropText = true;
            return;
        }
        switch (action) {
            case HostKey::ToggleFullscreen:
                ToggleFullscreen();
                break;
            case HostKey::Screenshot:
                QueueInput({QueuedInput::Shot});
                break;
            case HostKey::SlowerFrameRate:
                ChangeFps(SlowerFps(pacer.Fps()));
                break;
            case HostKey::FasterFrameRate:
                ChangeFps(FasterFps(pacer.Fps()));
                break;
            case HostKey::ReleaseMouse:
                Release();
                break;
            case HostKey::None:
                break;
        }
        std::vector<MappedKey> keys;
        TranslateKeyDown(translator, k, keys);
        for (const MappedKey& key : keys) QueueUserInput({QueuedInput::Key, key});
    }

    // An input of the user for the program. The first key or click takes the program over
    // from a lesson, with the pointer where it stands; until then the lesson has the program.
    void QueueUserInput(const QueuedInput& input, uint16_t heldBefore = 0)
    {
        if (lesson.playing && TakesOverLesson(input, heldBefore)) TakeOverLesson();
        if (!lesson.playing) QueueInput(input);
    }

    // The lesson stops; the program's mouse goes to where the pointer stands.
    void TakeOverLesson()
    {
        lesson.playing = false;
        if (pointerKnown) QueueInput({QueuedInput::Position, {}, pointerX, pointerY});
        ShowNotice(LessonTakenMessage);
    }

    // Pointer motion: a position in absolute mode, mickeys while captured; while a lesson
    // plays, only where the pointer stands is kept.
    void HandleMotion(const SDL_MouseMotionEvent& m)
    {
        if (mouseAbsolute) {
            int x, y;
            if (!WindowToScreen(m.x, m.y, x, y)) return;
            if (lesson.playing) {
                pointerKnown = true;
                pointerX = x;
                pointerY = y;
            } else {
                QueueInput({QueuedInput::Position, {}, x, y});
            }
        } else if (lesson.playing) {
            return;
        } else if (captured && (m.xrel != 0 || m.yrel != 0)) {
            QueueInput({QueuedInput::Motion, {}, m.xrel, m.yrel});
        }
    }

    // A button: captures the pointer first when it is not captured yet.
    void HandleButton(const SDL_MouseButtonEvent& b)
    {
        uint16_t bit = b.button == SDL_BUTTON_LEFT ? 1 : b.button == SDL_BUTTON_RIGHT ? 2 : 0;
        if (bit == 0) return;
        if (!mouseAbsolute && !captured) {
            // The click that captures the pointer is the host's, not the program's; it
            // still ends a lesson.
            if (b.type == SDL_MOUSEBUTTONDOWN) {
                if (lesson.playing) TakeOverLesson();
                Capture();
            }
            return;
        }
        uint16_t now = b.type == SDL_MOUSEBUTTONDOWN ? (handButtons | bit) : (handButtons & ~bit);
        if (now == handButtons) return;
        QueueUserInput({QueuedInput::Buttons, {}, 0, 0, now}, handButtons);
        handButtons = now;
    }

    // The pointer is held by the window and moves the mouse by its motion.
    // Where the window cannot hold the pointer, the mouse follows the pointer instead.
    void Capture()
    {
        if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) {
            mouseAbsolute = true;
            SDL_ShowCursor(SDL_DISABLE);
            ShowNotice(NoCaptureMessage);
            return;
        }
        captured = true;
        ShowNotice(CapturedMessage);
    }

    // Lets the pointer go; buttons held in the window are let go too.
    void Release()
    {
        if (mouseAbsolute || !captured) return;
        SDL_SetRelativeMouseMode(SDL_FALSE);
        captured = false;
        if (handButtons != 0) {
            QueueUserInput({QueuedInput::Buttons, {}, 0, 0, 0}, handButtons);
            handButtons = 0;
        }
        ShowNotice(ReleasedMessage);
    }

    // --- Handing input to the program -----------------------------------------------------

    // F12: the visual page as the window shows it, at 4:3 with whole rows, without the
    // cursor and the messages, into the pictures folder (made when it is missing). The
    // recording names the file, and its replay writes the program's 640 x 350 pixels.
    void TakeShot()
    {
        std::filesystem::path dir = PicturesFolder(shotDir.string(), ProcessPicturesEnvironment());
        if (!dir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(dir, ec);
            std::string path = FreeShotName(dir);
            std::vector<uint8_t> page(rgb.size()), shot(size_t(ShotWidth) * ShotHeight * 3);
            RenderVisualPage(page.data());
            ScalePicture(page.data(), ShotWidth, ShotHeight, shot.data());
            if (WritePng(path, shot.data(), ShotWidth, ShotHeight)) {
                RecordShot(std::filesystem::path(path).filename().string());
                ShowNotice(ShotMessage + path);
                return;
            }
        }
        ShowNotice(std::string(ShotFailedMessage) + (dir.empty() ? "" : " do " + dir.string()));
    }

    // --- The window -----------------------------------------------------------------------

    // Alt-Enter and F11: full screen on and off.
    void ToggleFullscreen()
    {
        bool full = !Fullscreen();
        SetFullscreen(full);
        ShowNotice(full ? FullscreenOnMessage : FullscreenOffMessage);
    }

    // Whether the window fills the screen, by the host's doing or the window manager's.
    bool Fullscreen()
    {
        return ownFullscreen || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    }

    // Full screen on the desktop's own mode, or back to the window. A window manager does it
    // where one runs; on a bare X server the host lays the window over the display itself and
    // later puts it back where it stood.
    void SetFullscreen(bool on)
    {
        if (on == Fullscreen()) return;
        exposed = true;
        if (!on && ownFullscreen) {
            SDL_SetWindowSize(window, windowed.w, windowed.h);
            SDL_SetWindowPosition(window, windowed.x, windowed.y);
            SDL_SetWindowBordered(window, SDL_TRUE);
            ownFullscreen = false;
            return;
        }
        if (!on || WindowManagerDoesFullscreen(window)) {
            SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            TolerateLateWakeupErrors();
            return;
        }
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0)
            return;
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
        SDL_RaiseWindow(window);
        ownFullscreen = true;
    }

    // Ctrl-F11 and Ctrl-F12; a message tells the new rate.
    void ChangeFps(int value)
    {
        pacer.SetFps(value);
        ShowNotice(std::to_string(pacer.Fps()) + FpsMessage);
    }

    // A message over the picture for a while (two seconds unless told).
    void ShowNotice(const std::string& text, Clock::duration time = NoticeTime)
    {
        notice = MessageLines(text);
        noticeEnd = Clock::now() + time;
        exposed = true;
    }

    // Takes the message away once its time is over.
    void ExpireNotice()
    {
        if (!notice.empty() && Clock::now() >= noticeEnd) {
            notice.clear();
            exposed = true;
        }
    }

    // When the message must go, as a time of the pacer's clock (far away without one).
    int64_t NoticeWake()
    {
        if (notice.empty()) return INT64_MAX;
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(noticeEnd - Clock::now());
        return pacer.Now() + std::max<int64_t>(0, left.count());
    }

    // The picture's rectangle in the renderer's output.
    SDL_Rect PictureArea()
    {
        int w, h;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        PictureRect r = FitPicture(w, h);
        return {r.x, r.y, r.width, r.height};
    }

    // A point of the window (in window coordinates) as a screen pixel.
    bool WindowToScreen(int wx, int wy, int& x, int& y)
    {
        int ww, wh, ow, oh;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        if (ww <= 0 || wh <= 0) return false;
        PictureRect r = FitPicture(ow, oh);
        if (r.width <= 0 || r.height <= 0) return false;
        OutputToScreen(r, int(long(wx) * ow / ww), int(long(wy) * oh / wh), x, y);
        return true;
    }

    // Has anything that the screen shows changed since it was last presented?
    bool PictureChanged()
    {
        if (exposed || !presented.valid) return true;
        bool graphics = GraphicsInitialised();
        if (graphics != presented.graphics) return true;
        if (!graphics) return false;
        int page = GetVisualPage();
        if (page != presented.page || PageGeneration(page) != presented.generation) return true;
        uint8_t palette[16];
        GetPalette(palette);
        if (std::memcmp(palette, presented.palette, 16) != 0) return true;
        MouseDriverState m = MouseDriverSnapshot();
        bool cursor = MouseCursorVisible() && m.page == page;
        if (cursor != presented.cursorShown) return true;
        return cursor && (m.x != presented.cursorX || m.y != presented.cursorY);
    }

    // Presents a changed picture once its frame slot has come.
    void PresentIfDue()
    {
        if (PictureChanged() && pacer.PresentDue()) Present();
    }

    // Puts the visual page, with the cursor over it, into the window; the pacer sets the next
    // frame slot.
    void Present()
    {
        pacer.Presented();

        PresentedPicture p;
        p.valid = true;
        p.graphics = GraphicsInitialised();
        if (p.graphics) {
            p.page = GetVisualPage();
            p.generation = PageGeneration(p.page);
            GetPalette(p.palette);
            MouseDriverState m = MouseDriverSnapshot();
            p.cursorShown = MouseCursorVisible() && m.page == p.page;
            p.cursorX = m.x;
            p.cursorY = m.y;
            RenderVisualPage(rgb.data());
            PaintMouseCursor(rgb.data(), p.page);
        } else {
            std::fill(rgb.begin(), rgb.end(), 0);
        }
        // The message over everything, the cursor too, so that it can always be read.
        PaintMessage(rgb.data(), notice);
        presented = p;
        exposed = false;

        SDL_UpdateTexture(texture, nullptr, rgb.data(), ScreenWidth * 3);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Rect dst = PictureArea();
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        SDL_RenderPresent(renderer);
    }
};

// Whether the current OpenGL context draws on the processor (as under a virtual X server):
// SDL's own software renderer then costs a fraction of the time.
bool SoftwareOpenGl()
{
    using GetString = const unsigned char* (*)(unsigned);
    if (!SDL_GL_GetCurrentContext()) return false;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const char* name = reinterpret_cast<const char*>(getString(0x1F01));  // GL_RENDERER
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "Software Rasterizer") || std::strstr(name, "swrast"));
}

// The fastest renderer the machine really has; a renderer chosen through SDL_RENDER_DRIVER
// is left alone.
SDL_Renderer* CreateRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && SoftwareOpenGl()) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

// The window size at start: twice the picture's height at 4:3 when the desktop has room,
// else the smallest size that keeps every column.
void InitialWindowSize(int& w, int& h)
{
    w = 640;
    h = 480;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h >= 2 * ScreenHeight + 40 &&
        usable.w >= (2 * ScreenHeight * 4 + 1) / 3) {
        h = 2 * ScreenHeight;
        w = (h * 4 + 1) / 3;
    }
}

// Whether `name` is one of the comma-separated driver names of `list`, in any case.
bool NamedIn(const char* name, const char* list)
{
    if (!name || !list) return false;
    const size_t length = std::strlen(name);
    for (const char* item = list;; item++) {
        const char* end = std::strchr(item, ',');
        size_t itemLength = end ? size_t(end - item) : std::strlen(item);
        if (itemLength == length && SDL_strncasecmp(item, name, length) == 0) return true;
        if (!end) return false;
        item = end;
    }
}

// No window can be shown: says so and how to run without one, and ends the program.
[[noreturn]] void NoDisplay(SDL_Window* window, SDL_Renderer* renderer)
{
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    RecorderFinish(false);
    std::fputs(NoDisplayMessage, stderr);
    std::exit(NoDisplayExitCode);
}

}  // namespace

// A display in the environment, or a driver asked for by name.
bool DisplayNamed(const char* display, const char* waylandDisplay, const char* videoDriver)
{
    auto given = [](const char* value) { return value && value[0] != '\0'; };
    return given(display) || given(waylandDisplay) || given(videoDriver);
}

// The drivers that show nothing count only when asked for.
bool DriverShowsWindow(const char* chosen, const char* asked)
{
    if (!chosen) return false;
    bool invisible =
        SDL_strcasecmp(chosen, "offscreen") == 0 || SDL_strcasecmp(chosen, "dummy") == 0;
    return !invisible || NamedIn(chosen, asked);
}

// The window's frame rate from the command line, without an allowance: SDL presents at once.
FramePacer DesktopFramePacer(const HostOptions& options, PacerClock& clock)
{
    return FramePacer(clock, options.fps);
}

std::unique_ptr<Host> CreateDesktopHost(const HostOptions& options)
{
    // A lesson is checked before the window opens.
    Lesson lesson;
    if (!options.playFile.empty()) lesson = LoadLesson(options.playFile);
    // Where no display is named SDL would run on its offscreen driver, invisibly.
    const char* askedDriver = std::getenv("SDL_VIDEODRIVER");
    if (!DisplayNamed(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), askedDriver))
        NoDisplay(nullptr, nullptr);
    if (!options.recordFile.empty() && !RecorderStart(options.recordFile)) {
        std::fprintf(stderr, "kmity: cannot write the recording %s\n", options.recordFile.c_str());
        std::exit(64);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // A window among others: the desktop's compositor stays on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        if (!DriverShowsWindow(SDL_GetCurrentVideoDriver(), askedDriver))
            NoDisplay(nullptr, nullptr);
        int w, h;
        InitialWindowSize(w, h);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  flags);
        if (window) {
            SDL_SetWindowMinimumSize(window, 640, 480);
            renderer = CreateRenderer(window);
        }
        if (renderer) {
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24,
                                        SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
        }
    }
    if (!texture) NoDisplay(window, renderer);
    TolerateLateWakeupErrors();
    SetVisualPageHook(VisualPageHook);
    return std::make_unique<DesktopHost>(options, std::move(lesson), window, renderer, texture);
}
