// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/ac_solve.h"

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;

bool valid_node(const Netlist& n, Node node) {
    return node >= 0 && node < n.node_count();
}

}  // namespace

// Each call stamps and factors a fresh AcSystem. Entry 0 stays zero for ground and the other nodes
// are filled from the solve.
std::optional<std::vector<Complex>> ac_solve(const Netlist& netlist, double f) {
    auto system = AcSystem::of(netlist);
    if (!system || !system->solve(f)) return std::nullopt;
    std::vector<Complex> v(netlist.node_count(), Complex(0));
    for (Node n = 1; n < netlist.node_count(); ++n) v[n] = system->voltage(n);
    return v;
}

std::optional<Complex> transfer(const Netlist& netlist, int source, Node node, double f) {
    // The index must name an element that is a voltage or current source with a non-zero
    // amplitude. Any other element, or a zero source, gives no value.
    if (source < 0 || source >= static_cast<int>(netlist.elements.size())) return std::nullopt;
    if (!valid_node(netlist, node)) return std::nullopt;
    const Element& e = netlist.elements[source];
    const auto* v = std::get_if<VoltageSource>(&e);
    const auto* i = std::get_if<CurrentSource>(&e);
    if (!(v && v->volts != Complex(0)) && !(i && i->amps != Complex(0))) return std::nullopt;
    auto system = AcSystem::of(netlist);
    if (!system || !system->solve_unit(f, netlist, source)) return std::nullopt;
    return system->voltage(node);
}

std::optional<std::vector<Polar>> voltage_ratios(const Netlist& netlist, double f,
                                                 const std::vector<std::pair<Node, Node>>& pairs) {
    // Every node is checked before anything is stamped, so a bad pair costs no solve.
    for (const auto& [a, b] : pairs) {
        if (!valid_node(netlist, a) || !valid_node(netlist, b)) return std::nullopt;
    }
    auto system = AcSystem::of(netlist);
    if (!system || !system->solve(f)) return std::nullopt;
    std::vector<Polar> out;
    out.reserve(pairs.size());
    for (const auto& [a, b] : pairs) {
        // One solve serves every pair. A zero in the denominator gives a non-finite magnitude and
        // phase rather than no value.
        const Complex r = system->voltage(a) / system->voltage(b);
        out.push_back({std::abs(r), std::arg(r)});
    }
    return out;
}

}  // namespace morvanex::circuit
