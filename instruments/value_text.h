// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and units as the instruments write them on the picture: in the program's code page,
// with the decimal sign of the run's language (a comma in Slovak and Czech, a point in
// English), and lengths in the prefix that keeps the numbers short.
#pragma once

#include <string>

// How a quantity's values are written: in `text` (Kamenický), each SI value divided by
// `factor` (a length of 0.05 m is written 5 cm: text "cm", factor 0.01).
struct DisplayUnit {
    std::string text;
    double factor = 1.0;
};

// The unit an SI unit (UTF-8, as the graphs publish it) is written in for values of about
// `magnitude`: metres become cm or mm where that keeps the numbers short; signs the program's
// fonts lack are spelt out ("m/s²" as "m/s2", "s⁻¹" as "1/s").
DisplayUnit DisplayUnitFor(const std::string& siUnit, double magnitude);
// `value` with `decimals` digits after the decimal sign of the run's language.
std::string NumberText(double value, int decimals);
// The digits after the decimal sign that show a value to `resolution` (in the unit written).
int DecimalsFor(double resolution);
// A symbol or caption of UTF-8 in the program's code page ("?" for what it lacks).
std::string KamenickyText(const std::string& utf8);
