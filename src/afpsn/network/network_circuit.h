// SPDX-License-Identifier: GPL-3.0-or-later
// The AF PSN as a netlist for the circuit engine, with the names its SPICE export shows: the
// source VIN drives node "in"; section k of the upper line has its minus and plus inputs at
// "u<k>m" and "u<k>p" and its output at "u<k>", its parts RIu<k> (input), RFu<k> (feedback),
// Ru<k>, Cu<k> and the op-amp u<k> (E in SPICE); the lower line the same with "l".
#pragma once

#include <string>

#include "afpsn/network/network.h"
#include "common/circuit/netlist.h"

namespace morvanex::afpsn {

// Both lines fed from one source: the netlist, the source's element index and the nodes.
struct NetworkCircuit {
    circuit::Netlist netlist;
    int source = 0;
    circuit::Node input = 0;
    circuit::Node upper_out = 0;
    circuit::Node lower_out = 0;
};
NetworkCircuit network_circuit(const Network& network);

// Where append_section put a section: its output node and its parts' element indices.
struct SectionParts {
    circuit::Node out = 0;
    int r_in = 0;
    int r_fb = 0;
    int r = 0;
    int c = 0;
};
// Appends section `name` ("u1") driven from node `from`.
SectionParts append_section(circuit::Netlist& netlist, circuit::Node from, const Section& section,
                            const std::string& name);
// Writes a section's values (kOhm, nF) into the parts append_section placed.
void set_section_values(circuit::Netlist& netlist, const SectionParts& parts,
                        const Section& section);

}  // namespace morvanex::afpsn
