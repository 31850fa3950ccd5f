// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the two pictures of the main screen through the graphics layer and writes them, as
// image blocks, into the picture file: the upper picture (251 x 141) in records 0..139 and the
// lower one (201 x 139) in records 140..277, 128 bytes a record, each block padded with zeros.
//
// Both pictures draw what should seem to move in the ramp colours 1..8 that the main menu
// rotates: each step of the rotation moves a colour one index up, so bands whose index grows
// with the distance from a source travel away from it.
//
// Usage: make_pictures OUTPUT
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/graphics.h"

namespace {

constexpr int RecordSize = 128;
constexpr int UpperWidth = 251, UpperHeight = 141, UpperRecords = 140;
constexpr int LowerWidth = 201, LowerHeight = 139, LowerRecords = 138;

// Colours of the title palette used here (the ramp is 1..8).
constexpr int Black = 0, LightGrey = 9, DarkGrey = 10, Yellow = 12, LightBlue = 13, Brown = 14,
              White = 15;

// The ramp colour of a point at `distance` from a source, for waves of `wavelength` pixels:
// one wavelength spans the eight ramp entries, the index growing outward.
int RampColour(double distance, double wavelength)
{
    int band = static_cast<int>(std::floor(distance * 8.0 / wavelength));
    return 1 + band % 8;
}

// The upper picture: a ripple tank seen from above. Circular wave fronts spread from a point
// source at the left, pass a wall with a narrow slit and spread again as half circles behind
// it (the slit acts as a new source).
void DrawRippleTank()
{
    const double sourceX = 46, sourceY = 70, wavelength = 18;
    const int wallX = 150, slitTop = 62, slitBottom = 78;
    const double slitX = wallX + 3, slitY = 70;
    for (int y = 0; y < UpperHeight; ++y) {
        for (int x = 0; x < UpperWidth; ++x) {
            int colour;
            if (x < wallX) {
                colour = RampColour(std::hypot(x - sourceX, y - sourceY), wavelength);
            } else if (x <= wallX + 6) {
                colour = (y >= slitTop && y <= slitBottom)
                             ? RampColour(std::hypot(x - sourceX, y - sourceY), wavelength)
                             : Brown;
            } else {
                // Behind the wall the slit's waves go on in phase with the arriving ones.
                double phase = std::hypot(slitX - sourceX, 0) + std::hypot(x - slitX, y - slitY);
                colour = RampColour(phase, wavelength);
            }
            PutPixel(x, y, colour);
        }
    }
    // The wall's edges, the source and a thin frame.
    SetColor(DarkGrey);
    Line(wallX, 0, wallX, slitTop - 1);
    Line(wallX + 6, 0, wallX + 6, slitTop - 1);
    Line(wallX, slitBottom + 1, wallX, UpperHeight - 1);
    Line(wallX + 6, slitBottom + 1, wallX + 6, UpperHeight - 1);
    SetFillStyle(SolidFill, Yellow);
    SetColor(Yellow);
    PieSlice(static_cast<int>(sourceX), static_cast<int>(sourceY), 0, 360, 4);
    SetColor(LightBlue);
    Rectangle(0, 0, UpperWidth - 2, UpperHeight - 2);
}

// The lower picture: a tuning fork on its sounding box, with sound waves spreading to the right
// from the tips of its prongs as arcs of growing radius.
void DrawTuningFork()
{
    SetFillStyle(SolidFill, Black);
    Bar(0, 0, LowerWidth - 1, LowerHeight - 1);
    const double tipX = 34, tipY = 44, wavelength = 16;
    for (int y = 0; y < LowerHeight - 22; ++y) {
        for (int x = 46; x < LowerWidth; ++x) {
            double dx = x - tipX, dy = y - tipY;
            double distance = std::hypot(dx, dy);
            double angle = std::atan2(dy, dx);
            if (std::fabs(angle) < 0.75 && distance > 14)
                PutPixel(x, y, RampColour(distance - 14, wavelength));
        }
    }
    // The fork: two prongs, the bend, the stem.
    SetFillStyle(SolidFill, LightGrey);
    Bar(22, 20, 27, 70);
    Bar(38, 20, 43, 70);
    Bar(22, 70, 43, 76);
    Bar(30, 76, 35, 100);
    SetColor(White);
    Line(22, 20, 22, 76);
    Line(38, 20, 38, 70);
    // The sounding box and the table it stands on.
    SetFillStyle(SolidFill, Brown);
    Bar(8, 100, 86, 114);
    SetColor(Yellow);
    Rectangle(8, 100, 86, 114);
    SetFillStyle(SolidFill, DarkGrey);
    Bar(1, 115, LowerWidth - 1, 120);
    SetColor(LightBlue);
    Rectangle(1, 0, LowerWidth - 1, LowerHeight - 1);
}

// Takes the picture drawn at the top left of the page as an image block of `records` records.
std::vector<unsigned char> TakeBlock(int width, int height, int records)
{
    std::vector<unsigned char> block(static_cast<size_t>(records) * RecordSize, 0);
    unsigned size = ImageSize(0, 0, width - 1, height - 1);
    if (size > block.size()) {
        std::fprintf(stderr, "make_pictures: a %d x %d block needs %u bytes, more than %zu\n",
                     width, height, size, block.size());
        return {};
    }
    GetImage(0, 0, width - 1, height - 1, block.data());
    return block;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT\n");
        return 64;
    }
    InitGraph(VgaDriver, VgaMode640x350, "");
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);

    ClearDevice();
    DrawRippleTank();
    std::vector<unsigned char> upper = TakeBlock(UpperWidth, UpperHeight, UpperRecords);
    ClearDevice();
    DrawTuningFork();
    std::vector<unsigned char> lower = TakeBlock(LowerWidth, LowerHeight, LowerRecords);
    CloseGraph();
    if (upper.empty() || lower.empty()) return 1;

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    bool written = std::fwrite(upper.data(), 1, upper.size(), out) == upper.size() &&
                   std::fwrite(lower.data(), 1, lower.size(), out) == lower.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
