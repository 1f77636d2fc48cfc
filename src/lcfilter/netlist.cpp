// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/netlist.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "lcfilter/scaling.h"

namespace morvanex::lcfilter {

namespace {

using circuit::Capacitor;
using circuit::FilterCircuit;
using circuit::Inductor;
using circuit::kGround;
using circuit::Node;

// A value in SI units from its number and the unit the scaling chose for it. An unknown unit
// gives a value the engine refuses rather than a silently wrong part.
double si(const Value& v) {
    constexpr struct {
        std::string_view unit;
        double factor;
    } kUnits[] = {{" pF", 1e-12}, {" nF", 1e-9}, {" nH", 1e-9}, {" uH", 1e-6}, {" mH", 1e-3}};
    for (const auto& u : kUnits) {
        if (v.unit == u.unit) return v.number * u.factor;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::string name(char kind, int k, std::string_view suffix = {}) {
    std::string s(1, kind);
    s += std::to_string(k);
    s += suffix;
    return s;
}

// A new node for the shunt parts of odd position k of an n-element ladder: "in" and "out"
// at the ends, which then are the filter's ports.
Node shunt_node(FilterCircuit& c, int k, int poles) {
    if (k == 1) return c.in = c.netlist.add_node("in");
    if (k == poles) return c.out = c.netlist.add_node("out");
    return c.netlist.add_node(name('n', k));
}

FilterCircuit terminated(double ohms) {
    FilterCircuit c;
    c.terminations = {ohms, ohms};
    return c;
}

}  // namespace

FilterCircuit lowpass_circuit(const Prototype& p, double f_band, double z_circuit) {
    const std::vector<Value> values = lowpass_values(p, f_band, z_circuit);
    FilterCircuit c = terminated(z_circuit);
    // Each series inductor makes the node of the next shunt capacitor.
    Node node = shunt_node(c, 1, p.poles);
    for (int k = 1; k <= p.poles; ++k) {
        const double v = si(values[k - 1]);
        if (k % 2 == 1) {
            c.add(name('C', k), Capacitor{node, kGround, v});
        } else {
            const Node next = shunt_node(c, k + 1, p.poles);
            c.add(name('L', k), Inductor{node, next, v});
            node = next;
        }
    }
    return c;
}

FilterCircuit highpass_circuit(const Prototype& p, double f_band, double z_circuit) {
    const std::vector<Value> values = highpass_values(p, f_band, z_circuit);
    FilterCircuit c = terminated(z_circuit);
    // Series capacitors at odd positions join the ports and the shunt inductors' nodes.
    Node node = c.in = c.netlist.add_node("in");
    for (int k = 1; k <= p.poles; ++k) {
        const double v = si(values[k - 1]);
        if (k % 2 == 1) {
            const Node next = k == p.poles ? (c.out = c.netlist.add_node("out"))
                                           : c.netlist.add_node(name('n', k + 1));
            c.add(name('C', k), Capacitor{node, next, v});
            node = next;
        } else {
            c.add(name('L', k), Inductor{node, kGround, v});
        }
    }
    return c;
}

FilterCircuit bandpass_circuit(const Prototype& p, double f_band, double f_center, double z_circuit,
                               double z_change) {
    const BandpassValues values = bandpass_values(p, f_band, f_center, z_circuit, z_change);
    const bool split = values.input_divider && values.output_divider;
    FilterCircuit c = terminated(split ? z_change : z_circuit);
    const int n = p.poles;

    // The node of the parallel resonator at odd position k; with split ends the end
    // resonators have inner nodes and the ports are the taps.
    const auto resonator_node = [&](int k) {
        return split ? c.netlist.add_node(name('n', k)) : shunt_node(c, k, n);
    };
    // An end resonator's capacitor: whole, or a divider from the node to the port at its tap.
    const auto end_capacitor = [&](int k, Node node, const Value& whole,
                                   const std::optional<Divider>& divider) {
        if (!split) {
            c.add(name('C', k), Capacitor{node, kGround, si(whole)});
            return;
        }
        const Node tap =
            k == 1 ? (c.in = c.netlist.add_node("in")) : (c.out = c.netlist.add_node("out"));
        c.add(name('C', k, "T"), Capacitor{node, tap, si(divider->upper)});
        c.add(name('C', k, "B"), Capacitor{tap, kGround, si(divider->lower)});
    };

    // Each series resonator makes the node of the next parallel one.
    Node node = resonator_node(1);
    for (int k = 1; k <= n; ++k) {
        const Resonator& r = values.resonators[k - 1];
        if (k % 2 == 1) {
            c.add(name('L', k), Inductor{node, kGround, si(r.inductor)});
            if (k == 1) {
                end_capacitor(k, node, r.capacitor, values.input_divider);
            } else if (k == n) {
                end_capacitor(k, node, r.capacitor, values.output_divider);
            } else {
                c.add(name('C', k), Capacitor{node, kGround, si(r.capacitor)});
            }
        } else {
            // The coil first, then the capacitor, along the main wire.
            const Node middle = c.netlist.add_node(name('m', k));
            const Node next = resonator_node(k + 1);
            c.add(name('L', k), Inductor{node, middle, si(r.inductor)});
            c.add(name('C', k), Capacitor{middle, next, si(r.capacitor)});
            node = next;
        }
    }
    return c;
}

FilterCircuit filter_circuit(const Settings& s) {
    const Prototype p = prototype(s.method, s.poles);
    switch (s.filter_type) {
        case FilterType::Lowpass:
            return lowpass_circuit(p, s.f_band, s.z_circuit);
        case FilterType::Highpass:
            return highpass_circuit(p, s.f_band, s.z_circuit);
        case FilterType::Bandpass:
            break;
    }
    return bandpass_circuit(p, s.f_band, s.f_center, s.z_circuit, s.z_change);
}

}  // namespace morvanex::lcfilter
