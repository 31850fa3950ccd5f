// SPDX-License-Identifier: GPL-3.0-or-later
// The topic index of the help file: one scan of the whole file at start-up.
#include "help/help_index.h"

#include "help/help_codes.h"
#include "platform/language.h"


namespace {
const HelpTopic NoTopic;
// By language: the Slovak help keeps the file name it always had.
constexpr const char* HelpFileNames[LanguageCount] = {"help.hlp", "help-cs.hlp", "help-en.hlp"};
}  // namespace

const char* HelpFileName() { return HelpFileNames[static_cast<int>(CurrentLanguage())]; }

// Scans the help file for its topic headers and records each topic's title and text start.
void LoadHelpIndex()
{
    if (HelpFile.handle != nullptr) FileClose(HelpFile);
    FileOpen(HelpFile, HelpFileName(), 1);
    HelpIndex = HelpIndexRecord{};

    // p runs one ahead of the offset just read plus one, so after the closing "%" of a header
    // it is the offset of the byte after the carriage return that ends the header line.
    int32_t p = 1;
    int n = 1;
    uint8_t c;
    do {
        ++p;
        c = FileReadByte(HelpFile);
        if (c == HelpTitleMark) {
            std::string title;
            for (;;) {
                ++p;
                c = FileReadByte(HelpFile);
                if (c == HelpTitleMark) break;
                if (title.size() < MaxHelpTitle) title.push_back(static_cast<char>(c));
            }
            // Topics beyond the room of the index are scanned over and left out.
            if (n <= MaxHelpTopics) {
                HelpIndex.topics[n].title = title;
                HelpIndex.topics[n].start = p;
                ++n;
            }
        }
    } while (c != HelpEndMark);
    HelpIndex.count = static_cast<int16_t>(n - 1);
}

// The index entry of a topic number, or an empty entry for a number that names no topic.
const HelpTopic& HelpTopicEntry(int topic)
{
    if (topic < 1 || topic > HelpIndex.count) return NoTopic;
    return HelpIndex.topics[topic];
}
