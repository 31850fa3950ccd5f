// SPDX-License-Identifier: GPL-3.0-or-later
// The install layout's data folder, as the build configured it.
#include "platform/installed_data.h"

#ifndef KMITY_INSTALLED_DATA_DIR
#define KMITY_INSTALLED_DATA_DIR ""
#endif
#ifndef KMITY_DATA_DIR_FROM_BINARY
#define KMITY_DATA_DIR_FROM_BINARY ""
#endif

// share/kmity under the install prefix.
const char* InstalledDataDir() { return KMITY_INSTALLED_DATA_DIR; }

// From bin/ to share/kmity.
const char* DataDirFromBinaryDir() { return KMITY_DATA_DIR_FROM_BINARY; }
