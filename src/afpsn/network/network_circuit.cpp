// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/network_circuit.h"

#include <vector>

#include "common/circuit/units.h"

namespace morvanex::afpsn {
using circuit::kFaradsPerNf;
using circuit::kOhmsPerKohm;

// Adds three nodes (name+"m", name+"p", name), then the input resistor from `from` to minus, the
// feedback resistor from minus to the output, R from `from` to plus, C from plus to ground, and an
// ideal op-amp. Every part starts at value 0 and gets its real value from set_section_values
// through the indices kept in p.
SectionParts append_section(circuit::Netlist& n, circuit::Node from, const Section& section,
                            const std::string& name) {
    SectionParts p;
    const circuit::Node minus = n.add_node(name + "m");
    const circuit::Node plus = n.add_node(name + "p");
    p.out = n.add_node(name);
    p.r_in = n.add(circuit::Resistor{from, minus, 0, "RI" + name});
    p.r_fb = n.add(circuit::Resistor{minus, p.out, 0, "RF" + name});
    p.r = n.add(circuit::Resistor{from, plus, 0, "R" + name});
    p.c = n.add(circuit::Capacitor{plus, circuit::kGround, 0, "C" + name});
    n.add(circuit::IdealOpAmp{plus, minus, p.out, name});
    set_section_values(n, p, section);
    return p;
}

// Values go in as ohms and farads. std::get throws if an index holds another part type, so p must
// come from append_section on this same netlist.
void set_section_values(circuit::Netlist& n, const SectionParts& p, const Section& s) {
    std::get<circuit::Resistor>(n.elements[p.r_in]).ohms = s.r_in_kohm * kOhmsPerKohm;
    std::get<circuit::Resistor>(n.elements[p.r_fb]).ohms = s.r_fb_kohm * kOhmsPerKohm;
    std::get<circuit::Resistor>(n.elements[p.r]).ohms = s.r_kohm * kOhmsPerKohm;
    std::get<circuit::Capacitor>(n.elements[p.c]).farads = s.c_nf * kFaradsPerNf;
}

// A 1 V source at "in" drives both lines. An empty line leaves its output at the input node.
NetworkCircuit network_circuit(const Network& network) {
    NetworkCircuit c;
    circuit::Netlist& n = c.netlist;
    c.input = n.add_node("in");
    c.source = n.add(circuit::VoltageSource{c.input, circuit::kGround, 1, "VIN"});
    const auto build_line = [&](const std::vector<Section>& line, const std::string& prefix) {
        circuit::Node from = c.input;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Each section is driven from the previous one's output, and sections are named from
            // 1: u1, u2 and so on.
            from = append_section(n, from, line[i], prefix + std::to_string(i + 1)).out;
        }
        return from;
    };
    c.upper_out = build_line(network.upper, "u");
    c.lower_out = build_line(network.lower, "l");
    return c;
}

}  // namespace morvanex::afpsn
