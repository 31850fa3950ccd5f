// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's texts in the run's language: its title, its messages and the terminal's
// message without a display, from the WindowXxx lines of data/texts/ (generated into
// platform/hosts/window_text_ids.h and the hosts' library), as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/hosts/window_text_ids.h"
#include "platform/language.h"

// The tables, by language and id, and each id's name (generated from data/texts/).
extern const char* const WindowTextTables[LanguageCount][WindowTextIdCount];
extern const char* const WindowTextIdNames[WindowTextIdCount];

// The text `id` in the run's language.
const char* WindowText(WindowTextId id);
// The text `id` in `language`.
const char* WindowTextIn(Language language, WindowTextId id);
// The text `id` in the run's language with `value` where it has "{}" (the first one).
std::string WindowTextWith(WindowTextId id, std::string_view value);
