// SPDX-License-Identifier: GPL-3.0-or-later
// The optimum AF PSN: the equiripple 90-degree network of Orchard and Darlington. For a band
// f1..f2 and n first-order sections in all, the poles
//   p_r = sqrt(f1 f2) sqrt(k') sn(u_r, k) / cn(u_r, k),  u_r = (2r - 1) K(k) / (2n),
// with k' = f1 / f2 and k = sqrt(1 - k'^2), make the phase error ripple with equal peaks over
// the band: no network of that many sections suppresses the opposite sideband better.
// Sorted, the poles go to the two lines alternately.
#pragma once

#include <vector>

#include "afpsn/network/band.h"
#include "afpsn/network/response.h"

namespace morvanex::afpsn {

constexpr int kMinOptimumSections = 1;  // per line
constexpr int kMaxOptimumSections = 20;

struct OptimumSettings {
    Band band;
    // Per line, for a design; as entered: check() wants a whole number from 1 to 20.
    double sections = 3;
    double target_db = 60;  // for the search: the worst in-band suppression must be <= -target
    double resistance_kohm = 10;   // every section's R (before rounding)
    bool standard_values = false;  // R to E96, then C to E24

    // Which check the settings fail, in this order. Every field is checked, also the one that
    // a design or a search does not read.
    enum class Refusal {
        None,
        EdgeNotPositive,     // an edge is zero, negative or not a number
        EdgeOutOfRange,      // an edge outside 1 Hz to 1 MHz
        UpperNotAboveLower,  // band.high <= band.low
        RatioTooLarge,       // band.high / band.low above 100,000
        Sections,            // not a whole number from 1 to 20 per line
        Target,              // outside 10..150 dB
        Resistance,          // outside 0.01..10000 kOhm: the capacitors would be absurd
    };
    Refusal check() const;

    // The sections per line of settings that pass check().
    int section_count() const { return static_cast<int>(sections); }
};

// The 2 x sections_per_line poles for low..high Hz in ascending order; 0 < low < high and
// sections_per_line >= 1 are the caller's to ensure.
std::vector<double> optimum_poles(double low, double high, int sections_per_line);

struct OptimumSection {
    double pole_hz = 0;  // the ideal pole, before any rounding of R and C
    double r_kohm = 0;
    double c_nf = 0;
};

struct OptimumDesign {
    std::vector<OptimumSection> upper;  // the leading line: upper minus lower is about +90
    std::vector<OptimumSection> lower;
    Network network;  // the same R and C, with equal 10 kOhm feedback pairs
    // Of `network` over the band. Figures below about -140 dB are at the floor of double
    // precision and may even read -inf.
    WorstSuppression worst;
};

// The design of settings.sections per line; settings that fail check() give an empty design.
OptimumDesign design_optimum(const OptimumSettings& settings);

// The fewest sections per line whose ideal network (unrounded parts) reaches the target.
struct SectionSearch {
    bool reached = false;    // false: even 20 per line fall short (or the settings were refused)
    int sections = 0;        // the count found, or 20 when not reached; 0 when refused
    WorstSuppression worst;  // of that count
};
SectionSearch fewest_sections(const OptimumSettings& settings);

}  // namespace morvanex::afpsn
