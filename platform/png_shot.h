// SPDX-License-Identifier: GPL-3.0-or-later
// PNG pictures of the screen, written with libpng: any RGB picture, or the visual page as
// the palette shows it.
#pragma once

#include <cstdint>
#include <string>

// Writes `width` x `height` RGB pixels (3 bytes each, row by row) as an 8-bit RGB PNG.
// False (and nothing left behind) when the file cannot be written.
bool WritePng(const std::string& path, const uint8_t* rgb, int width, int height);
// The visual page through the hardware palette, 640 x 350, without the mouse cursor.
bool WriteVisualPagePng(const std::string& path);
