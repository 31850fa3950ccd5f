// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the picture into the window: whole output rows per picture row, 4:3 overall.
#include "platform/hosts/picture_fit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graphics.h"

// The largest whole number of output rows per picture row that fits at 4:3; below two
// (a window under 700 pixels high) the largest 4:3 rectangle, where rows cannot all match.
PictureRect FitPicture(int width, int height)
{
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    auto widthFor = [](int h) { return (h * 4 + 1) / 3; };  // 4:3, rounded
    int rows = height / ScreenHeight;
    while (rows >= 2 && widthFor(rows * ScreenHeight) > width) rows--;
    int h = rows >= 2 ? rows * ScreenHeight : std::min(height, width * 3 / 4);
    int w = widthFor(h);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

// Nearest scaling in reverse: the picture pixel whose output area holds the point.
void OutputToScreen(const PictureRect& picture, int x, int y, int& screenX, int& screenY)
{
    if (picture.width <= 0 || picture.height <= 0) {
        screenX = screenY = 0;
        return;
    }
    long dx = long(x) - picture.x, dy = long(y) - picture.y;
    screenX = int(std::clamp<long>(dx * ScreenWidth / picture.width, 0, ScreenWidth - 1));
    screenY = int(std::clamp<long>(dy * ScreenHeight / picture.height, 0, ScreenHeight - 1));
}

// Nearest scaling: the source column of each output column is worked out once.
void ScalePicture(const uint8_t* rgb, int width, int height, uint8_t* out)
{
    if (width <= 0 || height <= 0) return;
    std::vector<int> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; x++)
        columns[size_t(x)] = int((2L * x + 1) * ScreenWidth / (2L * width));
    for (int y = 0; y < height; y++) {
        const int sourceY = int((2L * y + 1) * ScreenHeight / (2L * height));
        const uint8_t* source = rgb + size_t(sourceY) * ScreenWidth * 3;
        uint8_t* row = out + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x++)
            std::memcpy(row + x * 3, source + columns[size_t(x)] * 3, 3);
    }
}
