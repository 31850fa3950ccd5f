// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of a scale.
#include "instruments/scale_ticks.h"

#include <algorithm>
#include <cmath>

#include "instruments/scale_steps.h"

// Finds the multiples of a clear step that fall within a span of pixels. The spacing and the
// span's ends are turned into values, and each multiple between them is turned back into a pixel.
// A scale with no usable density or origin gives no ticks.
ScaleTicks TicksOf(const PictureScale& scale, int from, int to, int leastSpacing)
{
    ScaleTicks result;
    const double density = std::fabs(scale.pixelsPerUnit);
    if (!(density > 0.0) || !std::isfinite(density) || !std::isfinite(scale.origin)) return result;
    if (from > to) std::swap(from, to);
    // At 40 pixels a unit, a spacing of 30 needs 0.75, so the step is 1.
    const double step = ClearStepAtLeast(std::max(leastSpacing, 1) / density);
    double low = scale.ValueAt(from), high = scale.ValueAt(to);
    if (low > high) std::swap(low, high);
    const double first = std::ceil(low / step - 1e-9), last = std::floor(high / step + 1e-9);
    if (!(last - first < 1000.0)) return result;
    result.step = step;
    for (double k = first; k <= last; k += 1.0) {
        const double value = k * step;
        const int pixel = static_cast<int>(std::lround(scale.PixelOf(value)));
        if (pixel >= from && pixel <= to) result.ticks.push_back({value, pixel});
    }
    return result;
}
