// SPDX-License-Identifier: GPL-3.0-or-later
// One-off AC analysis of a Netlist at one frequency. A sweep keeps an AcSystem instead, which
// stamps and allocates once.
#pragma once

#include <complex>
#include <optional>
#include <utility>
#include <vector>

#include "common/circuit/ac_system.h"
#include "common/circuit/netlist.h"
#include "common/circuit/polar.h"

namespace morvanex::circuit {

// Node voltages at f Hz, indexed by node (ground's is 0). No value when the circuit has no
// single solution (a floating node, a loop of sources, a part with a value that is zero,
// negative where it must not be, or not finite, a coupling outside 0 to 1) or f is negative
// or not finite.
std::optional<std::vector<std::complex<double>>> ac_solve(const Netlist& netlist, double f);

// V(node) / source amplitude with only the independent source `source` (an element index)
// driving and every other source set to zero. No value when `source` is no source with a
// non-zero amplitude or the circuit cannot be solved.
std::optional<std::complex<double>> transfer(const Netlist& netlist, int source, Node node,
                                             double f);

// V(first) / V(second) of each pair, from one solve at f with every source at its amplitude.
// No value when the circuit cannot be solved or a node does not exist; a ratio over a node at
// zero volts is not finite.
std::optional<std::vector<Polar>> voltage_ratios(const Netlist& netlist, double f,
                                                 const std::vector<std::pair<Node, Node>>& pairs);

}  // namespace morvanex::circuit
