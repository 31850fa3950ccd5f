// SPDX-License-Identifier: GPL-3.0-or-later
// The input layer's state and the names the program knows its parts by.
#include "input/input_state.h"

InputStateRecord InputState;

SectionLayoutRecord& SectionLayout = InputState.sectionLayout;

void ResetInputState() { InputState = InputStateRecord{}; }
