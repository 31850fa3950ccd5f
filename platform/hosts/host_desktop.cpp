// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop host: the program's polls, pauses and page changes, paced to the window's frame
// rate. A poll takes SDL's events in (window_events.h), hands the program its share of the
// input queue and the lesson's lines, and presents a changed picture when its frame slot has
// come; a program that only polls, or pauses, sleeps until the next slot or event, so a
// waiting program costs almost no processor time.
#include "platform/hosts/host_desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/hosts/desktop_input.h"
#include "platform/hosts/drawing_mark.h"
#include "platform/hosts/input_recorder.h"
#include "platform/hosts/lesson.h"
#include "platform/hosts/screen_message.h"
#include "platform/hosts/window_data_export.h"
#include "platform/hosts/window_events.h"
#include "platform/hosts/window_messages.h"
#include "platform/hosts/window_mouse.h"
#include "platform/hosts/window_pacing.h"
#include "platform/hosts/window_pictures.h"
#include "platform/mouse_driver.h"

namespace {

// Calls the current host when the graphics layer changes the visual page.
void VisualPageHook(int page) { CurrentHost().VisualPageChanged(page); }

class DesktopHost : public Host {
public:
    DesktopHost(const HostOptions& options, Lesson lessonToPlay,
                std::unique_ptr<DesktopWindow> openWindow)
        : lesson(std::move(lessonToPlay)),
          window(std::move(openWindow)),
          rgb(ScreenWidth * ScreenHeight * 3),
          start(std::chrono::steady_clock::now()),
          pacer(DesktopFramePacer(options, clock)),
          messages(clock),
          mouse(options.mouseAbsolute, *window, lesson, messages),
          events({*window, pacer, messages, mouse, lesson, shown})
    {
        // Named from where the program was started, whatever directory it moves to later.
        if (!options.shotDir.empty()) shotDir = std::filesystem::absolute(options.shotDir);
        SDL_StartTextInput();
        messages.ShowKeysHint(!mouse.Absolute(), lesson.playing);
        if (options.fullscreen) events.SetFullscreen(true);
        RecordFrameRate(pacer.Fps());
    }

    ~DesktopHost() override { RecorderFinish(events.Closed()); }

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
            events.TakeAll();
            ThrowIfClosed();
            PresentIfDue();
            ExpireMessage();
            if (pacer.Now() >= deadline) return;
            WaitForEvent(std::min(pacer.DelayWake(deadline, PictureChanged()), messages.Wake()));
        }
    }

    // Real milliseconds since the host started.
    uint64_t Milliseconds() override
    {
        return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count());
    }

    // A new visual page waits for the next frame slot; it is shown at the program's next
    // poll or pause, which comes right after. Showing it at once would catch the program
    // between the page change and putting the cursor back on, and the frame would lack it.
    int FrameRate() override { return pacer.Fps(); }

    void VisualPageChanged(int) override
    {
        int64_t frameTime = pacer.NextFrameTime();
        if (pacer.Now() < frameTime) SleepUntilTime(frameTime);
        events.TakeAll();
    }

private:
    Lesson lesson;
    std::unique_ptr<DesktopWindow> window;
    std::vector<uint8_t> rgb;
    std::chrono::steady_clock::time_point start;
    std::filesystem::path shotDir;  // given on the command line, else empty
    SteadyPacerClock clock;
    FramePacer pacer;
    WindowMessages messages;
    WindowMouse mouse;
    ShownPicture shown;
    WindowEvents events;
    uint32_t shownMessages = 0;  // the messages' change count when the picture was shown
    DrawingMark lastPollMark;

    // A lesson recorded at another frame rate plays at that rate, so that its runs show the
    // pictures they showed.
    void FollowLessonRate()
    {
        const int rate = lesson.run.frameRate;
        if (rate == 0 || rate == pacer.Fps()) return;
        pacer.SetFps(rate);
        RecordFrameRate(pacer.Fps());
    }

    // A closed window ends the program at its next wait.
    void ThrowIfClosed()
    {
        if (events.Closed()) throw HostClosed{};
    }

    // The keyboard poll itself; `waitFirst` sleeps even when the program has drawn.
    void PollOnce(bool waitFirst)
    {
        events.TakeAll();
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
        DeliverQueuedInput([this] { TakeWindowPicture(shotDir, messages); },
                           [this] { TakeWindowDataExport(messages); });
        PlayLessonPoll(lesson, messages);
        FollowLessonRate();
        RecordPollEnd();
        PresentIfDue();
        lastPollMark = CurrentDrawingMark();
        ExpireMessage();
    }

    // Sleeps until an event arrives or `until` (the pacer's time); the event is handled.
    void WaitForEvent(int64_t until)
    {
        SDL_Event event;
        if (WaitForEventUntil(pacer, until, event)) events.Handle(event);
    }

    // Sleeps until `until` (the pacer's time), taking events in as they come; a closed window
    // ends the sleep and the program.
    void SleepUntil(int64_t until)
    {
        while (!events.Closed() && pacer.Now() < until) WaitForEvent(until);
        events.TakeAll();
        ThrowIfClosed();
    }

    // Takes the message away once its time is over.
    void ExpireMessage() { messages.Expire(); }

    // Has anything that the window shows changed since it was last shown?
    bool PictureChanged() { return shown.Changed() || messages.Changes() != shownMessages; }

    // Presents a changed picture once its frame slot has come.
    void PresentIfDue()
    {
        if (PictureChanged() && pacer.PresentDue()) Present();
    }

    // Puts the visual page, with the cursor and the message over it, into the window; the
    // pacer sets the next frame slot.
    void Present()
    {
        pacer.Presented();
        if (GraphicsInitialised()) {
            RenderVisualPage(rgb.data());
            PaintMouseCursor(rgb.data(), GetVisualPage());
        } else {
            std::fill(rgb.begin(), rgb.end(), 0);
        }
        // The message over everything, the cursor too, so that it can always be read.
        PaintMessage(rgb.data(), messages.Lines());
        shown.Record();
        shownMessages = messages.Changes();
        window->Show(rgb.data());
    }
};

}  // namespace

// The window's frame rate from the command line, without an allowance: SDL presents at once.
FramePacer DesktopFramePacer(const HostOptions& options, PacerClock& clock)
{
    return FramePacer(clock, options.fps);
}

// A lesson is checked and the recording started before the window opens.
std::unique_ptr<Host> CreateDesktopHost(const HostOptions& options)
{
    Lesson lesson;
    if (!options.playFile.empty()) lesson = LoadLesson(options.playFile);
    // Where no display is named SDL would run on its offscreen driver, invisibly.
    const char* askedDriver = std::getenv("SDL_VIDEODRIVER");
    if (!DisplayNamed(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), askedDriver))
        ExitWithoutDisplay();
    if (!options.recordFile.empty() && !RecorderStart(options.recordFile)) {
        // fopen leaves the reason in errno: a folder, a missing folder, no permission.
        std::fprintf(stderr, "kmity: %s: cannot write the recording (%s)\n",
                     options.recordFile.c_str(), std::strerror(errno));
        std::exit(UsageExitCode);
    }
    auto window = std::make_unique<DesktopWindow>();
    if (!window->Open(askedDriver)) {
        // Closing SDL clears its error: the reason is kept first.
        const std::string reason = SDL_GetError();
        window.reset();
        RecorderFinish(false);
        ExitWithoutDisplay(reason.c_str());
    }
    SetVisualPageHook(VisualPageHook);
    return std::make_unique<DesktopHost>(options, std::move(lesson), std::move(window));
}
