// Response of a normalised lowpass ladder between 1-ohm terminations, for checking prototypes
// against physics: shunt capacitors at odd positions, series inductors at even ones.
#pragma once

#include <cmath>
#include <complex>
#include <numbers>

#include "lcfilter/prototypes.h"

namespace morvanex::lcfilter::testing {

// Voltage at the load over half the source voltage, so a lossless ladder passes DC at 1.
inline std::complex<double> transfer(const Prototype& p, double w) {
    using C = std::complex<double>;
    const C s(0, w);
    // ABCD matrix of the ladder, element by element from the source side.
    C a = 1, b = 0, c = 0, d = 1;
    for (int k = 1; k <= p.poles; ++k) {
        const C z = s * p.g(k);
        if (k % 2 == 1) {  // shunt admittance
            a += b * z;
            c += d * z;
        } else {  // series impedance
            b += a * z;
            d += c * z;
        }
    }
    // Source and load of 1 ohm: V_load / V_source = 1 / (A + B + C + D).
    return 2.0 / (a + b + c + d);
}

inline double gain_db(const Prototype& p, double w) {
    return 20 * std::log10(std::abs(transfer(p, w)));
}

// Group delay -d(phase)/dw by a central difference; the phase is unwrapped through the ratio.
inline double group_delay(const Prototype& p, double w) {
    const double h = 1e-6 * w;
    return -std::arg(transfer(p, w + h) / transfer(p, w - h)) / (2 * h);
}

}  // namespace morvanex::lcfilter::testing
