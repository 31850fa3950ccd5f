// The numbers that steer the program from screen to screen: the sections that the tables and
// the frame are built for, the finer screen variants that AppState.sectionCode records (the
// forced oscillations have two, while setting and while running), and the items of the main
// menu. The three numberings differ, so each has a type of its own.
#pragma once

#include <cstdint>

// A screen whose tables FillSectionLayout fills and whose frame BuildSectionScreen draws.
enum class Section : int16_t {
    MainMenu = 0,
    FreeOscillations = 1,
    ForcedOscillations = 2,
    ParallelComposition = 3,
    PerpendicularComposition = 4,
    ProgressiveWaves = 5,
    StandingWaves = 6,
};
constexpr int SectionCount = 7;

// The screen variant held in AppState.sectionCode: the section, with the forced oscillations
// split into setting and running, so every code from the forced oscillations on is one more
// than its section's.
enum class ScreenVariant : int16_t {
    MainMenu = 0,
    FreeOscillations = 1,
    ForcedSetting = 2,
    ForcedRunning = 3,
    ParallelComposition = 4,
    PerpendicularComposition = 5,
    ProgressiveWaves = 6,
    StandingWaves = 7,
};
constexpr int ScreenVariantCount = 8;

// The items of the main menu, top to bottom: the six demonstrations, then the end.
enum class MenuItem : int16_t {
    FreeOscillations = 0,
    ForcedOscillations = 1,
    ParallelComposition = 2,
    PerpendicularComposition = 3,
    ProgressiveWaves = 4,
    StandingWaves = 5,
    EndProgram = 6,
};
