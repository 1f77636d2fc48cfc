// SPDX-License-Identifier: GPL-3.0-or-later
// The random side of a run of trials: the generator of each trial, and draws from it that give
// the same numbers on every standard library and compiler. std::uniform_real_distribution and
// std::normal_distribution are left alone on purpose: their algorithms are the library's own,
// so a seed would give one result with libstdc++ and another with libc++.
//
// A part spread is a `Spread` (uniform, or normal truncated at three deviations) over a half
// width. Its draw is an offset within +-half width, in the unit of the half width: a part's
// relative tolerance (`tolerance(percent, spread).factor(g)`), a crystal's frequency offset
// in Hz (`PartSpread{hz, spread}.offset(g)`), a gain spread in dB. A kind of spread of its
// own is a function of the generator built on uniform_unit and standard_normal.
#pragma once

#include <cstdint>
#include <random>

namespace morvanex::trials {

// The 64-bit Mersenne Twister: its output sequence is fixed by the C++ standard.
using Generator = std::mt19937_64;

// The generator of trial `trial` of a run with `seed`: seeded from the two alone (well mixed,
// so that neighbouring trials are unrelated), so a trial draws the same whatever thread runs
// it and in whatever order.
Generator trial_generator(std::uint64_t seed, int trial);

// Uniform in [0, 1), from the top 53 bits of one output.
double uniform_unit(Generator& g);

// Standard normal (Box-Muller, two uniform draws per value).
double standard_normal(Generator& g);

enum class Spread {
    Uniform,   // anywhere within +-half width, evenly
    Gaussian,  // normal with the half width as three standard deviations, truncated there
};

struct PartSpread {
    double half_width = 0;
    Spread spread = Spread::Uniform;

    // An offset within +-half_width. Uniform takes one draw; Gaussian draws again while the
    // value lies beyond three deviations (one draw in 370), so no part passes its limit: a
    // 50 % capacitor stays above half its value instead of reaching zero.
    double offset(Generator& g) const;
    // 1 + offset: a part's value scaled by its relative spread.
    double factor(Generator& g) const { return 1 + offset(g); }
};

// A relative tolerance in percent (5: +-5 %).
inline PartSpread tolerance(double percent, Spread spread) {
    return {percent / 100, spread};
}

}  // namespace morvanex::trials
