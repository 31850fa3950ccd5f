// SPDX-License-Identifier: GPL-3.0-or-later
// The headless host: no window, a virtual clock, input from a script.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"

// Reads and checks the whole script first: a malformed line is reported with its line number
// on standard error and the program ends with exit code 64 before anything runs.
std::unique_ptr<Host> CreateHeadlessHost(const std::string& scriptFile);
