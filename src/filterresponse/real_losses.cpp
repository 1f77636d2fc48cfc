// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/real_losses.h"

#include <cmath>
#include <numbers>
#include <string>
#include <type_traits>

namespace morvanex::filterresponse {

// Checks in a fixed order and reports only the first failure; `!(x > 0)` also refuses NaN, and an
// absent gain-bandwidth always passes.
LossSettings::Refusal LossSettings::check() const {
    if (!(inductor_q > 0) || !std::isfinite(inductor_q)) return Refusal::InductorQ;
    if (!(capacitor_q > 0) || !std::isfinite(capacitor_q)) return Refusal::CapacitorQ;
    if (gain_bandwidth_hz &&
        (!(*gain_bandwidth_hz >= kLowestGainBandwidthHz) || !std::isfinite(*gain_bandwidth_hz))) {
        return Refusal::GainBandwidth;
    }
    return Refusal::None;
}

namespace {

// Moves the end `end` of a part onto a new node and joins the two by `ohms`.
void insert_series_loss(circuit::FilterCircuit& c, circuit::Node& end, const std::string& part,
                        double ohms) {
    // The part keeps its node `end` only by name: it is moved to a new node, and the loss resistor
    // bridges that new node to the old one. For example, L1 from n1 to n2 becomes L1 from n1 to
    // "L1_loss", plus RL1_loss from "L1_loss" to n2.
    const circuit::Node far = end;
    end = c.netlist.add_node(part + "_loss");
    c.netlist.add(circuit::Resistor{end, far, ohms, "R" + part + "_loss"});
}

circuit::FilterCircuit lossy_circuit(const NamedCircuit& named, const LossSettings& losses,
                                     double w) {
    circuit::FilterCircuit c = named.circuit;
    // Indexes, not references: adding the resistors grows the list.
    const std::size_t parts = c.netlist.elements.size();
    // The count is taken before the loop, so the resistors appended by this loop are never visited
    // themselves.
    for (std::size_t i = 0; i < parts; ++i) {
        // A copy of the element, edited here and written back below: `c.netlist.add` may
        // reallocate the element list, so a reference into it could dangle.
        circuit::Element e = c.netlist.elements[i];
        if (named.exact(circuit::name_of(e))) continue;
        std::visit(
            [&](auto& part) {
                using T = std::decay_t<decltype(part)>;
                if constexpr (std::is_same_v<T, circuit::Inductor>) {
                    // R = wL/Q: 1 mH at 1 kHz with Q 100 gives 6283 · 0.001 / 100 ≈ 0.063 Ω.
                    insert_series_loss(c, part.b, part.name, w * part.henries / losses.inductor_q);
                } else if constexpr (std::is_same_v<T, circuit::Capacitor>) {
                    // R = 1/(wCQ): 1 µF at 1 kHz with Q 1000 gives 1 / (6283 · 1e-6 · 1000) ≈ 0.16
                    // Ω.
                    insert_series_loss(c, part.b, part.name,
                                       1 / (w * part.farads * losses.capacitor_q));
                } else if constexpr (std::is_same_v<T, circuit::CoupledInductors>) {
                    // Each winding gets its own resistor, at ends b and d, named with an "a" or
                    // "b" suffix (e.g. "RT1a_loss").
                    insert_series_loss(c, part.b, part.name + "a",
                                       w * part.henries1 / losses.inductor_q);
                    insert_series_loss(c, part.d, part.name + "b",
                                       w * part.henries2 / losses.inductor_q);
                }
            },
            e);
        c.netlist.elements[i] = std::move(e);
    }
    return c;
}

}  // namespace

// Keeps each op-amp's nodes and name and gives it kOpAmpDcGain; every other element is left as it
// is.
circuit::FilterCircuit with_real_op_amps(circuit::FilterCircuit c, double gbw_hz) {
    for (circuit::Element& e : c.netlist.elements) {
        if (const auto* ideal = std::get_if<circuit::IdealOpAmp>(&e)) {
            e = circuit::OpAmp{ideal->plus,  ideal->minus, ideal->out,
                               kOpAmpDcGain, gbw_hz,       ideal->name};
        }
    }
    return c;
}

std::vector<NamedCircuit> with_losses(const std::vector<NamedCircuit>& circuits,
                                      const LossSettings& losses, double design_hz,
                                      bool real_op_amps) {
    // Refused settings, or a design frequency that is zero, negative or NaN, return the circuits
    // unchanged, with no losses added.
    if (losses.check() != LossSettings::Refusal::None || !(design_hz > 0)) return circuits;
    const double w = 2 * std::numbers::pi * design_hz;
    std::vector<NamedCircuit> out;
    for (const NamedCircuit& n : circuits) {
        NamedCircuit lossy = n;
        lossy.circuit = lossy_circuit(n, losses, w);
        // Op-amps are swapped only when the caller asks for real ones and a gain-bandwidth is set.
        if (real_op_amps && losses.gain_bandwidth_hz) {
            lossy.circuit = with_real_op_amps(std::move(lossy.circuit), *losses.gain_bandwidth_hz);
        }
        out.push_back(std::move(lossy));
    }
    return out;
}

}  // namespace morvanex::filterresponse
