// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the input layer keeps from one call to the next, in one record with one reset.
//
//   SectionLayout   input/section_layout.h   captions, menu texts and parameter rows of the
//                                            screen built last (a reference into the record)
//   panelCoupling   input/parameter_panel    the coupling the screen started last handed the
//                                            panel (SetPanelCoupling)
//   sliderDrag      input/slider_moves       the drag under way and the previous poll's
//                                            buttons
//   pollObserver    input/command_input      what the instruments asked to see of each poll
#pragma once

#include "input/command_input.h"

#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "input/slider_moves.h"

struct InputStateRecord {
    SectionLayoutRecord sectionLayout;
    PanelCoupling panelCoupling;
    SliderDragState sliderDrag;
    PollObserver pollObserver;
};

extern InputStateRecord InputState;

// Every part back to its start value.
void ResetInputState();
