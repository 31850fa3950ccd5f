// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and units written by the instruments.
#include "instruments/value_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/code_page.h"
#include "platform/language.h"

// Turns SI values and units into text for the picture. DisplayUnitFor gives the unit and the
// factor to divide by, DecimalsFor the digits that the resolution needs, and NumberText writes the
// quotient. Units without a case of their own go through KamenickyText.
DisplayUnit DisplayUnitFor(const std::string& siUnit, double magnitude)
{
    if (siUnit == "m") {
        const double size = std::fabs(magnitude);
        if (size >= 1.0) return {"m", 1.0};
        if (size >= 0.01) return {"cm", 0.01};
        return {"mm", 0.001};
    }
    if (siUnit == "m/s²") return {"m/s2", 1.0};
    if (siUnit == "s⁻¹") return {"1/s", 1.0};
    return {KamenickyText(siUnit), 1.0};
}

std::string NumberText(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 9);
    // With 2 decimals, -0.004 becomes -0.4 and rounds to zero, so it is written as 0.00 without a
    // sign.
    const double shown = std::round(value * std::pow(10.0, decimals));
    if (shown == 0.0) value = 0.0;  // no "-0"
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    if (CurrentLanguage() != Language::English) std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

int DecimalsFor(double resolution)
{
    if (!(resolution > 0.0) || !std::isfinite(resolution)) return 0;
    // A resolution of 0.05 gives 1.3, raised to 2 digits; the 1e-9 keeps 0.01 at 2 despite
    // rounding error. Resolutions of 1 or more give 0.
    return std::clamp(static_cast<int>(std::ceil(-std::log10(resolution) - 1e-9)), 0, 6);
}

std::string KamenickyText(const std::string& utf8)
{
    std::string result;
    for (size_t at = 0; at < utf8.size();) {
        // DecodeUtf8 moves `at` on even over a broken byte, so the loop always ends.
        const char32_t c = DecodeUtf8(utf8, at);
        const std::vector<uint8_t> codes = KamenickyCodesOf(c);
        if (codes.empty())
            result += '?';
        else
            for (uint8_t code : codes) result += static_cast<char>(code);
    }
    return result;
}
