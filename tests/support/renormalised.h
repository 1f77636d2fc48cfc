// SPDX-License-Identifier: GPL-3.0-or-later
// S21 between other terminations, from S-parameters referred to one impedance at both ports:
// through the impedance matrix, by hand, to check what the engine computed for another
// reference.
#pragma once

#include <complex>

#include "common/circuit/touchstone.h"

namespace morvanex::testing {

// The gain 2 sqrt(Rs / RL) V(out) / V(src) of the two-port between `source_ohms` and
// `load_ohms`, from `p` referred to `reference_ohms` at both ports.
inline std::complex<double> renormalised_s21(const circuit::SParameters& p, double reference_ohms,
                                             double source_ohms, double load_ohms) {
    using C = std::complex<double>;
    const auto c = [](const circuit::Polar& x) { return std::polar(x.magnitude, x.phase); };
    const C s11 = c(p.s11), s21 = c(p.s21), s12 = c(p.s12), s22 = c(p.s22);
    // Z = R0 (I + S)(I - S)^-1.
    const C det = (1.0 - s11) * (1.0 - s22) - s12 * s21;
    const C z11 = reference_ohms * ((1.0 + s11) * (1.0 - s22) + s12 * s21) / det;
    const C z22 = reference_ohms * ((1.0 - s11) * (1.0 + s22) + s12 * s21) / det;
    const C z12 = reference_ohms * 2.0 * s12 / det;
    const C z21 = reference_ohms * 2.0 * s21 / det;
    const C gain = z21 * load_ohms / ((z11 + source_ohms) * (z22 + load_ohms) - z12 * z21);
    return 2.0 * std::sqrt(source_ohms / load_ohms) * gain;
}

}  // namespace morvanex::testing
