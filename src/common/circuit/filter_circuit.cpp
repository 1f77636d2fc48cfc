#include "common/circuit/filter_circuit.h"

#include <cmath>

#include "common/circuit/ac_solve.h"

namespace morvanex::circuit {

int add_named(Netlist& netlist, PartNames& names, std::string name, Element part) {
    std::visit(
        [&](auto& p) {
            if (p.name.empty()) p.name = name;
        },
        part);
    // Elements added without a name (straight into the netlist) keep an empty one, so the
    // names stay index for index.
    names.resize(netlist.elements.size());
    names.push_back(std::move(name));
    return netlist.add(std::move(part));
}

DrivenCircuit driven(const FilterCircuit& filter) {
    DrivenCircuit d{filter.netlist, filter.part_names, 0, filter.out, filter.in, filter.in};
    const Terminations& t = filter.terminations;
    Node& src = d.src;
    if (t.source_ohms != 0) {
        src = d.netlist.add_node("src");
        add_named(d.netlist, d.part_names, "RS", Resistor{src, filter.in, t.source_ohms});
    }
    d.source = add_named(d.netlist, d.part_names, "VIN", VoltageSource{src, kGround, 1});
    // An open output has no load; any other value, even one the engine refuses, is placed.
    if (!(std::isinf(t.load_ohms) && t.load_ohms > 0)) {
        add_named(d.netlist, d.part_names, "RL", Resistor{filter.out, kGround, t.load_ohms});
    }
    return d;
}

std::optional<double> gain_db(const DrivenCircuit& circuit, double f) {
    const auto h = transfer(circuit.netlist, circuit.source, circuit.out, f);
    if (!h || std::abs(*h) == 0) return std::nullopt;
    return 20 * std::log10(std::abs(*h));
}

}  // namespace morvanex::circuit
