// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/side_by_side.h"

#include <type_traits>

namespace morvanex::circuit {

namespace {

// Moves an element of one circuit onto the combined netlist's nodes.
struct SideBySideRemap {
    Node offset;
    const std::string& tag;

    Node on(Node n) const { return n == kGround ? kGround : n + offset; }

    // The element is taken by value, so its copy is rewritten in place and returned while the
    // source netlist stays untouched.
    Element operator()(Element e) const {
        std::visit(
            [this](auto& part) {
                using T = std::decay_t<decltype(part)>;
                // Independent voltage sources and both op-amp kinds keep their inputs in plus and
                // minus; only the op-amps also have an out node to move.
                if constexpr (std::is_same_v<T, VoltageSource> || std::is_same_v<T, IdealOpAmp> ||
                              std::is_same_v<T, OpAmp>) {
                    part.plus = on(part.plus);
                    part.minus = on(part.minus);
                    if constexpr (!std::is_same_v<T, VoltageSource>) part.out = on(part.out);
                } else if constexpr (std::is_same_v<T, CurrentSource>) {
                    part.from = on(part.from);
                    part.to = on(part.to);
                } else if constexpr (std::is_same_v<T, CoupledInductors>) {
                    part.a = on(part.a);
                    part.b = on(part.b);
                    part.c = on(part.c);
                    part.d = on(part.d);
                } else {
                    part.a = on(part.a);
                    part.b = on(part.b);
                }
                // An empty name stays empty, so the SPICE writer still numbers it; appending the
                // tag keeps the element's leading letter in front.
                if (!part.name.empty()) part.name += '_' + tag;
            },
            e);
        return e;
    }
};

}  // namespace

Netlist side_by_side(const std::vector<TaggedNetlist>& circuits) {
    Netlist out;
    for (const TaggedNetlist& c : circuits) {
        // Node n (not ground) of this circuit becomes node n + offset of the combined one.
        const Node offset = out.node_count() - 1;
        // Index 0 is ground and gets no node of its own; the rest are appended in order, which is
        // what makes n + offset point at the right one.
        for (std::size_t n = 1; n < c.netlist.node_names.size(); ++n) {
            out.add_node(c.tag + '_' + c.netlist.node_names[n]);
        }
        const SideBySideRemap remap{offset, c.tag};
        // Elements are added only after all of this circuit's nodes exist, so every remapped node
        // is already present.
        for (const Element& e : c.netlist.elements) out.add(remap(e));
    }
    return out;
}

}  // namespace morvanex::circuit
