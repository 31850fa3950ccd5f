// SPDX-License-Identifier: GPL-3.0-or-later
// Storage of the program-wide state record.
#include "core/app_state.h"

