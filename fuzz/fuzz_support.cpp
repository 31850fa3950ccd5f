// SPDX-License-Identifier: GPL-3.0-or-later
// The start and end of every fuzz input, and the feeding host of the fuzz targets.
#include "fuzz/fuzz_support.h"

#include <string_view>

#include "core/builtin_fonts.h"
#include "core/display_pages.h"
#include "platform/file_source.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "shell/program_state.h"

namespace {

// The error report of a fuzz run: thrown, the input's run ends there.
void ThrowRunTimeError(int number, std::string_view) { throw FuzzRunTimeError{number}; }

}  // namespace

MemoryFileSource& FuzzFiles()
{
    static MemoryFileSource files;
    return files;
}

void FuzzStartInput()
{
    ResetProgramState();
    FuzzFiles().Clear();
    SetFileSource(&FuzzFiles());
    SetRunTimeErrorHandler(ThrowRunTimeError);
    InstallUpperGlyphs();
    RegisterBGIdriver(BuiltInDisplayDriver());
    InitGraph(VgaDriver, VgaMode640x350, "");
}

void FuzzRegisterBuiltInFonts()
{
    RegisterBGIfont(TriplexFontData, TriplexFontSize);
    RegisterBGIfont(SmallFontData, SmallFontSize);
}

void FuzzEndInput()
{
    SetHost(nullptr);
    ReleaseAllBlocks();
}

// Hands out the next step once the keyboard has nothing left to read.
void FuzzHost::Poll()
{
    if (++polls > pollLimit) throw HostClosed{};
    if (beforeStep) beforeStep(*this);
    if (KeyboardPending() > 0) return;
    if (next >= inputs.size()) throw HostClosed{};
    const FuzzInput& step = inputs[next++];
    switch (step.kind) {
        case FuzzInput::Character:
            KeyboardPushCharacter(step.code);
            break;
        case FuzzInput::Extended:
            KeyboardPushExtended(step.code);
            break;
        case FuzzInput::MouseAt:
            MouseDriverMoveAbsolute(step.x, step.y);
            MouseDriverSetButtons(1);
            break;
        case FuzzInput::MouseUp:
            MouseDriverSetButtons(0);
            break;
    }
}
