// The program's icon, taken from its own main screen: the title screen is built through the
// program's drawing, and the ripple tank of its upper picture (the source of the circular
// waves and the wall with its slit), a part that looks square on a 4:3 display, is scaled to
// each icon size by averaging the pixels each icon pixel covers.
//
// Usage: make_icon DATA_DIR OUT_DIR
// Reads obr.pic and CS08.CHR from DATA_DIR and writes OUT_DIR/NxN/apps/kmity.png for the
// sizes N = 48, 128 and 256 (the folder layout of an icon theme).
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/builtin_fonts.h"
#include "core/display_pages.h"
#include "core/sine_table.h"
#include "platform/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/png_shot.h"
#include "shell/title_screen.h"

namespace {

// The part of the screen the icon shows. Displayed at 4:3, 640 x 350 pixels are 1.37 times
// taller than wide, so 192 columns of 140 rows look square.
constexpr int CropLeft = 150, CropTop = 1, CropWidth = 192, CropHeight = 140;
constexpr int IconSizes[] = {48, 128, 256};

// The shown page as RGB, 640 x 350.
std::vector<uint8_t> ScreenRgb()
{
    std::vector<uint8_t> rgb(ScreenWidth * ScreenHeight * 3);
    RenderVisualPage(rgb.data());
    return rgb;
}

// How much of the source cell [cell, cell + 1) the span [from, to) covers.
double Overlap(int cell, double from, double to)
{
    return std::max(0.0, std::min<double>(cell + 1, to) - std::max<double>(cell, from));
}

// A size x size picture of the crop: each icon pixel the average of the screen area it
// covers, weighted by how much of each screen pixel lies in it.
std::vector<uint8_t> Scaled(const std::vector<uint8_t>& screen, int size)
{
    std::vector<uint8_t> icon(static_cast<size_t>(size) * size * 3);
    const double sx = static_cast<double>(CropWidth) / size;
    const double sy = static_cast<double>(CropHeight) / size;
    for (int v = 0; v < size; ++v) {
        const double y0 = CropTop + v * sy, y1 = y0 + sy;
        for (int u = 0; u < size; ++u) {
            const double x0 = CropLeft + u * sx, x1 = x0 + sx;
            double sum[3] = {0, 0, 0}, weight = 0;
            for (int y = static_cast<int>(y0); y < y1; ++y) {
                for (int x = static_cast<int>(x0); x < x1; ++x) {
                    const double w = Overlap(x, x0, x1) * Overlap(y, y0, y1);
                    const uint8_t* p = &screen[(static_cast<size_t>(y) * ScreenWidth + x) * 3];
                    for (int c = 0; c < 3; ++c) sum[c] += w * p[c];
                    weight += w;
                }
            }
            uint8_t* out = &icon[(static_cast<size_t>(v) * size + u) * 3];
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::lround(sum[c] / weight));
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon DATA_DIR OUT_DIR\n");
        return 64;
    }
    const std::filesystem::path outDir = std::filesystem::absolute(argv[2]);
    if (chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 66;
    }
    // The program's graphics as its start-up leaves them.
    RegisterBGIdriver(BuiltInDisplayDriver());
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
    MouseDriverRestart();
    InstallUpperGlyphs();
    InitGraph(AppState.graphDriver, AppState.graphMode, "");
    InstallProgramUserFont();
    BuildSineTable();
    BuildTitleScreen();
    const std::vector<uint8_t> screen = ScreenRgb();
    CloseGraph();

    for (int size : IconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = outDir / name / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::vector<uint8_t> icon = Scaled(screen, size);
        if (!WritePng((dir / "kmity.png").string(), icon.data(), size, size)) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", (dir / "kmity.png").c_str());
            return 73;
        }
    }
    return 0;
}
