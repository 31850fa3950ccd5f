// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a stroked font file. The input is read as a font; when it is taken, every code
// is measured and drawn at the sizes and user scales the program uses, near the page's edges
// and beyond them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzStartInput();
    // A font keeps pointing into its bytes, so they are kept until the next input's start
    // forgets the font.
    static std::string bytes;
    bytes.assign(reinterpret_cast<const char*>(data), size);
    const int font = RegisterBGIfont(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (font < 0) return 0;

    std::string all(256, '\0');
    for (int c = 0; c < 256; ++c) all[c] = static_cast<char>(c);
    SetViewPort(0, 0, 639, 349, true);
    for (int sizeNumber : {1, 4, 10}) {
        SetTextStyle(font, 0, sizeNumber);
        TextWidth(all);
        TextHeight(all);
        OutTextXY(10, 100, all);
        OutTextXY(-5, 2, all.substr(0, 40));
        OutTextXY(620, 345, all.substr(128));
    }
    const int scales[][4] = {{1, 1, 2, 7}, {1, 2, 4, 7}, {8, 6, 1, 2}, {1, 1, 4, 7}};
    for (const auto& s : scales) {
        SetTextStyle(font, 0, 1);
        SetUserCharSize(s[0], s[1], s[2], s[3]);
        SetTextJustify(CenterText, CenterText);
        OutTextXY(320, 175, all);
        TextWidth(all);
        SetTextJustify(LeftText, TopText);
    }
    FuzzEndInput();
    return 0;
}
