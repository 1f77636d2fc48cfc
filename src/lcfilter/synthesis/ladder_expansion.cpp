// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/ladder_expansion.h"

#include <cmath>
#include <utility>

namespace morvanex::lcfilter::synthesis {

namespace {

using Kind = Branch::Kind;

// The immittance being expanded: an impedance or, after each inversion, an admittance.
struct Immittance {
    Polynomial num, den;
    bool impedance = true;

    void invert() {
        std::swap(num, den);
        impedance = !impedance;
    }
    // Keeps `degree` as the numerator's: what lies above is rounding of terms that cancel.
    void trim_numerator(int degree) {
        while (num.degree() > degree) num.drop_leading();
    }
};

bool positive(Real v) {
    return boost::multiprecision::isfinite(v) && v > 0;
}

// The element of a pole at infinity with residue a: a series inductor in an impedance, a
// shunt capacitor in an admittance.
Branch pole_at_infinity(const Immittance& w, Real a) {
    const double v = static_cast<double>(a);
    return w.impedance ? Branch{Kind::SeriesInductor, v, 0} : Branch{Kind::ShuntCapacitor, 0, v};
}

// Removes a pole at infinity in part, sL (or sC) = W(jw0) / (jw0), and then the pole pair at
// +-jw0 of the inverse with its residue 2k: the resonator of the zero.
bool shift_and_remove_zero(Immittance& w, Real w0, std::vector<Branch>& out) {
    const Real x = w0 * w0;
    const Polynomial::OnAxis n = w.num.on_axis(w0);
    const Polynomial::OnAxis d = w.den.on_axis(w0);
    const Real a = (n.im * d.re - n.re * d.im) / ((d.re * d.re + d.im * d.im) * w0);
    if (!positive(a) || !(a < w.num.leading() / w.den.leading())) return false;
    out.push_back(pole_at_infinity(w, a));

    const Polynomial m = (w.num - Polynomial{0, a} * w.den).deflated_by_pair(x);
    // The inverse D / ((s^2 + x) M) has the residue 2k s / (s^2 + x) there:
    // 2k = D(jw0) / (jw0 M(jw0)).
    const Polynomial::OnAxis mv = m.on_axis(w0);
    const Real two_k = (d.im * mv.re - d.re * mv.im) / (w0 * (mv.re * mv.re + mv.im * mv.im));
    if (!positive(two_k)) return false;
    const double l_or_c = static_cast<double>(1 / two_k);
    const double by_zero = static_cast<double>(two_k / x);
    // In an admittance's inverse the pole pair is a tank in the series arm (C = 1 / 2k), in
    // an impedance's a series L and C to ground (L = 1 / 2k).
    out.push_back(w.impedance ? Branch{Kind::ShuntResonator, l_or_c, by_zero}
                              : Branch{Kind::SeriesTank, by_zero, l_or_c});
    w.den = (w.den - Polynomial{0, two_k} * m).deflated_by_pair(x);
    w.num = m;
    return true;
}

}  // namespace

std::optional<Expansion> expand(Polynomial num, Polynomial den, const std::vector<Real>& zeros) {
    Immittance w{std::move(num), std::move(den), true};
    if (w.num.degree() < w.den.degree()) w.invert();
    Expansion e;
    for (Real w0 : zeros) {
        if (w.num.degree() != w.den.degree() + 1) return std::nullopt;
        if (!shift_and_remove_zero(w, w0, e.branches)) return std::nullopt;
    }
    while (w.num.degree() == w.den.degree() + 1) {
        const Real a = w.num.leading() / w.den.leading();
        if (!positive(a)) return std::nullopt;
        e.branches.push_back(pole_at_infinity(w, a));
        w.num = w.num - Polynomial{0, a} * w.den;
        // The next element needs a zero at infinity here; after the last one a constant.
        w.trim_numerator(w.den.degree() > 0 ? w.den.degree() - 1 : 0);
        if (w.den.degree() == 0) break;
        w.invert();
    }
    if (w.num.degree() != 0 || w.den.degree() != 0) return std::nullopt;
    const Real r = w.num[0] / w.den[0];
    e.load = w.impedance ? r : 1 / r;
    if (!positive(e.load)) return std::nullopt;
    return e;
}

}  // namespace morvanex::lcfilter::synthesis
