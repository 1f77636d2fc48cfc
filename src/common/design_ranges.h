// SPDX-License-Identifier: GPL-3.0-or-later
// What the designs of the windows of our own are made for: every frequency a user gives
// (an edge, a centre, a width, a stop edge) from 1 Hz to 10 GHz, every termination from
// 0.1 ohm to 1 megohm. Wide enough for every real design and no wider: beyond them a value
// is an absurd one taken as a design, and its parts would need more than the SI prefixes
// the program writes them with.
#pragma once

namespace morvanex::ranges {

constexpr double kMinFrequencyHz = 1;
constexpr double kMaxFrequencyHz = 10e9;
constexpr double kMinOhms = 0.1;
constexpr double kMaxOhms = 1e6;
// A part of a design (ohms, farads, henries): what the SI prefixes write, from a thousandth
// of a pico up to below a thousand giga.
constexpr double kMinPartValue = 1e-15;
constexpr double kMaxPartValue = 1e12;

constexpr bool frequency_in_range(double hz) {
    return hz >= kMinFrequencyHz && hz <= kMaxFrequencyHz;
}
constexpr bool resistance_in_range(double ohms) {
    return ohms >= kMinOhms && ohms <= kMaxOhms;
}
constexpr bool part_value_in_range(double value) {
    return value >= kMinPartValue && value < kMaxPartValue;
}

}  // namespace morvanex::ranges
