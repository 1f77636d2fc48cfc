// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/netlist.h"

#include <string>

#include "common/circuit/units.h"

namespace morvanex::activefilter {

namespace {

using circuit::Capacitor;
using circuit::FilterCircuit;
using circuit::kFaradsPerNf;
using circuit::kGround;
using circuit::kOhmsPerKohm;
using circuit::Node;
using circuit::Resistor;

// The gain network's resistor to ground, printed "10K"; the design's stage gain
// 1 + R_f / 10 is taken with it.
constexpr double kGainGroundKohm = 10;

// Places a stage's parts under their names, by their role in the stage.
struct StageBuilder {
    FilterCircuit& c;
    int stage;
    bool lowpass;

    std::string name(char kind, const char* role) const {
        return kind + std::to_string(stage) + role;
    }
    Node node(const char* kind) const { return c.netlist.add_node(kind + std::to_string(stage)); }
    void resistor(const char* role, Node a, Node b, double kohm) const {
        c.add(name('R', role), Resistor{a, b, kohm * kOhmsPerKohm});
    }
    void capacitor(const char* role, Node a, Node b, double nf) const {
        c.add(name('C', role), Capacitor{a, b, nf * kFaradsPerNf});
    }
    // The series elements are resistors in a lowpass and capacitors in the highpass; the
    // shunts the other way round.
    void series(const char* role, Node a, Node b, const Printed& value) const {
        lowpass ? resistor(role, a, b, value.value) : capacitor(role, a, b, value.value);
    }
    void shunt(const char* role, Node a, Node b, const Printed& value) const {
        lowpass ? capacitor(role, a, b, value.value) : resistor(role, a, b, value.value);
    }
    // Where a finite gain-bandwidth model would replace the ideal amplifier.
    void op_amp(Node plus, Node minus, Node out) const {
        c.add("U" + std::to_string(stage), circuit::IdealOpAmp{plus, minus, out});
    }
};

}  // namespace

FilterCircuit sallen_key_circuit(const FilterDesign& design) {
    FilterCircuit c;
    const bool lowpass = design.type != DesignType::HighpassUnity;
    Node from = c.in = c.netlist.add_node("in");
    for (int k = 1; k <= design.stage_count; ++k) {
        const StageDesign& s = design.stages[k - 1];
        const StageBuilder b{c, k, lowpass};
        const bool last = k == design.stage_count;
        const Node out = last ? c.netlist.add_node("out") : b.node("O");
        if (s.first_order) {
            const Node p = b.node("P");
            b.series("a", from, p, s.series);
            b.shunt("g", p, kGround, s.to_ground);
            b.op_amp(p, out, out);
        } else {
            const Node m = b.node("M");
            const Node p = b.node("P");
            b.series("a", from, m, s.series);
            b.series("b", m, p, s.series);
            b.shunt("f", m, out, s.feedback);
            b.shunt("g", p, kGround, s.to_ground);
            if (design.type == DesignType::LowpassGain) {
                const Node g = b.node("G");
                b.resistor("g", g, kGround, kGainGroundKohm);
                b.resistor("f", g, out, s.r_f.value);
                b.op_amp(p, g, out);
            } else {
                b.op_amp(p, out, out);
            }
        }
        from = out;
    }
    c.out = from;
    return c;
}

}  // namespace morvanex::activefilter
