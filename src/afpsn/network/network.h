// SPDX-License-Identifier: GPL-3.0-or-later
// An AF PSN as built from R and C values: two lines of first-order all-pass sections, each an
// op-amp with an input and a feedback resistor, and the section's R in series to the
// non-inverting input with its C to ground.
#pragma once

#include <vector>

namespace morvanex::afpsn {

// One section's parts: R and C as the table holds them (kOhm, nF), and the amplifier's
// input and feedback resistors (kOhm), equal in the ideal section.
struct Section {
    double r_kohm = 0;
    double c_nf = 0;
    double r_in_kohm = 10;
    double r_fb_kohm = 10;

    bool operator==(const Section&) const = default;
};

struct Network {
    std::vector<Section> upper;  // RU/CU
    std::vector<Section> lower;  // RL/CL

    bool operator==(const Network&) const = default;
};

}  // namespace morvanex::afpsn
