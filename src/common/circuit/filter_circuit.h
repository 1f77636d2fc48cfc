// SPDX-License-Identifier: GPL-3.0-or-later
// A designed filter as a circuit: its parts between an input and an output node (ground the
// return of both), the terminations it is meant to work between, and the one way every tool's
// filter is driven for a response.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/circuit/netlist.h"
#include "common/circuit/polar.h"

namespace morvanex::circuit {

class AcSystem;

struct Terminations {
    double source_ohms = 0;                                      // 0: an ideal voltage source
    double load_ohms = std::numeric_limits<double>::infinity();  // infinity: open
};

// The name of each element of a netlist, index for index ("C1", "L2" as the tool's sheet
// calls its parts; empty for an element added without one).
using PartNames = std::vector<std::string>;
PartNames part_names(const Netlist& netlist);

// Adds `part` to `netlist`, giving it `name` when it has none of its own (the SPICE writer
// writes it); returns the element's index.
int add_named(Netlist& netlist, std::string name, Element part);

struct FilterCircuit {
    Netlist netlist;  // the filter's parts only: no source, no terminations
    Node in = 0;
    Node out = 0;
    Terminations terminations;

    int add(std::string name, Element part) {
        return add_named(netlist, std::move(name), std::move(part));
    }
};

// The filter between its terminations: a source VIN of 1 V (the open-circuit voltage) drives
// node "src", RS runs from src to the filter's input (without RS, VIN drives the input
// itself), RL from the output to ground (none for an open output).
struct DrivenCircuit {
    Netlist netlist;
    int source = 0;  // VIN's element index, for transfer()
    Node out = 0;
    Node src = 0;  // the node VIN drives: "src", or the input itself without RS
    Node in = 0;
};

DrivenCircuit driven(const FilterCircuit& filter);

// V(out) / V(src) of `circuit` from `system`, made of its netlist (or of one with its nodes,
// updated with other part values) and just solved: what a trial of many solves reads.
Polar solved_gain(const AcSystem& system, const DrivenCircuit& circuit);

// 20 log10 |V(out) / V(src)| at f Hz; no value where the circuit has no single solution or
// the output is exactly zero.
std::optional<double> gain_db(const DrivenCircuit& circuit, double f);

}  // namespace morvanex::circuit
