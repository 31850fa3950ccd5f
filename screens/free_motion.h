// SPDX-License-Identifier: GPL-3.0-or-later
// The motion of the free oscillator: a mass on a spring released at y(0) = A with the
// velocity -bA, so that y'' + 2b y' + w0^2 y = 0 gives y = A e^(-bt) cos(wd t) with
// wd = sqrt(w0^2 - b^2) while b < w0, and its continuation past that (see FreeMotionAt).
// Displacements are measured downward, as the panel's amplitude pulls the mass down.
#pragma once

// Displacement (m), velocity (m/s) and acceleration (m/s^2) at one moment.
struct FreeMotion {
    double y = 0.0;
    double v = 0.0;
    double a = 0.0;
};

// The angular frequency of the damped oscillation, sqrt(w0^2 - b^2) in s^-1; 0 when the
// damping b reaches the natural angular frequency w0 (no oscillation is left).
double DampedAngularFrequency(double damping, double naturalFrequency);

// The motion at time t (s) of the oscillator released at `amplitude` (m), with damping b
// (s^-1) and natural angular frequency w0 (s^-1). Under-damped: y = A e^(-bt) cos(wd t);
// critically damped: y = A e^(-bt); over-damped: y = A e^(-bt) cosh(g t), g = sqrt(b^2 - w0^2)
// (the same release, so the three join as b grows). v and a are the derivatives of y. With
// no finite w0 (a mass of zero) nothing holds the mass back from its rest: all is zero.
FreeMotion FreeMotionAt(double amplitude, double damping, double naturalFrequency, double t);
