// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the run's language: every word it draws, from the tables of
// data/texts/ (one per language, compiled into the program in its code page). The ids are
// those of the Slovak table, generated into core/text_ids.h.
#pragma once

#include "core/text_ids.h"
#include "platform/language.h"

// The tables, by language and id, and each id's name (generated from data/texts/).
extern const char* const TextTables[LanguageCount][TextIdCount];
extern const char* const TextIdNames[TextIdCount];

// The text `id` in the run's language, in the program's code page.
const char* Text(TextId id);
// The text `id` in `language`.
const char* TextIn(Language language, TextId id);
