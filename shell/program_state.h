// Everything the program keeps from one call to the next, listed in one place, and the reset
// that puts all of it, and the machine under it, back as a fresh start finds it. Tests, the
// soak and the fuzz targets start each run from ResetProgramState.
//
//   AppState            core/app_state.h        the program-wide record of state
//   SineTable           core/sine_table.h       -sin(k 15 degrees), built at start-up
//   SpringPoints        core/spring_figure.h    the corners of the spring's polyline
//   UpperGlyphBuffer    core/display_pages.h    the installed 8 x 8 glyphs of codes 128..255
//   MouseReadRegisters  core/mouse.h            the register block of the mouse reads
//   HelpIndex           help/help_index.h       the topics of the help file
//   HelpFile            help/help_index.h       the help file, open for the whole run
//   HelpDialog          help/help_dialog.h      the open help window: page, links, history,
//                                               the screen area saved under it
//   SectionLayout       input/section_layout.h  captions, menu texts and parameter rows of the
//                                               screen built last
//   the panel coupling  input/parameter_panel.h the coupling the screen started last handed
//                                               the panel (SetPanelCoupling)
//   the slider drag     input/slider_moves.h    the drag under way and the buttons of the
//                                               last poll (ResetSliderDrag)
//   WaveParticles       screens/wave_screen.h   the particles of the wave screens
//   PictureFile         shell/title_screen.h    the picture file while the main screen is built
//
// The platform's state is listed in platform/platform_state.h.
#pragma once

#include "core/app_state.h"
#include "core/display_pages.h"
#include "core/mouse.h"
#include "core/sine_table.h"
#include "core/spring_figure.h"
#include "help/help_dialog.h"
#include "help/help_index.h"
#include "input/parameter_panel.h"
#include "input/section_layout.h"
#include "input/slider_moves.h"
#include "screens/wave_screen.h"
#include "shell/title_screen.h"

// Closes the program's files, puts every entry of the list above back to its start value and
// then resets the platform (ResetPlatformState). The host and the file source stay installed.
void ResetProgramState();
