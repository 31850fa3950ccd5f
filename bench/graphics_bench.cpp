// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing operations that every animation frame uses, each beside a plain memset or
// memcpy of the same bytes, so the figures show what the layer costs over raw memory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/graphics.h"

namespace {

// Sets the mode once for all benchmarks.
void EnsureGraphics()
{
    if (!GraphicsInitialised()) InitGraph(VgaDriver, VgaMode640x350, "");
}

// The spring figure's strip: a 41 x 218 viewport cleared every frame.
void ClearStripViewport(benchmark::State& state)
{
    EnsureGraphics();
    SetViewPort(30, 101, 70, 318, true);
    for (auto _ : state) ClearViewPort();
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    state.SetBytesProcessed(state.iterations() * 41 * 218);
}
BENCHMARK(ClearStripViewport);

void MemsetStripBytes(benchmark::State& state)
{
    std::vector<uint8_t> bytes(41 * 218);
    for (auto _ : state) {
        std::memset(bytes.data(), 0, bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 41 * 218);
}
BENCHMARK(MemsetStripBytes);

// The spring: a 16-point zigzag polyline, 40 pixels wide and 180 high.
void SpringPolyline(benchmark::State& state)
{
    EnsureGraphics();
    SetViewPort(30, 101, 70, 318, true);
    SetColor(12);
    int points[32];
    for (int i = 0; i < 16; ++i) {
        points[2 * i] = (i < 2 || i > 13) ? 20 : (i % 2 ? 0 : 40);
        points[2 * i + 1] = 12 * i;
    }
    for (auto _ : state) DrawPoly(16, points);
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
}
BENCHMARK(SpringPolyline);

// About the number of pixels the spring's polyline sets (15 segments of about 13 steps).
void MemsetPolylineBytes(benchmark::State& state)
{
    std::vector<uint8_t> bytes(15 * 41);
    for (auto _ : state) {
        std::memset(bytes.data(), 12, bytes.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemsetPolylineBytes);

// The mass: a filled disc of radius 20 with its outline.
void MassDisc(benchmark::State& state)
{
    EnsureGraphics();
    SetColor(14);
    SetFillStyle(SolidFill, 14);
    for (auto _ : state) PieSlice(100, 100, 0, 360, 20);
}
BENCHMARK(MassDisc);

// The disc's bounding box, 41 x 33 pixels.
void MemsetDiscBox(benchmark::State& state)
{
    std::vector<uint8_t> bytes(41 * 33);
    for (auto _ : state) {
        std::memset(bytes.data(), 14, bytes.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemsetDiscBox);

// One 640 x 70 band of a page copy: GetImage on one page, PutImage on the other.
void BandGetPut(benchmark::State& state)
{
    EnsureGraphics();
    std::vector<uint8_t> band(ImageSize(0, 0, 639, 69));
    for (auto _ : state) {
        SetActivePage(0);
        GetImage(0, 70, 639, 139, band.data());
        SetActivePage(1);
        PutImage(0, 70, band.data(), band.size());
    }
    SetActivePage(0);
    state.SetBytesProcessed(state.iterations() * 640 * 70);
}
BENCHMARK(BandGetPut);

void MemcpyBandBytes(benchmark::State& state)
{
    std::vector<uint8_t> from(640 * 70, 3), to(640 * 70);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 640 * 70);
}
BENCHMARK(MemcpyBandBytes);

// The host's conversion of the visual page through the palette into RGB.
void PageToRgb(benchmark::State& state)
{
    EnsureGraphics();
    std::vector<uint8_t> rgb(ScreenWidth * ScreenHeight * 3);
    for (auto _ : state) {
        RenderVisualPage(rgb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rgb.size()));
}
BENCHMARK(PageToRgb);

void MemcpyRgbBytes(benchmark::State& state)
{
    std::vector<uint8_t> from(ScreenWidth * ScreenHeight * 3, 7), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(to.size()));
}
BENCHMARK(MemcpyRgbBytes);

}  // namespace
