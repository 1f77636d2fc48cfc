// SPDX-License-Identifier: GPL-3.0-or-later
// The band of frequencies the AF PSN windows of our own work over, and the rule its edges
// follow: one rule for the response, its tolerance runs and the optimum design.
#pragma once

namespace morvanex::afpsn {

// What the plots can show; far beyond audio a band means nothing.
inline constexpr double kLowestBandEdge = 1;  // Hz
inline constexpr double kHighestBandEdge = 1e6;

struct Band {
    double low = 300;  // Hz
    double high = 3000;

    // Which rule the edges break, in this order.
    enum class Refusal {
        None,
        EdgeNotPositive,  // an edge is zero, negative or not a number
        EdgeOutOfRange,   // an edge outside 1 Hz to 1 MHz
        NotAscending,     // the upper edge is not above the lower
    };
    Refusal check() const;

    bool operator==(const Band&) const = default;
};

}  // namespace morvanex::afpsn
