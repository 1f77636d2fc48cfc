// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/resonance.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::handycalc {

double capacitance_pf(double f_mhz, double l_nh) {
    const double omega = f_mhz * (PAI * 2);
    return 1e9 / (l_nh * (omega * omega));
}

double inductance_nh(double f_mhz, double c_pf) {
    const double omega = f_mhz * (PAI * 2);
    return 1e9 / (c_pf * (omega * omega));
}

double characteristic_kohms(double l_nh, double c_pf) {
    // One nH over one pF is 1000 ohms squared, and a kilohm squared is 1e6 of them.
    return std::sqrt(l_nh / c_pf / 1000);
}

bool resonance_printable(double f_mhz, double l_nh) {
    const double c = capacitance_pf(f_mhz, l_nh);
    const double z = characteristic_kohms(l_nh, c);
    auto usable = [](double v) { return std::isfinite(v) && v > 0; };
    return usable(f_mhz) && usable(l_nh) && usable(c) && usable(z);
}

}  // namespace morvanex::handycalc
