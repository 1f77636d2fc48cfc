// SPDX-License-Identifier: GPL-3.0-or-later
#include "rfpsn/response_handover.h"

#include <limits>

#include "common/numbers.h"
#include "rfpsn/netlist.h"

namespace morvanex::rfpsn {

namespace {

// Both networks put their outputs 90 degrees apart at the design frequency.
constexpr double kRfPsnQuadratureDeg = 90;

}  // namespace

filterresponse::DesignedFilter designed_filter(const HfNetwork& net) {
    constexpr double kHzPerKhz = 1000;
    filterresponse::DesignedFilter d;
    d.designer = filterresponse::DesignerKind::RfPsn;
    d.shape = filterresponse::FilterShape::PhaseSplitter;
    d.cutoff_hz = net.f_hf * kHzPerKhz;
    d.title = "RF PSN network, " + plain_text(net.f_hf) + " kHz, " + plain_text(net.z_hf) + " Ω";
    const circuit::FilterCircuit far_end = hf_network_circuit(net);
    // The input side is read through an ideal buffer (no current drawn), so that it is an
    // output node of its own, as the engine's two-port wants it; the network keeps its load,
    // now one of its parts, at its far end.
    circuit::FilterCircuit input_side = far_end;
    input_side.add("RL", circuit::Resistor{far_end.out, circuit::kGround, net.z_hf});
    input_side.terminations.load_ohms = std::numeric_limits<double>::infinity();
    input_side.out = input_side.netlist.add_node("in_side");
    input_side.add("U1", circuit::IdealOpAmp{far_end.in, input_side.out, input_side.out});
    d.circuits = {{"0° output (out)", far_end}, {"90° output (in)", input_side}};
    d.phase_difference_deg = kRfPsnQuadratureDeg;
    return d;
}

filterresponse::DesignedFilter designed_filter(const RcNetwork& net) {
    constexpr double kHzPerKhz = 1000;
    filterresponse::DesignedFilter d;
    d.designer = filterresponse::DesignerKind::RfPsn;
    d.shape = filterresponse::FilterShape::PhaseSplitter;
    d.cutoff_hz = net.f_rfpsn * kHzPerKhz;
    d.title = "RF PSN RC network, " + plain_text(net.f_rfpsn) + " kHz, R1 " + plain_text(net.R0) +
              " Ω, R2 " + plain_text(net.R1) + " Ω";
    // The window compares the second circuit's phase with the first's: branch 1 leads.
    d.circuits = {{"0° output (out2)", rc_network_filter(net, RcOutput::Branch2)},
                  {"90° output (out1)", rc_network_filter(net, RcOutput::Branch1)}};
    d.phase_difference_deg = kRfPsnQuadratureDeg;
    d.notes = {
        "The phase splitter is an ideal inverter (U1, RSPLIT_E, RSPLIT_C); the outputs are "
        "read by an open load."};
    return d;
}

}  // namespace morvanex::rfpsn
