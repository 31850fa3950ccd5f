// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 640 x 350 picture stands in a window of the desktop host: at 4:3 (the picture
// was made for 4:3 monitors), and with every one of its rows equally tall whenever the
// window has room for at least two output rows per picture row.
#pragma once

#include <cstdint>

// The window's screenshots: the picture at 4:3 with every picture row three rows tall.
constexpr int ShotWidth = 1400, ShotHeight = 1050;

struct PictureRect {
    int x, y, width, height;
    bool operator==(const PictureRect&) const = default;
};

// The picture's rectangle in an output of `width` x `height` pixels, centred.
PictureRect FitPicture(int width, int height);
// The screen pixel under output point (x, y), clamped to the screen.
void OutputToScreen(const PictureRect& picture, int x, int y, int& screenX, int& screenY);
// Scales a 640 x 350 RGB picture to `width` x `height` RGB pixels the way the window shows
// it: each output pixel takes the picture pixel under its centre.
void ScalePicture(const uint8_t* rgb, int width, int height, uint8_t* out);
