// SPDX-License-Identifier: GPL-3.0-or-later
// The data export's provider, as the program installed it.
#include "platform/data_export.h"

#include "platform/platform_state.h"

void SetDataExportProvider(DataExportProvider provider)
{
    PlatformState.dataExportProvider = provider;
}

bool BuildDataExport(std::string& text)
{
    text.clear();
    return PlatformState.dataExportProvider && PlatformState.dataExportProvider(text);
}
