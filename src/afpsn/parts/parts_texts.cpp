// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/parts_texts.h"

#include <cmath>

#include "afpsn/network/worst_text.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace parts_texts {

// Three significant digits (E96) or four (a measured value), without trailing zeros.
std::string scaled(double value, double unit, const char* suffix) {
    // For example, 49900 Ω over a unit of 1e3 gives 49.9 with the suffix "k".
    return decimal_text(value / unit, 4) + suffix;
}

std::string line_name(bool upper) {
    return upper ? "upper" : "lower";
}

// Ideal, and any value outside the listed cases, leaves the switch and is named "Ideal".
std::string source_name(CapacitorSource source) {
    switch (source) {
        case CapacitorSource::E6:
            return "E6";
        case CapacitorSource::E12:
            return "E12";
        case CapacitorSource::E24:
            return "E24";
        case CapacitorSource::Owned:
            return "My values";
        case CapacitorSource::Ideal:
            break;
    }
    return "Ideal";
}

// Infinity or NaN shows "-". For example, -0.004 rounds to -0 hundredths, which compares equal to
// 0, so 0.0 is printed in its place.
std::string cost_text(double db_per_percent) {
    if (!std::isfinite(db_per_percent)) return "-";
    // A part whose move changes nothing to two decimals costs 0.00, not -0.00.
    const double hundredths = std::round(db_per_percent * 100);
    return fixed_decimal_text(hundredths == 0 ? 0.0 : hundredths / 100, 2);
}

}  // namespace parts_texts

// Only the owned-value refusals quote the offending text; None gives an empty string.
std::string parts_refusal_text(PartsRefusal refusal, const std::string& offending) {
    // Both range refusals quote the same limits.
    const std::string level_limits = "a number from 0.01 to 10000 kΩ";
    switch (refusal) {
        case PartsRefusal::OwnedEmpty:
            return "My values: type the capacitors you own, such as 1n 2.2n 4.7n 10n.";
        case PartsRefusal::OwnedNotANumber:
            return "My values: \"" + offending + "\" is no number.";
        case PartsRefusal::OwnedUnknownSuffix:
            return "My values: \"" + offending +
                   "\" has a unit that is no capacitance (p, n, u or µ, with or without F).";
        case PartsRefusal::OwnedNotPositive:
            return "My values: \"" + offending + "\" is no capacitor: a value must be above 0.";
        case PartsRefusal::OwnedOutOfRange:
            return "My values: \"" + offending + "\" is outside 1 pF to 100 µF.";
        case PartsRefusal::LevelLow:
            return "R from: the lowest resistance must be " + level_limits + ".";
        case PartsRefusal::LevelHigh:
            return "R to: the highest resistance must be " + level_limits + ".";
        case PartsRefusal::LevelOrder:
            return "R from: the lowest resistance must be below R to.";
        case PartsRefusal::None:
            break;
    }
    return {};
}

// None gives an empty string, as in parts_refusal_text.
std::string matching_refusal_text(MatchSettings::Refusal refusal) {
    switch (refusal) {
        case MatchSettings::Refusal::OutOfRange:
            return "Matching: the parts' matching must be a number from 0 to 50 %.";
        case MatchSettings::Refusal::AboveTolerance:
            return "Matching: the parts' matching may not exceed the resistor or the capacitor "
                   "tolerance.";
        case MatchSettings::Refusal::None:
            break;
    }
    return {};
}

// The section is counted from 1 for the reader, and the resistor range is turned from kΩ into ohms
// for resistor_text; the capacitor range is already in nF.
std::string missing_pole_text(const PoleOutOfReach& m, const PartsSettings& s) {
    return "No capacitor of " + parts_texts::source_name(s.capacitors) + " places the " +
           parts_texts::line_name(m.upper_line) + " line's pole " + std::to_string(m.section + 1) +
           " (" + fixed_decimal_text(m.pole_hz, 1) + " Hz) with a resistor from " +
           resistor_text(s.r_low_kohm * 1000) + " to " + resistor_text(s.r_high_kohm * 1000) +
           ": it needs one from " + capacitor_text(m.c_low_nf) + " to " +
           capacitor_text(m.c_high_nf) + ".";
}

// Zero, negative, NaN or infinite values give an empty text; this is how a single part's
// second_ohm of 0 leaves the R2 cell empty. For example, 2.21e6 gives "2.21M" and 499 gives "499".
std::string resistor_text(double ohm) {
    if (!(ohm > 0) || !std::isfinite(ohm)) return {};
    if (ohm >= 1e6) return parts_texts::scaled(ohm, 1e6, "M");
    if (ohm >= 1e3) return parts_texts::scaled(ohm, 1e3, "k");
    return parts_texts::scaled(ohm, 1, "");
}

