// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: the start of every input from a fresh program (files held in
// memory, a run-time error thrown so that it ends one input and not the whole fuzzing process,
// the graphics mode and the fonts set up as the program sets them up), and a host that feeds a
// list of keys and mouse steps and then ends the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/virtual_clock_host.h"
#include "tests/support/memory_files.h"

// Thrown by the run-time error report instead of ending the process.
struct FuzzRunTimeError {
    int number;
};

// The files of the current input: the program opens them by name.
MemoryFileSource& FuzzFiles();

// Resets the program and the machine (what the last input left, cut short by a run-time error
// or by its end, is closed and given back), forgets the files of the last input, installs the
// files in memory and the throwing error report, and sets up the 8 x 8 glyphs of codes
// 128..255, the built-in driver and the graphics mode.
void FuzzStartInput();
// The triplex and small fonts, for targets that draw the program's texts (their parsing costs
// more than a small input does).
void FuzzRegisterBuiltInFonts();
// Unplugs the input's host and gives back the memory blocks the input left held: a run-time
// error cut the program short between taking a block and giving it back, where the program
// would have ended. Everything else the input left waits for the next start.
void FuzzEndInput();

// One step of input: a key (character or extended), or a mouse step.
struct FuzzInput {
    enum Kind { Character, Extended, MouseAt, MouseUp } kind;
    uint8_t code = 0;
    int x = 0, y = 0;
};

// A host whose polls hand out the given steps one by one; when they are used up, or after
// `pollLimit` polls, the run ends (HostClosed), as a script's end would end it.
class FuzzHost : public VirtualClockHost {
public:
    std::vector<FuzzInput> inputs;
    size_t next = 0;
    uint64_t polls = 0, pollLimit = 100000;
    // Called at every poll before the next step is handed out (may add steps).
    std::function<void(FuzzHost&)> beforeStep;

    void Poll() override;
};
