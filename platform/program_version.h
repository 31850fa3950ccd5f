// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version: what `--version` prints, what the title screen shows, and what the
// build reads for its project version (and the package's).
#pragma once

constexpr const char* ProgramVersion = "2.0";
