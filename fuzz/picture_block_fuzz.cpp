// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the picture file and image blocks. The input is "obr.pic", drawn as the main
// screen draws its two pictures; then the input itself is put as one image block at places
// on and off the page in every put mode.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/graphics.h"
#include "shell/title_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzStartInput();
    FuzzFiles().Put("obr.pic", data, size);
    try {
        DrawUpperPicture();
        DrawLowerPicture();
    } catch (const FuzzRunTimeError&) {
        // A short file ends the program with its run-time error report (error 100).
    }
    const int places[][2] = {{0, 0}, {-3, -5}, {601, 317}, {639, 349}, {-40000, 20}, {20, 40000}};
    SetViewPort(350, 181, 450, 318, true);
    for (const auto& place : places) {
        PutImage(place[0], place[1], data, size);
    }
    FuzzEndInput();
    return 0;
}
