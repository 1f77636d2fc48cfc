// SPDX-License-Identifier: GPL-3.0-or-later
// Each line of an AF PSN as the circuit engine's first-order stages, fitted from each section's
// own netlist: what the fast response, the worst-suppression search and the tolerance runs
// evaluate, far more often than a nodal solve per frequency would allow.
#pragma once

#include <vector>

#include "afpsn/network/network.h"
#include "common/circuit/rational.h"

namespace morvanex::afpsn {

struct NetworkStages {
    std::vector<circuit::Rational> upper;
    std::vector<circuit::Rational> lower;
};

// A section whose parts cannot be fitted (a value that is zero, negative or not finite) gives a
// stage of NaN coefficients, so every figure of its line is NaN.
NetworkStages network_stages(const Network& network);

}  // namespace morvanex::afpsn
