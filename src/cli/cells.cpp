// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cells.h"

#include <cmath>
#include <utility>

namespace morvanex::cli {

// Example: 22 at exponent -9 takes the second branch, 22 / 10^9 = 2.2e-8 F; 2.2 at exponent 3
// gives 2200 ohms.
double si_value(double value, int exponent) {
    // Powers of ten up to 10^22 are exact doubles, so each way is a single rounding.
    if (exponent >= 0) return value * std::pow(10.0, exponent);
    return value / std::pow(10.0, -exponent);
}

Cell si_cell(std::string text, double value, int exponent, std::string si_unit) {
    return {std::move(text), si_value(value, exponent), std::move(si_unit)};
}

Cell plain_cell(std::string text, double value, std::string unit) {
    return {std::move(text), value, std::move(unit)};
}

// Only leading blanks are dropped, so " KΩ" matches "KΩ" while "KΩ " matches nothing; the
// comparison is exact and case-sensitive, with "K" and "k" both meaning kilo-ohms and a bare "n"
// meaning nanofarads.
bool unit_of_text(std::string_view unit_text, int& exponent, std::string& si_unit) {
    while (!unit_text.empty() && unit_text.front() == ' ') unit_text.remove_prefix(1);
    struct Known {
        std::string_view text;
        int exponent;
        const char* unit;
    };
    static constexpr Known kKnown[] = {
        {"pF", -12, "F"}, {"nF", -9, "F"}, {"uF", -6, "F"},  {"n", -9, "F"},   {"nH", -9, "H"},
        {"uH", -6, "H"},  {"mH", -3, "H"}, {"Ω", 0, "ohm"},  {"KΩ", 3, "ohm"}, {"K", 3, "ohm"},
        {"k", 3, "ohm"},  {"Hz", 0, "Hz"}, {"KHz", 3, "Hz"}, {"dB", 0, "dB"},
    };
    for (const Known& k : kKnown) {
        if (unit_text == k.text) {
            // The outputs are written only on a match; when nothing matches they keep what the
            // caller passed in.
            exponent = k.exponent;
            si_unit = k.unit;
            return true;
        }
    }
    return false;
}

// An unknown unit still appears in the cell's text, but the value is kept unscaled and no SI unit
// is recorded.
Cell unit_text_cell(const std::string& number_text, double value, const std::string& unit_text) {
    int exponent = 0;
    std::string unit;
    if (!unit_of_text(unit_text, exponent, unit)) return plain_cell(number_text + unit_text, value);
    // Example: "2.2" with " KΩ" gives the text "2.2 KΩ", the value 2200 and the unit "ohm".
    return si_cell(number_text + unit_text, value, exponent, unit);
}

}  // namespace morvanex::cli
