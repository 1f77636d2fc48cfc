// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/part_choices.h"

#include <algorithm>
#include <type_traits>

#include "common/e_series.h"

namespace morvanex::filterresponse {

namespace {

// E6 and E12 map directly; E24, and any value outside the enum, falls through to E24.
ESeries capacitor_e_series(CapacitorSeries s) {
    switch (s) {
        case CapacitorSeries::E6:
            return ESeries::E6;
        case CapacitorSeries::E12:
            return ESeries::E12;
        case CapacitorSeries::E24:
            break;
    }
    return ESeries::E24;
}

// Any choice other than E96 rounds to E24.
ESeries resistor_e_series(ResistorSeries s) {
    return s == ResistorSeries::E96 ? ESeries::E96 : ESeries::E24;
}

// Exact keeps the designed inductance; E12 rounds it to the nearest E12 value.
double rounded_inductance(double henries, InductorSeries s) {
    return s == InductorSeries::Exact ? henries : nearest_in_series(henries, ESeries::E12);
}

// Collects each part once: a phase splitter's two circuits share their network.
struct RowCollector {
    std::vector<PartRow>& rows;
    void add(PartRow row) {
        // A row is a duplicate only when both name and ideal value match, so a splitter's shared
        // part (same name, same value in both circuits) is listed once, while parts that share a
        // name but differ in value each keep a row.
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const PartRow& r) {
            return r.name == row.name && r.ideal == row.ideal;
        });
        if (!known) rows.push_back(std::move(row));
    }
};

}  // namespace

// Rounds a copy of each circuit, so the design passed in is left unchanged; rows follow circuit
// order, then element order within it.
RoundedDesign rounded_design(const DesignedFilter& design, const PartChoices& choices) {
    RoundedDesign out;
    RowCollector collect{out.rows};
    // Several filters of their own (the RC sheet's) name their parts alike: the list says
    // whose each is. The two outputs of one network do not.
    const bool prefixed = design.circuits.size() > 1 && design.shape != FilterShape::PhaseSplitter;
    for (const NamedCircuit& named : design.circuits) {
        NamedCircuit copy = named;
        const std::string prefix = prefixed ? named.name + ": " : std::string();
        for (circuit::Element& e : copy.circuit.netlist.elements) {
            // Parts the design marks exact keep their designed value and get no row.
            if (named.exact(circuit::name_of(e))) continue;
            // The visitor works on the copy's element by reference, so each assignment below
            // changes the rounded circuit.
            std::visit(
                [&](auto& part) {
                    using T = std::decay_t<decltype(part)>;
                    if constexpr (std::is_same_v<T, circuit::Resistor>) {
                        const double ideal = part.ohms;
                        part.ohms = nearest_in_series(ideal, resistor_e_series(choices.resistors));
                        // The ideal value is read before rounding and the chosen one after, which
                        // is what PartRow::error_percent compares.
                        collect.add({prefix + part.name, 'R', ideal, part.ohms});
                    } else if constexpr (std::is_same_v<T, circuit::Capacitor>) {
                        const double ideal = part.farads;
                        part.farads =
                            nearest_in_series(ideal, capacitor_e_series(choices.capacitors));
                        collect.add({prefix + part.name, 'C', ideal, part.farads});
                    } else if constexpr (std::is_same_v<T, circuit::Inductor>) {
                        const double ideal = part.henries;
                        part.henries = rounded_inductance(ideal, choices.inductors);
                        collect.add({prefix + part.name, 'L', ideal, part.henries});
                    } else if constexpr (std::is_same_v<T, circuit::CoupledInductors>) {
                        // Each winding is rounded and listed on its own, as " winding 1" and "
                        // winding 2".
                        const double ideal1 = part.henries1;
                        const double ideal2 = part.henries2;
                        part.henries1 = rounded_inductance(ideal1, choices.inductors);
                        part.henries2 = rounded_inductance(ideal2, choices.inductors);
                        collect.add(
                            {prefix + part.name + " winding 1", 'L', ideal1, part.henries1});
                        collect.add(
                            {prefix + part.name + " winding 2", 'L', ideal2, part.henries2});
                    }
                },
                e);
        }
        out.circuits.push_back(std::move(copy));
    }
    return out;
}

}  // namespace morvanex::filterresponse
