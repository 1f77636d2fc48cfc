// SPDX-License-Identifier: GPL-3.0-or-later
#include "rfpsn/design.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::rfpsn {

namespace {

// The two branch angles, 22.5 and 67.5 degrees, as fractions of pi.
double tan_branch1() {
    // About 0.4142; its product with tan_branch2 is 1, since the two angles add to 90 degrees, so
    // the two branches' wRC are reciprocals.
    return std::tan(PAI / 8);
}
double tan_branch2() {
    // 27 pi / 72 is 3 pi / 8, so this is about 2.4142.
    return std::tan(27 * PAI / 72);
}

bool finite_positive(double v) {
    // Rejects zero, negatives, NaN and both infinities.
    return std::isfinite(v) && v > 0;
}

}  // namespace

// 10^9 makes kHz, ohms and pF fit: C = tan(theta) / (2 pi f R).
void calc_c_from_r(RcNetwork& net) {
    // The defaults of 455 kHz and 1000 ohms give C0 about 144.9 pF and C1 about 844.5 pF.
    net.C0 = 1e9 * tan_branch1() / (net.R0 * net.f_rfpsn * PAI * 2);
    net.C1 = 1e9 * tan_branch2() / (net.R1 * net.f_rfpsn * PAI * 2);
}

void calc_r_from_c(RcNetwork& net) {
    net.R0 = 1e9 * tan_branch1() / (net.C0 * net.f_rfpsn * PAI * 2);
    net.R1 = 1e9 * tan_branch2() / (net.C1 * net.f_rfpsn * PAI * 2);
}

bool is_computable(const RcNetwork& net) {
    return finite_positive(net.f_rfpsn) && finite_positive(net.R0) && finite_positive(net.R1) &&
           finite_positive(net.C0) && finite_positive(net.C1);
}

double hf_inductance(const HfNetwork& net) {
    // 1000 turns Z / (pi f), with f in kHz, into uH: 500 ohms at 3550 kHz gives about 44.83 uH.
    return 1000 * net.z_hf / (net.f_hf * PAI);
}

double hf_capacitance(const HfNetwork& net) {
    // 1e9 turns 1 / (pi f Z) into pF: 500 ohms at 3550 kHz gives about 179.3 pF.
    return 1e9 / (net.z_hf * net.f_hf * PAI);
}

double hf_impedance(const HfNetwork& net) {
    return net.f_hf * PAI * net.l_hf / 1000;
}

bool is_computable(const HfNetwork& net) {
    return finite_positive(net.f_hf) && finite_positive(net.l_hf) && finite_positive(net.z_hf) &&
           finite_positive(hf_capacitance(net));
}

}  // namespace morvanex::rfpsn
