// SPDX-License-Identifier: GPL-3.0-or-later
// The window's events, one by one.
#include "platform/hosts/window_events.h"

#include <string>
#include <vector>

#include "platform/hosts/desktop_input.h"
#include "platform/hosts/input_recorder.h"

// Empties SDL's event queue and sends each event to the part of the window it concerns. Closing
// only sets a flag, which others read through Closed. Key presses and typed text go through one
// shared translator, so what a key press leaves in it can affect the text event that follows. The
// keys that come out are handed over together with the lesson and the messages, while full screen
// and frame rate changes are made during the handling itself.
void WindowEvents::TakeAll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

// The window's matters at once, the program's input into the queue.
void WindowEvents::Handle(const SDL_Event& e)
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
            // One text event can hold several characters; each mapped key is handed over
            // separately, in order, and an empty result hands over nothing.
            std::vector<MappedKey> keys;
            TranslateTextInput(translator, e.text, keys);
            for (const MappedKey& k : keys)
                HandUserInput(parts.lesson, parts.messages, {QueuedInput::Key, k});
            break;
        }
        case SDL_MOUSEMOTION:
            parts.mouse.Motion(e.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            parts.mouse.Button(e.button);
            break;
        default:
            break;
    }
}

void WindowEvents::HandleWindowEvent(const SDL_WindowEvent& w)
{
    switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE:
            closed = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            parts.mouse.Release();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            parts.shown.Expose();
            break;
        default:
            break;
    }
}

// F12 and Shift-F12 wait for the poll they belong to, so that the picture or the data is what
// the program shows then.
void WindowEvents::HandleKeyDown(const SDL_KeyboardEvent& k)
{
    HostKey action = ClassifyHostKey(k.keysym.sym, k.keysym.mod);
    // A held window key must not act again, or full screen would flip back and forth. The early
    // return also skips the translation below, so the translator is told here to drop the key's
    // text.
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
        case HostKey::DataExport:
            QueueInput({QueuedInput::Export});
            break;
        case HostKey::SlowerFrameRate:
            ChangeFps(SlowerFps(parts.pacer.Fps()));
            break;
        case HostKey::FasterFrameRate:
            ChangeFps(FasterFps(parts.pacer.Fps()));
            break;
        case HostKey::ReleaseMouse:
            parts.mouse.Release();
            break;
        case HostKey::None:
            break;
    }
    // The first press of a window key comes here too, after its action; only its repeats have
    // returned above.
    std::vector<MappedKey> keys;
    TranslateKeyDown(translator, k, keys);
    for (const MappedKey& key : keys)
        HandUserInput(parts.lesson, parts.messages, {QueuedInput::Key, key});
}

void WindowEvents::SetFullscreen(bool on)
{
    if (parts.window.SetFullscreen(on)) parts.shown.Expose();
}

void WindowEvents::ToggleFullscreen()
{
    // The state is asked of the window each time, so a change made through SetFullscreen elsewhere
    // is taken into account.
    bool full = !parts.window.Fullscreen();
    SetFullscreen(full);
    parts.messages.Show(full ? WindowMessage::Fullscreen : WindowMessage::Windowed);
}

void WindowEvents::ChangeFps(int value)
{
    // The rate is set first and then read back, so that the recording and the message name the
    // rate the pacer really holds, even if that differs from `value`.
    parts.pacer.SetFps(value);
    RecordFrameRate(parts.pacer.Fps());
    parts.messages.Show(WindowMessage::FrameRate, std::to_string(parts.pacer.Fps()));
}
