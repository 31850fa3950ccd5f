// SPDX-License-Identifier: GPL-3.0-or-later
// Clear steps for scales: 1, 2 and 5 times a power of ten.
#pragma once

// The least of 1, 2, 5 × 10^n that is at least `value` (value > 0; 1 otherwise).
double ClearStepAtLeast(double value);
// The greatest of 1, 2, 5 × 10^n that is at most `value` (value > 0; 1 otherwise).
double ClearStepAtMost(double value);
