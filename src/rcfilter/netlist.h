// SPDX-License-Identifier: GPL-3.0-or-later
// The RC filters of a design as circuits: the three lowpass ladders (one, two and three
// sections, each a series resistor followed by a capacitor to ground) and the one-section
// highpass, between the source and load impedances the caller gives (an ideal source and an
// open output unless told). Parts are named R1, C1, R2, C2 ... from the input on.
#pragma once

#include <array>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "rcfilter/design.h"

namespace morvanex::rcfilter {

struct RcSection {
    double ohms = 0;
    double farads = 0;
};
using RcLadder = std::vector<RcSection>;

// The three lowpass ladders of a design, from its base resistance and key capacitor.
std::array<RcLadder, 3> lowpass_ladders(const Design& design);

circuit::FilterCircuit ladder_circuit(const RcLadder& ladder, circuit::Terminations ends = {});
// The series capacitor C1 (the key capacitor) and R1 (the base resistance) to ground.
circuit::FilterCircuit highpass_circuit(const Design& design, circuit::Terminations ends = {});

}  // namespace morvanex::rcfilter
