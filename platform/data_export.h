// SPDX-License-Identifier: GPL-3.0-or-later
// The data export: what the screen has drawn as a table of text (CSV), written by the hosts
// into a file (the window's documents folder, the page's download, the headless `export`
// line). The program supplies it; the platform only passes it on.
#pragma once

#include <string>

// Fills `text` with the export of what the screen shows now; false when it shows nothing to
// export (text then holds nothing).
using DataExportProvider = bool (*)(std::string& text);
void SetDataExportProvider(DataExportProvider provider);
// The export as it stands now; false without a provider or with nothing to export.
bool BuildDataExport(std::string& text);
