// SPDX-License-Identifier: GPL-3.0-or-later
// Where the wave model puts the particles: the advance of the wave front, the parameters that
// leave the row at rest, and the sums of the two waves of a standing wave at its extremes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "screens/wave_screen.h"

namespace {

constexpr WaveModel Progressive{192, 12.0, 2.4, false};
constexpr WaveModel Standing{130, 12.0, 2.4, true};

// The front after `frames` frames of 0.2 s, advanced as a run advances it.
int16_t FrontAfter(const WaveModel& model, int frames)
{
    int16_t front = 0;
    double t = 0.0;
    for (int k = 0; k < frames; ++k) {
        t += 0.2;
        front = AdvanceWaveFront(model, t, front);
    }
    return front;
}

TEST(WaveFront, AdvancesByWavelengthOverPeriodAndStopsAtTheLastParticle)
{
    struct Case {
        const char* name;
        WaveModel model;
        int frames;
        int16_t front;
    } cases[] = {
        {"defaults, one frame", Progressive, 1, 1},
        {"defaults, a period", Progressive, 12, 12},
        {"defaults, long after", Progressive, 200, 16},
        {"ten particles a frame", {192, 25.0, 0.5, false}, 1, 10},
        {"ten particles a frame, capped", {192, 25.0, 0.5, false}, 2, 16},
        {"0.48 particle a frame, not yet in the middle", {130, 12.0, 5.0, true}, 16, 7},
        {"0.48 particle a frame, in the middle", {130, 12.0, 5.0, true}, 17, 8},
        {"shortest period of the slider", {192, 25.0, 1.0 / 64, false}, 1, 16},
        {"wavelength 0", {192, 0.0, 2.4, false}, 5, 0},
        {"period 0", {192, 12.0, 0.0, false}, 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FrontAfter(c.model, c.frames), c.front) << c.name;
}

TEST(WaveParticles, ZeroParametersLeaveEveryParticleAtRest)
{
    const WaveModel models[] = {
        {0, 12.0, 2.4, false},   {0, 12.0, 2.4, true},  {192, 0.0, 2.4, false},
        {192, 12.0, 0.0, false}, {130, 0.0, 2.4, true}, {130, 12.0, 0.0, true},
    };
    for (const WaveModel& model : models) {
        for (WaveKind kind : {WaveKind::Transverse, WaveKind::Longitudinal}) {
            for (double t : {0.2, 0.6, 1.4, 3.0}) {
                PlaceWaveParticles(model, kind, t, 16);
                for (int i = 0; i < WaveParticleCount; ++i) {
                    EXPECT_EQ(WaveParticles[i].x, 33 * i + 40) << i;
                    EXPECT_EQ(WaveParticles[i].y, 74) << i;
                }
            }
        }
    }
}

TEST(WaveParticles, OnlyThePassedParticlesMoveAndOnlyInTheirBox)
{
    // A quarter period in: particle 0 is at its highest (transverse) or furthest right.
    const double t = 0.6;
    PlaceWaveParticles(Progressive, WaveKind::Transverse, t, 3);
    EXPECT_EQ(WaveParticles[0].y, 74 - 32);
    for (int i = 0; i < WaveParticleCount; ++i) EXPECT_EQ(WaveParticles[i].x, 33 * i + 40) << i;
    for (int i = 4; i < WaveParticleCount; ++i) EXPECT_EQ(WaveParticles[i].y, 74) << i;

    PlaceWaveParticles(Progressive, WaveKind::Longitudinal, t, 3);
    EXPECT_EQ(WaveParticles[0].x, 40 + 27);
    for (int i = 0; i < WaveParticleCount; ++i) EXPECT_EQ(WaveParticles[i].y, 74) << i;
    for (int i = 4; i < WaveParticleCount; ++i) EXPECT_EQ(WaveParticles[i].x, 33 * i + 40) << i;
}

TEST(WaveParticles, SecondWaveMirrorsTheFirstFromTheRightEnd)
{
    // Before the fronts meet each end shows one wave alone: the same displacement upwards,
    // the opposite one along the row.
    for (double t : {0.2, 0.4, 0.6, 0.8, 1.0}) {
        PlaceWaveParticles(Standing, WaveKind::Transverse, t, 5);
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(WaveParticles[16 - i].y, WaveParticles[i].y) << t;
        PlaceWaveParticles(Standing, WaveKind::Longitudinal, t, 5);
        for (int i = 0; i <= 5; ++i) {
            const int left = WaveParticles[i].x - (33 * i + 40);
            const int right = WaveParticles[16 - i].x - (33 * (16 - i) + 40);
            EXPECT_LE(std::abs(left + right), 1) << t << " particle " << i;
        }
        EXPECT_NE(WaveParticles[0].x, 40) << t;
    }
}

TEST(WaveParticles, LargestStandingAmplitudeReaches52PixelsAtTheAntinodes)
{
    const WaveModel largest{160, 12.0, 2.4, true};
    int swing[WaveParticleCount] = {};
    double t = 0.0;
    for (int k = 0; k < 48; ++k, t += 0.2) {
        PlaceWaveParticles(largest, WaveKind::Transverse, t, 16);
        for (int i = 0; i < WaveParticleCount; ++i)
            swing[i] = std::max(swing[i], std::abs(WaveParticles[i].y - 74));
    }
    for (int i : {2, 8, 14}) EXPECT_EQ(swing[i], 52) << i;
    for (int i : {5, 11}) EXPECT_EQ(swing[i], 0) << i;
}

}  // namespace
