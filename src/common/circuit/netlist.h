// SPDX-License-Identifier: GPL-3.0-or-later
// A small linear circuit for AC and transient analysis: nodes by number (0 is ground),
// two-terminal parts, independent sources, ideal op-amps and coupled windings. Every tool's
// response is built on it.
#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace morvanex::circuit {

using Node = int;
constexpr Node kGround = 0;

// Each element may carry a name (the SPICE writer uses it, with the element's letter in front
// when it does not start with it); empty, the writer makes one. New fields go after `name`
// only with defaults, so that the builders' aggregate initialisers keep compiling.
struct Resistor {
    Node a = 0, b = 0;
    double ohms = 0;
    std::string name = {};
};
struct Capacitor {
    Node a = 0, b = 0;
    double farads = 0;
    std::string name = {};
};
struct Inductor {
    Node a = 0, b = 0;
    double henries = 0;
    std::string name = {};
};
// V(plus) - V(minus) = volts.
struct VoltageSource {
    Node plus = 0, minus = 0;
    std::complex<double> volts = 1;
    std::string name = {};
};
// Drives `amps` out of `from`, through the source, into `to`.
struct CurrentSource {
    Node from = 0, to = 0;
    std::complex<double> amps = 1;
    std::string name = {};
};
// Infinite gain, no input current: holds V(plus) = V(minus) with whatever output current
// that takes (into `out`, returned through ground).
struct IdealOpAmp {
    Node plus = 0, minus = 0, out = 0;
    std::string name = {};
};

// Two magnetically coupled windings, a-b and c-d, with their currents I1 (a to b) and I2 (c to
// d) through them: V(a) - V(b) = jwL1 I1 + jwM I2 and V(c) - V(d) = jwM I1 + jwL2 I2, with
// M = k sqrt(L1 L2). A current into a and one into c aid each other; k = 1 is a perfect
// coupling (a bifilar winding), k = 0 two separate inductors.
struct CoupledInductors {
    Node a = 0, b = 0, c = 0, d = 0;
    double henries1 = 0, henries2 = 0;
    double coupling = 0;  // k, 0 to 1
    std::string name = {};
};

// A real amplifier's one-pole model: its output current is an unknown, as IdealOpAmp's, with
// the row V(out) (1 + s / wp) = A0 (V(plus) - V(minus)), wp = 2 pi GBW / A0: real entries in
// G, the s term in C, so the AC solve, the group delay and the step response take it without
// change. No input current, no output resistance.
struct OpAmp {
    Node plus = 0, minus = 0, out = 0;
    double dc_gain = 1e5;  // A0
    double gain_bandwidth_hz = 1e6;
    std::string name = {};
};

using Element = std::variant<Resistor, Capacitor, Inductor, VoltageSource, CurrentSource,
                             IdealOpAmp, CoupledInductors, OpAmp>;

inline const std::string& name_of(const Element& e) {
    return std::visit([](const auto& part) -> const std::string& { return part.name; }, e);
}

struct Netlist {
    // Names of nodes 1..n (index 0 is ground's); a port is simply a named node.
    std::vector<std::string> node_names{"0"};
    std::vector<Element> elements;

    Node add_node(std::string name) {
        node_names.push_back(std::move(name));
        return static_cast<Node>(node_names.size() - 1);
    }
    int node_count() const { return static_cast<int>(node_names.size()); }
    // Returns the element's index, for transfer().
    int add(Element e) {
        elements.push_back(std::move(e));
        return static_cast<int>(elements.size() - 1);
    }
    // The first node of that name ("0" is ground); none when no node has it.
    std::optional<Node> find_node(std::string_view name) const {
        for (std::size_t i = 0; i < node_names.size(); ++i) {
            if (node_names[i] == name) return static_cast<Node>(i);
        }
        return std::nullopt;
    }
};

}  // namespace morvanex::circuit
