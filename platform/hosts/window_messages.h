// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's messages: what a key of the window did (fullscreen, the frame rate, the
// mouse, a picture or the data written), the lesson's hand-over, and the window's keys at the start, each
// in the run's language and for its own time: the keys for six seconds, every other message
// for two. One message at a time; a new one replaces the one shown. The time is read from a
// clock the window gives (a test's clock in the tests); the window paints the lines over its
// picture (platform/hosts/screen_message.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/frame_pacer.h"

enum class WindowMessage {
    KeysHint,           // the window's keys, at the start
    Fullscreen,         // full screen on
    Windowed,           // full screen off
    FrameRate,          // the new frame rate (the value: frames per second)
    MouseCaptured,      // the pointer held by the window
    MouseReleased,      // the pointer let go
    MouseNotCaptured,   // the window cannot hold the pointer
    PictureWritten,     // F12 wrote a picture (the value: its path)
    PictureNotWritten,  // F12 wrote none (the value: the folder, or empty without one)
    DataWritten,        // Shift-F12 wrote the data export (the value: its path)
    DataNotWritten,     // Shift-F12 wrote none (the value: the folder, or empty without one)
    NothingToExport,    // Shift-F12 found no graph on the screen
    LessonTakenOver,    // the user's first key or click ended the lesson
    LessonEnded,        // the lesson has played to its end
};

// How long a message stays on the screen, in microseconds.
int64_t MessageDuration(WindowMessage message);

// The words of a message in the run's language, UTF-8, lines apart by '\n'; `value` is what
// the message names. The keys hint holds a line on the captured mouse when `mouseCaptured`
// and one on the lesson when `lessonPlays`.
std::string MessageText(WindowMessage message, std::string_view value = {},
                        bool mouseCaptured = false, bool lessonPlays = false);

class WindowMessages {
public:
    explicit WindowMessages(PacerClock& messageClock) : clock(&messageClock) {}

    // Shows a message from now for its time (the keys hint with the lines that apply).
    void Show(WindowMessage message, std::string_view value = {});
    void ShowKeysHint(bool mouseCaptured, bool lessonPlays);
    // Takes the message away once its time is over; whether it went now.
    bool Expire();
    // When the message goes, in the clock's time; INT64_MAX without one.
    int64_t Wake() const;

    // The message shown: its words (UTF-8, empty without one) and its lines in the program's
    // code page, as the window paints them.
    const std::string& Text() const { return text; }
    const std::vector<std::string>& Lines() const { return lines; }
    // Counts every message shown and taken away: the window's picture changes with it.
    uint32_t Changes() const { return changes; }

private:
    PacerClock* clock;
    std::string text;
    std::vector<std::string> lines;
    int64_t end = 0;
    uint32_t changes = 0;

    // Shows `words` for the time of `message`.
    void ShowText(WindowMessage message, std::string words);
};
