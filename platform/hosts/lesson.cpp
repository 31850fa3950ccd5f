// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons in the window: the script player without file output, stopped by the user.
#include "platform/hosts/lesson.h"

#include "platform/hosts/script_files.h"

// The script of FILE, set to write no files.
Lesson LoadLesson(const std::string& file)
{
    Lesson lesson;
    lesson.run.commands = LoadScriptOrExit(file);
    lesson.playing = true;
    return lesson;
}

// The script player's poll; its end is the lesson's, never the program's.
bool LessonPoll(Lesson& lesson)
{
    if (lesson.playing && !ScriptPoll(lesson.run)) lesson.playing = false;
    return lesson.playing;
}

// Keys, and buttons going down.
bool TakesOverLesson(const QueuedInput& input, uint16_t heldBefore)
{
    if (input.kind == QueuedInput::Key) return true;
    if (input.kind == QueuedInput::Buttons) return (input.buttons & ~heldBefore) != 0;
    return false;
}

// The take-over comes before the input, which then reaches the program.
void HandUserInput(Lesson& lesson, WindowMessages& messages, const QueuedInput& input,
                   uint16_t heldBefore)
{
    if (lesson.playing && TakesOverLesson(input, heldBefore)) TakeOverLesson(lesson, messages);
    if (!lesson.playing) QueueInput(input);
}

// The pointer is known only once it has moved over the window.
void TakeOverLesson(Lesson& lesson, WindowMessages& messages)
{
    lesson.playing = false;
    if (lesson.pointerKnown)
        QueueInput({QueuedInput::Position, {}, lesson.pointerX, lesson.pointerY});
    messages.Show(WindowMessage::LessonTakenOver);
}

void NoteLessonPointer(Lesson& lesson, int x, int y)
{
    lesson.pointerKnown = true;
    lesson.pointerX = x;
    lesson.pointerY = y;
}

// Nothing happens while no lesson plays.
void PlayLessonPoll(Lesson& lesson, WindowMessages& messages)
{
    if (lesson.playing && !LessonPoll(lesson)) messages.Show(WindowMessage::LessonEnded);
}
