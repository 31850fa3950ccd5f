// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icons, cut out of its own main screen: the program runs under a host that, a
// few keyboard polls after the start (the main menu stands), takes the visual page and writes
// the left half of the ripple tank, around its wave source, as square PNGs. The picture's rows
// are stretched as the 4:3 display stretches them, so the icon shows the rings as the screen
// shows them. The desktop's icons go into an icon theme's layout (NxN/apps/kmity.png, 48, 128
// and 256 pixels), the browser page's beside it (icon-192.png, icon-512.png).
//
// Usage: make_icons DATA_DIR OUTPUT_DIR (the data files are read from DATA_DIR)
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/png_shot.h"
#include "platform/program_entry.h"
#include "platform/virtual_clock_host.h"

namespace {

// The part of the main screen shown: 146 pixels by 106 rows, square on a 4:3 display
// (a row is 480 / 350 times as tall as a pixel is wide).
constexpr int CutLeft = 152, CutTop = 19, CutWidth = 146, CutHeight = 106;
struct Icon {
    int size;
    bool theme;  // in the icon theme's layout, else the page's name
};
constexpr Icon Icons[] = {{48, true}, {128, true}, {256, true}, {192, false}, {512, false}};
constexpr int PollsBeforeTheShot = 3;

std::string OutputDir;
bool Written = false;

// Writes one icon of `size` x `size` pixels from the cut, each pixel the picture's pixel under
// it.
bool WriteIcon(const std::vector<uint8_t>& screen, Icon wanted)
{
    const int size = wanted.size;
    std::vector<uint8_t> icon(size_t(size) * size * 3);
    for (int row = 0; row < size; row++) {
        int y = CutTop + row * CutHeight / size;
        for (int col = 0; col < size; col++) {
            int x = CutLeft + col * CutWidth / size;
            const uint8_t* from = &screen[(size_t(y) * ScreenWidth + x) * 3];
            uint8_t* to = &icon[(size_t(row) * size + col) * 3];
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    const std::string side = std::to_string(size);
    std::string path = OutputDir + "/icon-" + side + ".png";
    if (wanted.theme) {
        const std::string folder = OutputDir + "/" + side + "x" + side + "/apps";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        path = folder + "/kmity.png";
    }
    if (WritePng(path, icon.data(), size, size)) return true;
    std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
    return false;
}

// A host without a window: a virtual clock, and the icons written at the chosen poll, after
// which the program is closed.
class IconHost : public VirtualClockHost {
public:
    void Poll() override
    {
        if (++polls < PollsBeforeTheShot) return;
        std::vector<uint8_t> screen(ScreenWidth * ScreenHeight * 3);
        RenderVisualPage(screen.data());
        Written = true;
        for (const Icon& icon : Icons) Written = WriteIcon(screen, icon) && Written;
        throw HostClosed{};
    }
    void WaitForInput() override { Poll(); }

private:
    int polls = 0;
};

}  // namespace

// Runs the program in the data folder until the icons are written.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons DATA_DIR OUTPUT_DIR\n");
        return 64;
    }
    OutputDir = argv[2];
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "make_icons: cannot change to %s\n", argv[1]);
        return 1;
    }
    IconHost host;
    SetHost(&host);
    try {
        ProgramMain();
    } catch (const HostClosed&) {
    }
    SetHost(nullptr);
    if (!Written) std::fprintf(stderr, "make_icons: the program ended before its main screen\n");
    return Written ? 0 : 1;
}
