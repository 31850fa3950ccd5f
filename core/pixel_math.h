// SPDX-License-Identifier: GPL-3.0-or-later
// Turning real numbers into 16-bit pixel values. Pixel fields are 16-bit signed; a real that
// is out of that range (or not a number at all, as after a division by a zero mass) must not
// reach a plain cast, which would be undefined, so every such conversion goes through here.
#pragma once

#include <cmath>
#include <cstdint>

// Truncates toward zero and clamps into -32768..32767; a NaN gives 0.
inline int16_t SaturateToInt16(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 32767.0) return INT16_MAX;
    if (value <= -32768.0) return INT16_MIN;
    return static_cast<int16_t>(std::trunc(value));
}