// For example, 2200 nF gives "2.2µ", 4.7 nF gives "4.7n", and 0.47 nF is scaled by 1e-3 to give
// "470p".
std::string capacitor_text(double nf) {
    if (!(nf > 0) || !std::isfinite(nf)) return {};
    if (nf >= 1e3) return parts_texts::scaled(nf, 1e3, "µ");
    if (nf >= 1) return parts_texts::scaled(nf, 1, "n");
    return parts_texts::scaled(nf, 1e-3, "p");
}

std::string nominal_worst_text(const PartsState& state) {
    if (!state.list()) return "-";
    return worst_text(state.list()->worst.suppression_db);
}

// The heading row comes first even without a list. Section rows follow upper line first, then
// lower, the order section_of_row relies on.
std::vector<PartsGridRow> parts_grid_texts(const PartsState& state) {
    std::vector<PartsGridRow> rows;
    PartsGridRow heading;
    heading[kPartsSectionColumn] = "";
    heading[kPartsPoleColumn] = "Pole (Hz)";
    heading[kPartsCColumn] = "C";
    heading[kPartsR1Column] = "R1";
    heading[kPartsR2Column] = "R2";
    heading[kPartsBuiltPoleColumn] = "Built pole (Hz)";
    heading[kPartsPoleCostColumn] = "dB/% R, C";
    heading[kPartsGainCostColumn] = "dB/% RI, RF";
    rows.push_back(heading);
    if (!state.list()) return rows;
    const PartsList& list = *state.list();
    const NetworkSensitivity& cost = state.sensitivity();
    for (bool upper : {true, false}) {
        const auto& line = upper ? list.upper : list.lower;
        const auto& costs = upper ? cost.upper : cost.lower;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const BuiltSection& b = line[i];
            // The measured mark is looked up by line and index, the same key PartsState::measure
            // stores.
            const bool measured =
                state.measured().count(SectionPlace{upper, static_cast<int>(i)}) > 0;
            PartsGridRow r;
            r[kPartsSectionColumn] = (upper ? "U" : "L") + std::to_string(i + 1);
            r[kPartsPoleColumn] = fixed_decimal_text(b.pole_hz, 2);
            r[kPartsCColumn] = capacitor_text(b.c_nf) + (measured ? " (measured)" : "");
            r[kPartsR1Column] = resistor_text(b.r.first_ohm);
            r[kPartsR2Column] = resistor_text(b.r.second_ohm);
            r[kPartsBuiltPoleColumn] = fixed_decimal_text(b.built_pole_hz(), 2);
            // Cost cells stay empty where the sensitivity figures have no entry for the section.
            if (i < costs.size()) {
                r[kPartsPoleCostColumn] = parts_texts::cost_text(costs[i].pole_db_per_percent);
                r[kPartsGainCostColumn] = parts_texts::cost_text(costs[i].gain_db_per_percent);
            }
            rows.push_back(r);
        }
    }
    return rows;
}

// Row 0 is the heading. Rows 1 to the upper count map to upper sections and later rows to lower
// ones; with 3 upper sections, row 3 is upper 2 and row 4 is lower 0. Row 0 gives section -1,
// which PartsState::measure refuses.
SectionPlace section_of_row(const PartsState& state, int row) {
    const int upper = state.list() ? static_cast<int>(state.list()->upper.size()) : 0;
    return row <= upper ? SectionPlace{true, row - 1} : SectionPlace{false, row - 1 - upper};
}

std::string parts_csv(const PartsState& state) {
    std::string csv =
        "line,section,pole_hz,c_nf,r1_ohm,r2_ohm,built_pole_hz,db_per_percent_r_c,"
        "db_per_percent_ri_rf,measured\n";
    // Without a list the CSV is the header line alone.
    if (!state.list()) return csv;
    const PartsList& list = *state.list();
    const NetworkSensitivity& cost = state.sensitivity();
    for (bool upper : {true, false}) {
        const auto& line = upper ? list.upper : list.lower;
        const auto& costs = upper ? cost.upper : cost.lower;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const BuiltSection& b = line[i];
            const bool measured =
                state.measured().count(SectionPlace{upper, static_cast<int>(i)}) > 0;
            csv += parts_texts::line_name(upper) + "," + std::to_string(i + 1) + "," +
                   decimal_text(b.pole_hz) + "," + decimal_text(b.c_nf) + "," +
                   decimal_text(b.r.first_ohm) + "," + decimal_text(b.r.second_ohm) + "," +
                   decimal_text(b.built_pole_hz()) + "," +
                   (i < costs.size() ? decimal_text(costs[i].pole_db_per_percent) : "") + "," +
                   (i < costs.size() ? decimal_text(costs[i].gain_db_per_percent) : "") + "," +
                   (measured ? "yes" : "no") + "\n";
        }
    }
    // The worst suppression is a final two-field row, not a column of each section.
    csv += "worst_suppression_db," + decimal_text(list.worst.suppression_db) + "\n";
    return csv;
}

}  // namespace morvanex::afpsn
