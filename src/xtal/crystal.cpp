// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/crystal.h"

#include <cmath>

#include "common/circuit/ac_system.h"

namespace morvanex::xtal {

namespace {
// The engine's angular frequency per hertz, so that a crystal built from these figures
// resonates in the engine exactly where they say.
double two_pi() {
    return circuit::angular_frequency(1);
}
}  // namespace

double lm_from_cm(double fs, double cm) {
    const double w = two_pi() * fs;
    return 1 / (w * w * cm);
}

double cm_from_lm(double fs, double lm) {
    return lm_from_cm(fs, lm);
}

double rm_from_q(double fs, double lm, double q) {
    return two_pi() * fs * lm / q;
}

double Crystal::cm() const {
    return cm_from_lm(fs, lm);
}

double Crystal::q() const {
    return rm > 0 ? two_pi() * fs * lm / rm : INFINITY;
}

double Crystal::fp() const {
    return cp > 0 ? fs * std::sqrt(1 + cm() / cp) : INFINITY;
}

double Crystal::reactance(double f) const {
    const double w = two_pi() * f;
    // The motional reactance written around fs, so that it keeps its digits close to it.
    const double xm = w * lm * (1 - (fs / f) * (fs / f));
    return xm / (1 - w * cp * xm);
}

double Crystal::reactance_slope(double f) const {
    const double w = two_pi() * f;
    const double xm = w * lm * (1 - (fs / f) * (fs / f));
    // d(xm)/dw = lm + 1 / (w^2 cm) = lm (1 + ws^2 / w^2).
    const double dxm = lm * (1 + (fs / f) * (fs / f));
    const double d = 1 - w * cp * xm;
    // X = xm / (1 - w cp xm): dX/dw = (dxm + cp xm^2) / d^2.
    return two_pi() * (dxm + cp * xm * xm) / (d * d);
}

}  // namespace morvanex::xtal
