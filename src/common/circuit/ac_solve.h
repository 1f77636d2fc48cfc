// Modified nodal analysis of a Netlist at one frequency, on complex numbers.
#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "common/circuit/netlist.h"

namespace morvanex::circuit {

// The angular frequency the tools use: 2 * PAI * f, with the program's pi, so that a part
// chosen for a pole at f (C = 1 / (2 PAI f R)) puts its pole exactly there.
double angular_frequency(double f);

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

}  // namespace morvanex::circuit
