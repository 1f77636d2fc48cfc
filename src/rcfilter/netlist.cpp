// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter/netlist.h"

#include <string>

#include "common/circuit/units.h"

namespace morvanex::rcfilter {

using circuit::kFaradsPerNf;

std::array<RcLadder, 3> lowpass_ladders(const Design& design) {
    const double r = design.R_base;
    // The key capacitor is converted from nanofarads to farads here. The factors and resistor
    // multiples are those of the Design's C1 to C5, R1 and R2.
    const double c = design.C_base * kFaradsPerNf;
    return {RcLadder{{r, c}}, RcLadder{{r, 0.604 * c}, {10 * r, 0.0604 * c}},
            RcLadder{{r, 0.458 * c}, {10 * r, 0.0458 * c}, {100 * r, 0.00458 * c}}};
}

// Each section adds one node, with its resistor from the previous node to it and its capacitor
// from it to ground. Three sections give in, R1, n1, R2, n2, R3, out. An empty ladder adds no
// node, so out is in.
circuit::FilterCircuit ladder_circuit(const RcLadder& ladder, circuit::Terminations ends) {
    circuit::FilterCircuit c;
    c.terminations = ends;
    circuit::Node node = c.in = c.netlist.add_node("in");
    for (std::size_t k = 1; k <= ladder.size(); ++k) {
        const std::string number = std::to_string(k);
        const circuit::Node next =
            c.netlist.add_node(k == ladder.size() ? std::string("out") : "n" + number);
        c.add("R" + number, circuit::Resistor{node, next, ladder[k - 1].ohms});
        c.add("C" + number, circuit::Capacitor{next, circuit::kGround, ladder[k - 1].farads});
        node = next;
    }
    c.out = node;
    return c;
}

circuit::FilterCircuit highpass_circuit(const Design& design, circuit::Terminations ends) {
    circuit::FilterCircuit c;
    c.terminations = ends;
    c.in = c.netlist.add_node("in");
    c.out = c.netlist.add_node("out");
    // Uses the same key capacitor and base resistance as the one-section lowpass, so both have the
    // same corner frequency.
    c.add("C1", circuit::Capacitor{c.in, c.out, design.C_base * kFaradsPerNf});
    c.add("R1", circuit::Resistor{c.out, circuit::kGround, design.R_base});
    return c;
}

}  // namespace morvanex::rcfilter
