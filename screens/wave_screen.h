// SPDX-License-Identifier: GPL-3.0-or-later
// The wave screens: a row of 17 particles shown twice, moving up and down in an upper box (a
// transverse wave) and along the row in a lower box (a longitudinal wave). In the progressive
// waves one wave enters at the left end; in the standing waves a second, equal wave enters at
// the right end at the same time and the two add up to fixed nodes and antinodes.
#pragma once

#include <cstdint>

#include "screens/screen_description.h"

// Which box a run moves.
enum class WaveKind {
    Transverse = 1,    // the upper box: particles move up and down
    Longitudinal = 2,  // the lower box: particles move along the row
};

constexpr int WaveParticleCount = 17;

// One particle in the coordinates of the boxes' viewports: x is drawn by the longitudinal
// picture, y by the transverse one.
struct WaveParticle {
    int16_t x;
    int16_t y;
};

// The particles as last placed; at rest x = 33 i + 40 and y = 74.
extern WaveParticle (&WaveParticles)[WaveParticleCount];  // in screens/screens_state.h

// The descriptions of the two screens.
extern const ScreenDescription ProgressiveWavesScreen;
extern const ScreenDescription StandingWavesScreen;
// Puts the particles at rest and draws both boxes with them on the drawn page.
void DrawWaveFrame();
// One wave in the box of `kind` from t = 0, frame by frame, until F2, F3, F6, F7, F9, F10 or
// Alt-X arrives; that command is left current and the particles at rest.
void AnimateWave(WaveKind kind);

// What one frame shows, apart from the screen: where the wave puts the particles.
struct WaveModel {
    int16_t amplitudePosition;  // the amplitude slider's position (the classic pictures')
    double wavelength;          // in particle distances (centimetres)
    double period;              // in seconds
    bool standing;              // a second wave enters at the right end
    double amplitude = 0.0;     // the amplitude row's value in centimetres (runs in model time)
};

// Places the particles of the box of `kind` at model time t with particles 0..front reached
// by the wave (and, in a standing wave, 16 - front..16 by the second one). A wavelength or a
// period of 0 leaves every particle at rest.
void PlaceWaveParticles(const WaveModel& model, WaveKind kind, double t, int16_t front);
// Runs in model time. The displacement of particle i (0..16) at model time t with particles
// 0..front reached by the wave, in centimetres from its rest position: upward in the
// transverse box, to the right in the longitudinal one (the sum of both waves in a standing
// wave).
double WaveDisplacement(const WaveModel& model, WaveKind kind, double t, int16_t front, int i);
// The pixels a centimetre of displacement is drawn as. Along the row it is less where the
// usual size would let neighbours come too close: k A stays at most LongitudinalStrainLimit
// in the picture's own pixels (A of both waves together in a standing wave).
double DisplacementPixelsPerCentimetre(const WaveModel& model, WaveKind kind);
constexpr double LongitudinalStrainLimit = 0.8;
// The shortest wavelength the row takes outside classic mode: two particle distances, the
// shortest a row of particles shows without mistaking it for a longer one.
constexpr double ShortestWavelength = 2.0;

// The wave front after model time t: the last particle the wave has reached, never beyond 16.
// `front` is the front so far; a period of 0 keeps it.
int16_t AdvanceWaveFront(const WaveModel& model, double t, int16_t front);
