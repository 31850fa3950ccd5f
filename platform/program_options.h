// Settings of the whole run that the command line gives the program. The hosts set them
// before the program starts; the program only reads them. The machine's reset puts them back
// to their defaults, so a host (or a test) sets them after it.
#pragma once

// Classic mode: the program looks and answers exactly as it always did, without today's
// comforts (the run's mode on the key bar, dragged sliders, Home and End on a row).
bool ClassicMode();
void SetClassicMode(bool classic);
// Every setting back to its default (classic mode off).
void ResetProgramOptions();
