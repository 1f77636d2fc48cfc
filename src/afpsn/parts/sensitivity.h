// SPDX-License-Identifier: GPL-3.0-or-later
// What to trim: how much of the worst in-band suppression each section's parts cost when they
// are off. A section's pole depends on R times C alone and its gain on the feedback over the
// input resistor alone, so one figure serves R and C, and one the input and feedback pair.
#pragma once

#include <vector>

#include "afpsn/network/band.h"
#include "afpsn/network/network.h"

namespace morvanex::afpsn {

// The step the figures are taken over: a part 1 % high, or low by the same ratio.
inline constexpr double kSensitivityStepPercent = 1;

struct SectionSensitivity {
    // dB the worst in-band suppression rises by (the network gets worse) with R or C off by
    // kSensitivityStepPercent in the worse direction, per percent.
    double pole_db_per_percent = 0;
    // The same for the input or feedback resistor.
    double gain_db_per_percent = 0;
};

struct NetworkSensitivity {
    std::vector<SectionSensitivity> upper;
    std::vector<SectionSensitivity> lower;
};

NetworkSensitivity sensitivities(const Network& network, const Band& band);

}  // namespace morvanex::afpsn
