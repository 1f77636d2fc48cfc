// SPDX-License-Identifier: GPL-3.0-or-later
// Parts one can buy: each kind rounded to the series the user chose, the rounded circuits and
// the list of what was rounded from what.
#pragma once

#include <string>
#include <vector>

#include "filterresponse/filter_handover.h"

namespace morvanex::filterresponse {

enum class CapacitorSeries { E6, E12, E24 };
enum class ResistorSeries { E24, E96 };
// Exact: wound to the value ("wind your own").
enum class InductorSeries { E12, Exact };

struct PartChoices {
    CapacitorSeries capacitors = CapacitorSeries::E12;
    ResistorSeries resistors = ResistorSeries::E24;
    InductorSeries inductors = InductorSeries::Exact;

    bool operator==(const PartChoices&) const = default;
};

struct PartRow {
    std::string name;  // as the designer's sheet names the part ("C1", "12dB/Oct: R2")
    char kind = 'R';   // R, C or L
    double ideal = 0;  // ohms, farads, henries
    double chosen = 0;
    double error_percent() const { return (chosen / ideal - 1) * 100; }
};

struct RoundedDesign {
    std::vector<NamedCircuit> circuits;
    std::vector<PartRow> rows;  // each part once, in the order of the circuits
};

// Op-amps and sources are left as they are. Coupled windings are rounded winding by winding,
// as inductors.
RoundedDesign rounded_design(const DesignedFilter& design, const PartChoices& choices);

}  // namespace morvanex::filterresponse
