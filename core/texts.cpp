// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts, picked from the table of the run's language.
#include "core/texts.h"

const char* Text(TextId id) { return TextIn(CurrentLanguage(), id); }

const char* TextIn(Language language, TextId id)
{
    return TextTables[static_cast<int>(language)][static_cast<int>(id)];
}
