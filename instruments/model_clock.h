// SPDX-License-Identifier: GPL-3.0-or-later
// The model time of a run: one model second a second at the host's frame rate, slowed by the
// least whole factor that gives the shortest period on the screen enough frames to watch.
#pragma once

#include <initializer_list>

// A period takes at least this many frames: fewer, and a swing or a wave reads as a jump
// from place to place rather than as a motion.
constexpr int LeastFramesPerPeriod = 12;

// The least whole factor that gives `period` seconds LeastFramesPerPeriod frames at
// `frameRate` frames a second (1 for a period long enough, or none that is finite).
int SlowdownFor(double period, int frameRate);
// The shortest of the periods 2π/|ω| of `angularFrequencies` (s⁻¹), those that are 0 left
// out; 0 when all are.
double ShortestPeriod(std::initializer_list<double> angularFrequencies);
// A run starts at model time 0, slowed as its shortest period needs (0 or less: not slowed).
void StartModelTime(double shortestPeriod);
// The run has ended: its model time and slowdown stay as its last frame left them.
void EndModelTime();
// A run is going on (from its start to its end).
bool ModelTimeRunning();
// One frame of the run: the model time moves on by a frame's time, slowed; gives the new time.
double AdvanceModelTime();
// The model time of the latest frame, the run's slowdown (1 for real time), and the model
// seconds of one frame.
double ModelTime();
int Slowdown();
double ModelFrameSeconds();
// Under --classic there is no model time: the frames keep the pace of their phase steps.
bool ModelTimeRuns();
