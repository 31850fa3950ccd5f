// SPDX-License-Identifier: GPL-3.0-or-later
// The window's messages: their words from the window's texts, and their time on the screen.
#include "platform/hosts/window_messages.h"

#include "platform/hosts/screen_message.h"
#include "platform/hosts/window_texts.h"

namespace {

// Turns a message and its value into words, and keeps the one message shown together with the time
// it ends. Show and ShowKeysHint both end in ShowText, which replaces words, lines and end time
// together. Nothing here runs by itself: a message stays until Expire is called at or after its
// end, and Wake tells when that is. Having no lines is what marks that no message is shown.
constexpr int64_t Second = 1'000'000;  // in the clock's microseconds

}  // namespace

// The keys at the start stay long enough to be read; everything else goes soon.
int64_t MessageDuration(WindowMessage message)
{
    return message == WindowMessage::KeysHint ? 6 * Second : 2 * Second;
}

// Each message is one text of the table, with its value where it names one.
std::string MessageText(WindowMessage message, std::string_view value, bool mouseCaptured,
                        bool lessonPlays)
{
    switch (message) {
        case WindowMessage::KeysHint: {
            std::string text = std::string(WindowText(WindowTextId::WindowKeysHint)) + "\n" +
                               WindowText(WindowTextId::WindowKeysHintRates) + "\n" +
                               WindowText(WindowTextId::WindowKeysHintData);
            // The optional lines follow the three fixed texts, the mouse before the lesson; with
            // both flags set the hint joins five texts.
            if (mouseCaptured)
                text += std::string("\n") + WindowText(WindowTextId::WindowCaptureHint);
            if (lessonPlays) text += std::string("\n") + WindowText(WindowTextId::WindowLessonHint);
            return text;
        }
        case WindowMessage::Fullscreen:
            return WindowText(WindowTextId::WindowFullscreen);
        case WindowMessage::Windowed:
            return WindowText(WindowTextId::WindowWindowed);
        case WindowMessage::FrameRate:
            return WindowTextWith(WindowTextId::WindowFrameRate, value);
        case WindowMessage::MouseCaptured:
            return WindowText(WindowTextId::WindowMouseCaptured);
        case WindowMessage::MouseReleased:
            return WindowText(WindowTextId::WindowMouseReleased);
        case WindowMessage::MouseNotCaptured:
            return WindowText(WindowTextId::WindowMouseNotCaptured);
        case WindowMessage::PictureWritten:
            return WindowTextWith(WindowTextId::WindowPictureWritten, value);
        case WindowMessage::PictureNotWritten:
            // An empty value means there was no folder to name, so a text without a place for one
            // is chosen.
            return value.empty() ? WindowText(WindowTextId::WindowPictureNotWritten)
                                 : WindowTextWith(WindowTextId::WindowPictureNotWrittenIn, value);
        case WindowMessage::DataWritten:
            return WindowTextWith(WindowTextId::WindowDataWritten, value);
        case WindowMessage::DataNotWritten:
            return value.empty() ? WindowText(WindowTextId::WindowDataNotWritten)
                                 : WindowTextWith(WindowTextId::WindowDataNotWrittenIn, value);
        case WindowMessage::NothingToExport:
            return WindowText(WindowTextId::WindowNothingToExport);
        case WindowMessage::LessonTakenOver:
            return WindowText(WindowTextId::WindowLessonTakenOver);
        case WindowMessage::LessonEnded:
            return WindowText(WindowTextId::WindowLessonEnded);
    }
    // Every enumerator returns above, so this is reached only by a value outside the enumeration.
    return {};
}

void WindowMessages::Show(WindowMessage message, std::string_view value)
{
    // Both flags keep their default of false here, so a keys hint that needs the mouse or lesson
    // line has to go through ShowKeysHint.
    ShowText(message, MessageText(message, value));
}

void WindowMessages::ShowKeysHint(bool mouseCaptured, bool lessonPlays)
{
    ShowText(WindowMessage::KeysHint,
             MessageText(WindowMessage::KeysHint, {}, mouseCaptured, lessonPlays));
}

void WindowMessages::ShowText(WindowMessage message, std::string words)
{
    // The words are stored first because the lines are made from the stored text.
    text = std::move(words);
    lines = MessageLines(text);
    // Counted from now, whatever time the replaced message had left: at clock time 10,000,000 a
    // frame rate message ends at 12,000,000, the keys hint at 16,000,000.
    end = clock->Now() + MessageDuration(message);
    changes++;
}

bool WindowMessages::Expire()
{
    // `end` keeps its old value after a message has gone, so the test for lines comes first;
    // without it every later call would report a change. A message goes as soon as the clock
    // reaches `end` exactly.
    if (lines.empty() || clock->Now() < end) return false;
    text.clear();
    lines.clear();
    changes++;
    return true;
}

// The stale `end` of a message already gone must not be given out as a time to wake.
int64_t WindowMessages::Wake() const { return lines.empty() ? INT64_MAX : end; }
