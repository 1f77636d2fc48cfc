// SPDX-License-Identifier: GPL-3.0-or-later
// The capacitor values a builder owns, typed as a list: "1n 2.2n 4.7n 10n 22n 47n". Each
// value is a number with an optional suffix (p, n, u or µ) and an optional "F"; a bare number
// is in nF, the unit of the parts grid. Blanks, commas and semicolons separate the values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvanex::afpsn {

// The capacitors a builder may own for an AF network, in nF: 1 pF to 100 µF.
constexpr double kMinOwnedNf = 1e-3;
constexpr double kMaxOwnedNf = 1e5;

struct OwnedValues {
    enum class Refusal {
        None,
        Empty,          // no value at all
        NotANumber,     // a value that does not start with a number
        UnknownSuffix,  // a number followed by something that is no capacitance unit
        NotPositive,    // zero or negative
        OutOfRange,     // below 1 pF or above 100 µF: no capacitor of an AF network
    };
    Refusal refusal = Refusal::None;
    std::string offending;   // the value refused, as typed
    std::vector<double> nf;  // ascending, each value once
};

OwnedValues parse_owned_values(std::string_view text);

}  // namespace morvanex::afpsn
