// SPDX-License-Identifier: GPL-3.0-or-later
// The coefficients of a coupled-resonator bandpass (crystal ladders, top-C coupled LC
// resonators), read from the normalised lowpass ladder the synthesis gives: with the g-values
// g_0 = 1 (the source), g_1 ... g_n (the branches) and g_{n+1} (the load as a resistance after
// a shunt capacitor, as a conductance after a series inductor),
//   k(i, i+1) = 1 / sqrt(g_i g_{i+1}),   q_in = g_0 g_1,   q_out = g_n g_{n+1}.
// They are normalised to the prototype's passband edge (1 rad/s: the ripple edge of Chebyshev,
// the 3 dB point of the other families; printed k and q tables are often normalised to the
// 3 dB width instead). For a bandpass of fractional width w at that edge the real coupling is
// k w and the real end Q is q / w.
#pragma once

#include <optional>
#include <vector>

#include "lcfilter/synthesis/ladder.h"

namespace morvanex::lcfilter::synthesis {

struct CouplingCoefficients {
    double q_in = 0;
    double q_out = 0;
    std::vector<double> k;  // between resonators i and i+1, n - 1 of them

    int resonators() const { return static_cast<int>(k.size()) + 1; }
};

// None for a ladder with a resonant branch (an elliptic one: its transmission zeros are not a
// chain of coupled resonators) or with no branch.
std::optional<CouplingCoefficients> coupling_coefficients(const NormalizedLadder& ladder);

}  // namespace morvanex::lcfilter::synthesis
