// SPDX-License-Identifier: GPL-3.0-or-later
// Where an installed program finds its run-time data: the folder `cmake --install` puts them
// in, and the same folder as seen from the installed binary's folder (for an installed tree
// that was moved, such as an unpacked package).
#pragma once

// The absolute data folder under the install prefix, for example /usr/share/kmity; empty
// when the build names none.
const char* InstalledDataDir();
// The data folder relative to the folder of the installed binary, for example ../share/kmity.
const char* DataDirFromBinaryDir();
