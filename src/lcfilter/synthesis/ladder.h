// SPDX-License-Identifier: GPL-3.0-or-later
// A normalised lowpass ladder: its branches from the source on, between a 1-ohm source and
// its load, with the passband edge at 1 rad/s. A branch is one element (the g_k of the
// tables), or at a finite transmission zero the resonator that makes it: a tank of L and C in
// the series arm, or L and C in series in a shunt arm, resonating at the zero.
#pragma once

#include <vector>

namespace morvanex::lcfilter::synthesis {

struct Branch {
    enum class Kind {
        ShuntCapacitor,
        SeriesInductor,
        SeriesTank,      // L parallel C, in the series arm
        ShuntResonator,  // L and C in series, from the line to ground
    };
    Kind kind = Kind::ShuntCapacitor;
    double inductance = 0;   // henries (0 for a capacitor alone)
    double capacitance = 0;  // farads (0 for an inductor alone)

    bool in_series_arm() const { return kind == Kind::SeriesInductor || kind == Kind::SeriesTank; }
    bool resonant() const { return kind == Kind::SeriesTank || kind == Kind::ShuntResonator; }
    // g_k of a branch of one element.
    double value() const { return kind == Kind::ShuntCapacitor ? capacitance : inductance; }
};

struct NormalizedLadder {
    std::vector<Branch> branches;  // position k is branches[k - 1]
    double load = 1;               // ohms, for the 1-ohm source
    // The most of the available power the ladder passes, at the peaks of its passband: below
    // 1 where unequal terminations cost a flat loss.
    double peak_gain = 1;
    std::vector<double> transmission_zeros;  // finite, rad/s, ascending
    // Elliptic: the stopband edge (rad/s) and the attenuation below the peak from there on.
    double stop_edge = 0;
    double stop_attenuation_db = 0;

    int order() const { return static_cast<int>(branches.size()); }
    int inductors() const;
    int capacitors() const;
};

}  // namespace morvanex::lcfilter::synthesis
