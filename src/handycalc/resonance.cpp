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

double lc_figure(double l_nh, double c_pf) {
    return std::sqrt(l_nh / c_pf);
}

bool resonance_printable(double f_mhz, double l_nh) {
    const double c = capacitance_pf(f_mhz, l_nh);
    const double z = lc_figure(l_nh, c);
    auto usable = [](double v) { return std::isfinite(v) && v > 0; };
    return usable(f_mhz) && usable(l_nh) && usable(c) && usable(z);
}

}  // namespace morvanex::handycalc
