// SPDX-License-Identifier: GPL-3.0-or-later
// The still background of the main menu: the two pictures of "obr.pic", the credit panel with
// the title banner, a Lissajous figure, the resting spring, the supports of the vibrating
// string, the MENU panel and the key bar. It is rebuilt, pictures read anew, at every visit.
#pragma once

#include <string>

#include "platform/files.h"

// The picture file, open from the upper picture to the end of the lower one.
extern DataFile& PictureFile;  // in shell/shell_state.h

// Builds the whole main screen on page 0 with the cursor hidden and copies it to page 1.
void BuildTitleScreen();
// The upper picture: opens the picture file and leaves it open for the lower one.
void DrawUpperPicture();
// The lower picture: reads the next block of the open picture file and closes it.
void DrawLowerPicture();
// The credit panel's last line: the word for "version" in the run's language, the version
// and the year.
std::string VersionCreditLine();
// The credit panel at the top left and the title banner under the pictures.
void DrawCreditPanel();
// The credit panel's last line: the program's version and year.
std::string VersionCreditLine();
// The Lissajous figure in the panel under the upper picture.
void DrawLissajousFigure();
// Clears the right strip and draws the hatched supports of the string.
void DrawStringSupports();
// The MENU panel with the seven item frames and texts.
void DrawMenuPanel();
