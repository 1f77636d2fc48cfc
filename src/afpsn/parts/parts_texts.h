// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list's texts, as both windows show them: refusals naming the box, the pole that
// cannot be placed, the grid of parts as they are bought, and the worst suppression.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "afpsn/parts/matched_tolerance.h"
#include "afpsn/parts/parts_state.h"

namespace morvanex::afpsn {

// Why the entered settings are refused; each names its box ("My values", "R from", "R to").
std::string parts_refusal_text(PartsRefusal refusal, const std::string& offending = {});

// Why a matching figure is refused, naming its box ("Matching").
std::string matching_refusal_text(MatchSettings::Refusal refusal);

// Which pole of which line cannot be placed, and why.
std::string missing_pole_text(const PoleOutOfReach& missing, const PartsSettings& settings);

// A part's value as it is printed on the part or the bag: "49.9k", "2.21M", "499" ohms;
// "4.7n", "470p", "2.2µ" farads (capacitors in nF).
std::string resistor_text(double ohm);
std::string capacitor_text(double nf);

// The worst suppression of the list, two decimals ("-86.26 dB"), "-" without a list.
std::string nominal_worst_text(const PartsState& state);

// The grid: a heading row, then one row per section, upper line first.
enum PartsColumn {
    kPartsSectionColumn,  // "U1", "L3"
    kPartsPoleColumn,     // the pole to reach, Hz
    kPartsCColumn,        // the capacitor, "(measured)" after a measured one
    kPartsR1Column,
    kPartsR2Column,  // empty for a single resistor
    kPartsBuiltPoleColumn,
    kPartsPoleCostColumn,  // dB per % of R or C
    kPartsGainCostColumn,  // dB per % of the input or feedback resistor
    kPartsColumns
};
using PartsGridRow = std::array<std::string, kPartsColumns>;
std::vector<PartsGridRow> parts_grid_texts(const PartsState& state);
// The section a grid row (from 1) shows.
SectionPlace section_of_row(const PartsState& state, int row);

// The list as CSV: line, section, pole (Hz), C (nF), R1 and R2 (ohms), built pole, the two
// costs (dB per %), whether C was measured; then the worst suppression.
std::string parts_csv(const PartsState& state);

}  // namespace morvanex::afpsn
