// What the fuzz targets share: files held in memory (so a run-time error ends one input, not
// the whole fuzzing process), a host that feeds a list of keys and mouse steps and then ends
// the run, and the one-time setting up of the graphics mode and the built-in fonts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

// Thrown by the run-time error report instead of ending the process.
struct FuzzRunTimeError {
    int number;
};

// Puts `size` bytes under `name` (the file the program opens by that name); replaces an
// earlier file of the same name.
void FuzzPutFile(const std::string& name, const uint8_t* data, size_t size);
// Closes what the program left open and frees the memory blocks it did not release (a
// run-time error or the end of the input may have cut it short); forgets all files.
void FuzzResetFiles();
// Run-time errors reported since the last reset.
int FuzzRunTimeErrors();
// Memory blocks taken and not given back yet.
size_t FuzzBlocksHeld();

// One step of input: a key (character or extended), or a mouse step.
struct FuzzInput {
    enum Kind { Character, Extended, MouseAt, MouseUp } kind;
    uint8_t code = 0;
    int x = 0, y = 0;
};

// A host whose polls hand out the given steps one by one; when they are used up, or after
// `pollLimit` polls, the run ends (HostClosed), as a script's end would end it.
class FuzzHost : public Host {
public:
    std::vector<FuzzInput> inputs;
    size_t next = 0;
    uint64_t polls = 0, pollLimit = 100000;
    // Called at every poll before the next step is handed out (may add steps).
    std::function<void(FuzzHost&)> beforeStep;

    void Poll() override;
    void WaitForInput() override { Poll(); }
    void Delay(unsigned milliseconds) override { clock += milliseconds; }
    uint64_t Milliseconds() override { return clock; }
    void VisualPageChanged(int) override {}

private:
    uint64_t clock = 0;
};

// The graphics mode, the 8 x 8 glyphs of codes 128..255 and the built-in triplex and small
// fonts, set up once per process.
void FuzzSetUpGraphics();
