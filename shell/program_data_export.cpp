// SPDX-License-Identifier: GPL-3.0-or-later
// The data export named after the program and the demonstration on the screen.
#include "shell/program_data_export.h"

#include "core/texts.h"
#include "input/section_layout.h"
#include "instruments/data_export.h"
#include "platform/code_page.h"
#include "platform/data_export.h"
#include "screens/screen_list.h"

namespace {

// The demonstration whose tables were built last, or null (the main screen's, or none yet).
const ScreenDescription* ShownDemonstration()
{
    for (const ScreenDescription* screen : DemonstrationScreens)
        if (SectionLayout.layout == &screen->layout) return screen;
    return nullptr;
}

// A menu item as a title: the menu squeezes "∥" and "⊥" between their words, a title line
// has room for the blanks around them.
std::string TitleOfMenuItem(TextId item)
{
    const std::string squeezed = Utf8FromKamenicky(Text(item));
    std::string title;
    for (size_t at = 0; at < squeezed.size();) {
        const size_t from = at;
        const char32_t c = DecodeUtf8(squeezed, at);
        const bool sign = c == ParallelSign || c == PerpendicularSign;
        if (sign && !title.empty() && title.back() != ' ') title += ' ';
        title.append(squeezed, from, at - from);
        if (sign && at < squeezed.size() && squeezed[at] != ' ') title += ' ';
    }
    return title;
}

}  // namespace

bool BuildProgramDataExport(std::string& text)
{
    text.clear();
    const ScreenDescription* screen = ShownDemonstration();
    if (!screen) return false;
    return WriteGraphsCsv(PublishedGraphs(), Utf8FromKamenicky(Text(TextId::CreditTitle)),
                          TitleOfMenuItem(screen->menuItem), CurrentLanguage(), text);
}

void RegisterProgramDataExport() { SetDataExportProvider(BuildProgramDataExport); }
