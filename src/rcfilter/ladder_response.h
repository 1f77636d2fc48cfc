// The frequency response of the RC lowpass ladders, from their component values.
#pragma once

#include <array>
#include <complex>
#include <vector>

#include "rcfilter/design.h"

namespace morvanex::rcfilter {

// One ladder section: a series resistor followed by a capacitor to ground.
struct RcSection {
    double ohms;
    double farads;
};
using RcLadder = std::vector<RcSection>;

// The voltage gain of a ladder driven from an ideal source and left open at its output, at
// `hertz`. Each section is a chain (ABCD) matrix; multiplying them in order takes the loading
// of every section by the ones after it into account. The gain is 1 / A of the whole chain.
std::complex<double> rc_ladder_gain(const RcLadder& ladder, double hertz);

// The three lowpass ladders of a design (one, two and three sections), in ohms and farads,
// computed from the base resistance and the key capacitor.
std::array<RcLadder, 3> lowpass_ladders(const Design& design);

}  // namespace morvanex::rcfilter
