// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson played in the window (--play FILE): a script of the headless host's language, for
// example one written by --record, carried out at the window's keyboard polls. The window
// polls once a frame while the program waits or animates, so a recorded `wait N` takes as
// long as it did when it was recorded (N frames: N / 30 s at the default rate). The first
// key or click of the user takes the program over; a lesson that ends leaves the program
// running, and the window's messages say either. Its `shot` and `state` lines write nothing:
// they are for headless runs.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hosts/desktop_input.h"
#include "platform/hosts/script.h"
#include "platform/hosts/window_messages.h"

struct Lesson {
    ScriptRun run;
    bool playing = false;
    bool pointerKnown = false;  // where the user's pointer stood while the lesson played
    int pointerX = 0, pointerY = 0;
};

// Reads and checks the lesson before anything runs: a file that cannot be read, or a mistake
// in it (reported with its line), ends the program with exit code 64.
Lesson LoadLesson(const std::string& file);

// One keyboard poll of a playing lesson: its lines up to the end of this poll. At its end
// (no line left, or `quit`) it stops playing. Whether it still plays.
bool LessonPoll(Lesson& lesson);

// Whether an input of the user takes the program over from a lesson: a key for the program,
// or a button pressed (`heldBefore`: the buttons held until now). Pointer motion does not.
bool TakesOverLesson(const QueuedInput& input, uint16_t heldBefore);

// An input of the user for the program, queued for it unless a lesson plays. The first key or
// click takes the program over from the lesson (TakeOverLesson); until then the lesson has
// the program and the input is dropped.
void HandUserInput(Lesson& lesson, WindowMessages& messages, const QueuedInput& input,
                   uint16_t heldBefore = 0);
// The lesson stops, the program's mouse goes to where the pointer stands, and a message
// says that the user has the program.
void TakeOverLesson(Lesson& lesson, WindowMessages& messages);
// Where the user's pointer stands (a screen pixel) while the lesson plays.
void NoteLessonPointer(Lesson& lesson, int x, int y);
// The window's keyboard poll of a lesson: LessonPoll, and a message when it has ended now.
void PlayLessonPoll(Lesson& lesson, WindowMessages& messages);
