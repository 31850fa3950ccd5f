// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of the window hosts (a screenshot written, the frame rate, the mouse, fullscreen,
// the keys of the window): a few lines in the program's 8 x 8 letters on a dark box at the top
// of the picture. They are painted into the RGB picture the host presents, never into the
// program's pages, so no shot and no recording ever holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most characters a message line holds.
constexpr int MessageColumns = 76;

// A message as the window draws it: its UTF-8 text in the program's code page (characters
// without a code are left out), broken into lines of at most MessageColumns at blanks, a word
// longer than a line (a path) where it must; '\n' starts a new line.
std::vector<std::string> MessageLines(std::string_view utf8);

// Paints the lines into a 640 x 350 RGB picture: white letters on a black box with a grey
// edge, in the top left corner. Nothing is painted for no lines.
void PaintMessage(uint8_t* rgb, const std::vector<std::string>& lines);
