// SPDX-License-Identifier: GPL-3.0-or-later
// Textbook filters as plain netlists for the circuit engine's tests: LC ladders from lowpass
// prototype values, and the op-amp stages whose transfer functions every text derives.
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/circuit/ac_system.h"
#include "common/circuit/filter_circuit.h"
#include "common/circuit/netlist.h"

namespace morvanex::circuit::testing {

// g_k = 2 sin((2k - 1) pi / 2n): equal terminations, -3.0103 dB at the cutoff.
inline std::vector<double> butterworth(int poles) {
    std::vector<double> g;
    for (int k = 1; k <= poles; ++k) {
        g.push_back(2 * std::sin((2 * k - 1) * std::numbers::pi / (2 * poles)));
    }
    return g;
}

// Chebyshev 0.1 dB ripple, five poles.
inline std::vector<double> chebyshev_5_pole() {
    return {1.1468, 1.3712, 1.9750, 1.3712, 1.1468};
}

// Shunt capacitors at odd positions, series inductors at even ones, cut off at cutoff_hz (the
// engine's angular frequency) between `ohms` terminations.
inline FilterCircuit lowpass_ladder(const std::vector<double>& g, double cutoff_hz, double ohms) {
    const double wc = angular_frequency(cutoff_hz);
    FilterCircuit t;
    Node node = t.netlist.add_node("in");
    t.in = node;
    for (std::size_t k = 0; k < g.size(); ++k) {
        const std::string name = std::to_string(k + 1);
        if (k % 2 == 0) {
            t.add("C" + name, Capacitor{node, kGround, g[k] / (ohms * wc)});
        } else {
            const Node next = t.netlist.add_node("n" + name);
            t.add("L" + name, Inductor{node, next, g[k] * ohms / wc});
            node = next;
        }
    }
    t.out = node;
    t.terminations = {ohms, ohms};
    return t;
}

// The lowpass turned bandpass: shunt parallel-LC and series-LC resonators alternating.
inline FilterCircuit bandpass_ladder(const std::vector<double>& g, double centre_hz,
                                     double bandwidth_hz, double ohms) {
    const double w0 = angular_frequency(centre_hz);
    const double bw = angular_frequency(bandwidth_hz);
    FilterCircuit t;
    Netlist& n = t.netlist;
    Node node = n.add_node("in");
    t.in = node;
    for (std::size_t k = 0; k < g.size(); ++k) {
        if (k % 2 == 0) {
            n.add(Capacitor{node, kGround, g[k] / (ohms * bw)});
            n.add(Inductor{node, kGround, ohms * bw / (w0 * w0 * g[k])});
        } else {
            const Node middle = n.add_node("m" + std::to_string(k + 1));
            const Node next = n.add_node("n" + std::to_string(k + 1));
            n.add(Inductor{node, middle, g[k] * ohms / bw});
            n.add(Capacitor{middle, next, bw / (w0 * w0 * g[k] * ohms)});
            node = next;
        }
    }
    t.out = node;
    t.terminations = {ohms, ohms};
    return t;
}

// A stage driven by a voltage source at "in", read at its op-amp's output.
struct Stage {
    Netlist netlist;
    int source = 0;
    Node out = 0;
    std::vector<int> parts;  // element indices of the R and C the caller may change
};

// First-order all-pass (1 - s R C) / (1 + s R C): two equal resistors from the input to the
// minus input and on to the output, R from the input to the plus input, C from there to ground.
inline Stage all_pass(double r, double c, double feedback_ohms = 10e3) {
    Stage s;
    Netlist& n = s.netlist;
    const Node in = n.add_node("in");
    const Node minus = n.add_node("minus");
    const Node plus = n.add_node("plus");
    s.out = n.add_node("out");
    s.source = n.add(VoltageSource{in, kGround, 1});
    n.add(Resistor{in, minus, feedback_ohms});
    n.add(Resistor{minus, s.out, feedback_ohms});
    s.parts.push_back(n.add(Resistor{in, plus, r}));
    s.parts.push_back(n.add(Capacitor{plus, kGround, c}));
    n.add(IdealOpAmp{plus, minus, s.out});
    return s;
}

// Unity-gain Sallen-Key lowpass: R1 and R2 in series to the plus input, C1 from their junction
// to the output, C2 from the plus input to ground; the op-amp follows.
// H = 1 / (1 + s C2 (R1 + R2) + s^2 R1 R2 C1 C2).
inline Stage sallen_key_lowpass(double r1, double r2, double c1, double c2) {
    Stage s;
    Netlist& n = s.netlist;
    const Node in = n.add_node("in");
    const Node junction = n.add_node("junction");
    const Node plus = n.add_node("plus");
    s.out = n.add_node("out");
    s.source = n.add(VoltageSource{in, kGround, 1});
    s.parts.push_back(n.add(Resistor{in, junction, r1}));
    s.parts.push_back(n.add(Resistor{junction, plus, r2}));
    s.parts.push_back(n.add(Capacitor{junction, s.out, c1}));
    s.parts.push_back(n.add(Capacitor{plus, kGround, c2}));
    n.add(IdealOpAmp{plus, s.out, s.out});
    return s;
}

}  // namespace morvanex::circuit::testing
