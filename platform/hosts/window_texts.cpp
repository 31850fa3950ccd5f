// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts, picked from the table of the run's language.
#include "platform/hosts/window_texts.h"

const char* WindowText(WindowTextId id) { return WindowTextIn(CurrentLanguage(), id); }

const char* WindowTextIn(Language language, WindowTextId id)
{
    return WindowTextTables[static_cast<int>(language)][static_cast<int>(id)];
}

// A text without "{}" stays as it is.
std::string WindowTextWith(WindowTextId id, std::string_view value)
{
    std::string text = WindowText(id);
    const size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}
