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
