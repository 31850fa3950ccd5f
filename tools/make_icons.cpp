// The browser page's icons, cut out of the program's own main screen: the program runs under
// a host that, a few keyboard polls after the start (the main menu stands), takes the visual
// page and writes the left half of the ripple tank, around its wave source, as square
// PNGs. The picture's rows are stretched as the 4:3 display stretches them, so the icon shows
// the rings as the page shows them.
//
// Usage: make_icons DATA_DIR OUTPUT_DIR (the data files are read from DATA_DIR)
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/png_shot.h"
#include "platform/program_entry.h"

namespace {

// The part of the main screen shown: 146 pixels by 106 rows, square on a 4:3 display
// (a row is 480 / 350 times as tall as a pixel is wide).
constexpr int CutLeft = 152, CutTop = 19, CutWidth = 146, CutHeight = 106;
constexpr int IconSizes[] = {192, 512};
constexpr int PollsBeforeTheShot = 3;

std::string OutputDir;
bool Written = false;

// Writes one icon of `size` x `size` pixels from the cut, each pixel the picture's pixel under
// it.
bool WriteIcon(const std::vector<uint8_t>& screen, int size)
{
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
    std::string path = OutputDir + "/icon-" + std::to_string(size) + ".png";
    if (WritePng(path, icon.data(), size, size)) return true;
    std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
    return false;
}

// A host without a window: a virtual clock, and the icons written at the chosen poll, after
// which the program is closed.
class IconHost : public Host {
public:
    void Poll() override
    {
        if (++polls < PollsBeforeTheShot) return;
        std::vector<uint8_t> screen(ScreenWidth * ScreenHeight * 3);
        RenderVisualPage(screen.data());
        Written = true;
        for (int size : IconSizes) Written = WriteIcon(screen, size) && Written;
        throw HostClosed{};
    }
    void WaitForInput() override { Poll(); }
    void Delay(unsigned milliseconds) override { clock += milliseconds; }
    uint64_t Milliseconds() override { return clock; }
    void VisualPageChanged(int) override {}

private:
    int polls = 0;
    uint64_t clock = 0;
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
