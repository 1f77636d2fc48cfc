// SPDX-License-Identifier: GPL-3.0-or-later
// The root of an increasing function inside a bracket, by the Illinois form of regula falsi:
// as sure as bisection, and for the smooth functions here (logarithms of losses and edges
// against logarithms of frequencies, nearly straight lines) done in a handful of steps.
#pragma once

#include <cmath>

namespace morvanex::lcfilter::synthesis {

// f(lo) < 0 <= f(hi), both finite. A step that lands where f is not finite is taken as a
// bisection. Ends when the bracket is narrower than `tolerance` or after `steps` steps.
template <typename T, typename F>
T bracketed_root(F f, T lo, T hi, T f_lo, T f_hi, T tolerance, int steps = 100) {
    int side = 0;  // which end moved last: -1 low, +1 high
    for (int step = 0; step < steps && hi - lo > tolerance; ++step) {
        T t = (lo * f_hi - hi * f_lo) / (f_hi - f_lo);
        if (!(t > lo && t < hi)) t = (lo + hi) / 2;
        T v = f(t);
        if (!std::isfinite(v)) {
            t = (lo + hi) / 2;
            v = f(t);
            if (!std::isfinite(v)) break;
        }
        if (v == 0) return t;
        if (v < 0) {
            lo = t;
            f_lo = v;
            // A second move of the same end halves the other's value, so that the far end
            // moves too.
            if (side == -1) f_hi /= 2;
            side = -1;
        } else {
            hi = t;
            f_hi = v;
            if (side == 1) f_lo /= 2;
            side = 1;
        }
    }
    return (lo + hi) / 2;
}

}  // namespace morvanex::lcfilter::synthesis
