// The capacitor values a builder owns, typed as a list: "1n 2.2n 4.7n 10n 22n 47n". Each
// value is a number with an optional suffix (p, n, u or µ) and an optional "F"; a bare number
// is in nF, the unit of the parts grid. Blanks, commas and semicolons separate the values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvanex::afpsn {

struct OwnedValues {
    enum class Refusal {
        None,
        Empty,          // no value at all
        NotANumber,     // a value that does not start with a number
        UnknownSuffix,  // a number followed by something that is no capacitance unit
        NotPositive,    // zero or negative
    };
    Refusal refusal = Refusal::None;
    std::string offending;   // the value refused, as typed
    std::vector<double> nf;  // ascending, each value once
};

OwnedValues parse_owned_values(std::string_view text);

}  // namespace morvanex::afpsn
