// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/filter_circuit.h"

#include <cmath>

#include "common/circuit/ac_solve.h"
#include "common/circuit/ac_system.h"

namespace morvanex::circuit {

PartNames part_names(const Netlist& netlist) {
    PartNames names;
    // The names are pushed in element order, so index i here is element i.
    for (const Element& e : netlist.elements) names.push_back(name_of(e));
    return names;
}

int add_named(Netlist& netlist, std::string name, Element part) {
    // Every Element alternative has a `name` field, so this visit compiles for each of them. A
    // name the part already carries is kept.
    std::visit(
        [&](auto& p) {
            if (p.name.empty()) p.name = std::move(name);
        },
        part);
    return netlist.add(std::move(part));
}

DrivenCircuit driven(const FilterCircuit& filter) {
    // The copy starts with src = in, which is correct when there is no RS; out and in keep the
    // filter's node numbers.
    DrivenCircuit d{filter.netlist, 0, filter.out, filter.in, filter.in};
    const Terminations& t = filter.terminations;
    Node& src = d.src;
    // Only an exact 0 drives the input directly; any other value, even a negative one, adds RS and
    // a "src" node.
    if (t.source_ohms != 0) {
        src = d.netlist.add_node("src");
        add_named(d.netlist, "RS", Resistor{src, filter.in, t.source_ohms});
    }
    d.source = add_named(d.netlist, "VIN", VoltageSource{src, kGround, 1});
    // An open output has no load; any other value, even one the engine refuses, is placed.
    if (!(std::isinf(t.load_ohms) && t.load_ohms > 0)) {
        add_named(d.netlist, "RL", Resistor{filter.out, kGround, t.load_ohms});
    }
    return d;
}

Polar solved_gain(const AcSystem& system, const DrivenCircuit& circuit) {
    // Dividing by V(src) instead of assuming 1 V keeps the ratio right at whatever amplitude the
    // system was excited.
    const std::complex<double> h = system.voltage(circuit.out) / system.voltage(circuit.src);
    return {std::abs(h), std::arg(h)};
}

std::optional<double> gain_db(const DrivenCircuit& circuit, double f) {
    const auto h = transfer(circuit.netlist, circuit.source, circuit.out, f);
    // An exactly zero output is refused because log10(0) is minus infinity.
    if (!h || std::abs(*h) == 0) return std::nullopt;
    return 20 * std::log10(std::abs(*h));
}

}  // namespace morvanex::circuit
