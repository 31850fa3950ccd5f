// SPDX-License-Identifier: GPL-3.0-or-later
// The help file and its topic index: at start-up the whole help file of the run's language
// ("help.hlp" for Slovak, "help-cs.hlp", "help-en.hlp") is scanned once for its topic
// headers ("%" title "%"); the index keeps each topic's title and the file position where
// its text begins. The file stays open for the whole run, and the help dialog reads the text
// of a page straight from it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

// Room in the index: topics 1 .. 56. Later topics in the file are ignored.
constexpr int MaxHelpTopics = 56;
// Titles (and link targets) keep at most this many characters.
constexpr int MaxHelpTitle = 30;

// One entry of the index.
struct HelpTopic {
    int32_t start = 0;  // file offset where the dialog starts reading the topic's text
    std::string title;  // the bytes between the two "%", at most 30 of them
};

// The index: entries 1 .. count are in use (entry 0 is never used).
struct HelpIndexRecord {
    HelpTopic topics[MaxHelpTopics + 1];
    int16_t count = 0;
};

extern HelpIndexRecord& HelpIndex;  // in help/help_state.h
// The open help file, positioned and read by the page rendering.
extern DataFile& HelpFile;  // in help/help_state.h

// The name of the help file of the run's language.
const char* HelpFileName();
// Opens the help file in the current directory and fills HelpIndex. A missing file is
// run-time error 2, a file that ends before its end mark (byte 26) run-time error 100.
void LoadHelpIndex();

// The entry of topic `topic`; a number outside 1 .. count gives an empty entry (start 0).
const HelpTopic& HelpTopicEntry(int topic);
