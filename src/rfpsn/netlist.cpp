#include "rfpsn/netlist.h"

namespace morvanex::rfpsn {

namespace {

constexpr double kFaradsPerPf = 1e-12;
constexpr double kHenriesPerUh = 1e-6;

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
    add("VC", circuit::VoltageSource{collector, circuit::kGround, -1});
    add("VE", circuit::VoltageSource{emitter, circuit::kGround, 1});
    add("R1", circuit::Resistor{collector, s.out1, net.R0});
    add("C1", circuit::Capacitor{s.out1, emitter, net.C0 * kFaradsPerPf});
    add("R2", circuit::Resistor{collector, s.out2, net.R1});
    add("C2", circuit::Capacitor{s.out2, emitter, net.C1 * kFaradsPerPf});
    return s;
}

circuit::FilterCircuit hf_network_circuit(const HfNetwork& net, double coupling) {
    circuit::FilterCircuit c;
    c.terminations = {net.z_hf, net.z_hf};
    c.in = c.netlist.add_node("in");
    const circuit::Node tap = c.netlist.add_node("tap");
    c.out = c.netlist.add_node("out");
    // Two equal windings in series, aiding: L = 2 Lw (1 + k).
    const double winding = net.l_hf * kHenriesPerUh / (2 * (1 + coupling));
    c.add("T1", circuit::CoupledInductors{c.in, tap, tap, c.out, winding, winding, coupling});
    c.add("C1", circuit::Capacitor{tap, circuit::kGround, hf_capacitance(net) * kFaradsPerPf});
    return c;
}

}  // namespace morvanex::rfpsn
