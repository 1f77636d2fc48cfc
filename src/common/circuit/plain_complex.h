// SPDX-License-Identifier: GPL-3.0-or-later
// Complex products and quotients for the engine's inner loops. The library's operator* must
// recover infinities from NaN results (C99 Annex G), which costs a test and a slow path per
// product, and its division guards against overflow at several times the cost of a product.
// The values here are finite and far from overflow, so the textbook formulas do.
#pragma once

#include <cmath>
#include <complex>

namespace morvanex::circuit {

inline bool finite(std::complex<double> v) {
    return std::isfinite(v.real()) && std::isfinite(v.imag());
}

inline std::complex<double> times(std::complex<double> a, std::complex<double> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// 1 / p; a value whose squared magnitude under- or overflows takes the guarded way.
inline std::complex<double> reciprocal(std::complex<double> p) {
    const double n = p.real() * p.real() + p.imag() * p.imag();
    if (n > 0 && n < 1e300) return {p.real() / n, -p.imag() / n};
    return 1.0 / p;
}

}  // namespace morvanex::circuit
