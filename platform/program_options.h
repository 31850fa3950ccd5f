// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of the whole run that the command line gives the program. The hosts set them
// before the program starts; the program only reads them. The machine's reset puts them back
// to their defaults, so a host (or a test) sets them after it.
#pragma once

// Classic mode: the program's picture and input as they always were, without today's
// comforts (the run's mode on the key bar, dragged sliders, Home and End on a row). Faults
// of the old program that are mended stay mended.
bool ClassicMode();
void SetClassicMode(bool classic);
// Every setting back to its default (classic mode off).
void ResetProgramOptions();
