// SPDX-License-Identifier: GPL-3.0-or-later
#include "rfpsn/netlist.h"

namespace morvanex::rfpsn {

namespace {

// The worksheet stores pF and uH; the circuit wants farads and henries.
constexpr double kFaradsPerPf = 1e-12;
constexpr double kHenriesPerUh = 1e-6;
// The splitter's two resistors: any equal pair makes a gain of -1; 1000 ohms is in every
// E series, so that rounding the parts leaves the splitter exact.
constexpr double kRfPsnSplitterOhms = 1000;

}  // namespace

SplitterCircuit rc_network_circuit(const RcNetwork& net) {
    SplitterCircuit s;
    circuit::Netlist& n = s.netlist;
    const circuit::Node collector = n.add_node("collector");
    const circuit::Node emitter = n.add_node("emitter");
    s.out1 = n.add_node("out1");
    s.out2 = n.add_node("out2");
    const auto add = [&](const char* name, circuit::Element part) {
        circuit::add_named(n, name, std::move(part));
    };
    // Equal and opposite sources stand for the collector and emitter signals, so every output is
    // referred to the emitter's +1 V.
    add("VC", circuit::VoltageSource{collector, circuit::kGround, -1});
    add("VE", circuit::VoltageSource{emitter, circuit::kGround, 1});
    add("R1", circuit::Resistor{collector, s.out1, net.R0});
    add("C1", circuit::Capacitor{s.out1, emitter, net.C0 * kFaradsPerPf});
    // Each junction is (-1 + jx)/(1 + jx) with x = wRC: amplitude 1 at 180 - 2 atan x degrees from
    // the emitter, so 135 degrees for branch 1 and 45 for branch 2, 90 apart.
    add("R2", circuit::Resistor{collector, s.out2, net.R1});
    add("C2", circuit::Capacitor{s.out2, emitter, net.C1 * kFaradsPerPf});
    return s;
}

circuit::FilterCircuit rc_network_filter(const RcNetwork& net, RcOutput output) {
    circuit::FilterCircuit c;  // an ideal source at the emitter, an open load
    circuit::Netlist& n = c.netlist;
    c.in = n.add_node("emitter");
    const circuit::Node collector = n.add_node("collector");
    const circuit::Node inverting = n.add_node("split_inv");
    const circuit::Node out1 = n.add_node("out1");
    const circuit::Node out2 = n.add_node("out2");
    // With U1, the two equal resistors form an inverter of gain -1, so the collector carries minus
    // the emitter signal.
    c.add("RSPLIT_E", circuit::Resistor{c.in, inverting, kRfPsnSplitterOhms});
    c.add("RSPLIT_C", circuit::Resistor{inverting, collector, kRfPsnSplitterOhms});
    c.add("U1", circuit::IdealOpAmp{circuit::kGround, inverting, collector});
    c.add("R1", circuit::Resistor{collector, out1, net.R0});
    c.add("C1", circuit::Capacitor{out1, c.in, net.C0 * kFaradsPerPf});
    c.add("R2", circuit::Resistor{collector, out2, net.R1});
    c.add("C2", circuit::Capacitor{out2, c.in, net.C1 * kFaradsPerPf});
    // Both branches stay in the netlist whichever junction is chosen.
    c.out = output == RcOutput::Branch1 ? out1 : out2;
    return c;
}

circuit::FilterCircuit hf_network_circuit(const HfNetwork& net, double coupling) {
    circuit::FilterCircuit c;
    // The source and load resistances both equal the system impedance.
    c.terminations = {net.z_hf, net.z_hf};
    c.in = c.netlist.add_node("in");
    const circuit::Node tap = c.netlist.add_node("tap");
    c.out = c.netlist.add_node("out");
    // Two equal windings in series, aiding: L = 2 Lw (1 + k).
    const double winding = net.l_hf * kHenriesPerUh / (2 * (1 + coupling));
    // With coupling 1, each winding gets a quarter of the series inductance: 44.83 uH gives about
    // 11.21 uH per winding.
    c.add("T1", circuit::CoupledInductors{c.in, tap, tap, c.out, winding, winding, coupling});
    // The tap capacitor is recomputed from Z and f rather than stored in the network.
    c.add("C1", circuit::Capacitor{tap, circuit::kGround, hf_capacitance(net) * kFaradsPerPf});
    return c;
}

}  // namespace morvanex::rfpsn
