// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/characteristic.h"

#include <boost/math/constants/constants.hpp>
#include <cmath>

#include "lcfilter/synthesis/elliptic_rational.h"

namespace morvanex::lcfilter::synthesis {

namespace {

namespace mp = boost::multiprecision;

const Real kPiReal = boost::math::constants::pi<Real>();

Real ripple_epsilon_squared(double ripple_db) {
    return mp::pow(Real(10), Real(ripple_db) / 10) - 1;
}

std::vector<Real> wide(const std::vector<Wide>& v) {
    return {v.begin(), v.end()};
}

// A characteristic from its zeros in x: f = c x^m prod (x - z)^2, p = prod (x - t)^2, with c
// such that f / p = eps^2 at the passband edge x = 1.
Characteristic from_zeros(const std::vector<Real>& reflection_x, int at_origin,
                          const std::vector<Real>& transmission_x, Real eps_squared) {
    Characteristic ch;
    Polynomial f_s{1}, p_s{1};
    for (int k = 0; k < at_origin; ++k) f_s = f_s * Polynomial{0, 1};
    for (Real z : reflection_x) f_s = f_s * Polynomial{z, 0, 1};
    for (Real t : transmission_x) {
        p_s = p_s * Polynomial{t, 0, 1};
        ch.transmission_zeros.push_back(mp::sqrt(t));
    }
    ch.p = squared_magnitude_in_x(p_s);
    const Polynomial f = squared_magnitude_in_x(f_s);
    const Real c = eps_squared * ch.p(1) / f(1);
    ch.f = f * c;
    ch.reflection = f_s * mp::sqrt(c);
    return ch;
}

Characteristic butterworth(int n) {
    return from_zeros({}, n, {}, 1);
}

Characteristic chebyshev(int n, double ripple_db, EvenOrderForm form) {
    // The zeros of T_n: cos((2i - 1) pi / 2n); for an odd order one of them is 0.
    std::vector<Real> zeros;
    for (int i = 1; i <= n / 2; ++i) {
        const Real w = mp::cos((2 * i - 1) * kPiReal / (2 * n));
        zeros.push_back(w * w);
    }
    int at_origin = n % 2;
    if (n % 2 == 0 && form == EvenOrderForm::Modified) {
        // x -> (x - x_low) / (1 - x_low) puts the lowest zero at DC and keeps the edge at 1.
        const Real low = zeros.back();
        zeros.pop_back();
        for (Real& z : zeros) z = (z - low) / (1 - low);
        at_origin = 2;
    }
    return from_zeros(zeros, at_origin, {}, ripple_epsilon_squared(ripple_db));
}

Characteristic elliptic(const PrototypeRequest& request) {
    const Modulus m =
        request.stopband_given == StopbandGiven::Attenuation
            ? selectivity_for_attenuation(request.order, request.ripple_db,
                                          request.stop_attenuation_db)
            : selectivity_for_stop_edge(request.order, request.stop_edge, request.even_form);
    const EllipticZeros z = elliptic_zeros(request.order, request.ripple_db, m, request.even_form);
    Characteristic ch =
        from_zeros(wide(z.reflection_x), z.reflection_at_origin, wide(z.transmission_x),
                   ripple_epsilon_squared(request.ripple_db));
    ch.stop_edge = z.stop_edge;
    ch.stop_attenuation_db = z.stop_attenuation_db;
    return ch;
}

// An all-pole family from e = 1 / |S21|^2 with e(0) = 1: p = 1, f = e - 1 (exactly 0 at DC).
Characteristic all_pole(Polynomial e) {
    Characteristic ch;
    ch.p = Polynomial{1};
    e.at(0) = 0;
    ch.f = e;
    return ch;
}

// The x at which e (e(0) = 1, every coefficient positive, so increasing and convex for x > 0)
// reaches 2: the 3 dB point. Newton's steps from above approach it from above.
Real half_power_x(const Polynomial& e) {
    Real x = 1;
    while (e(x) < 2) x *= 2;
    const Polynomial slope = e.derivative();
    for (int step = 0; step < 100; ++step) {
        const Real next = x - (e(x) - 2) / slope(x);
        if (!(next < x)) break;
        x = next;
    }
    return x;
}

// The Bessel polynomial of `order` with its 3 dB point at 1 rad/s: the denominator of the
// maximally flat delay lowpass.
Polynomial bessel_denominator(int order) {
    // a_n = 1, a_(k-1) = a_k k (2n - k + 1) / (2 (n - k + 1)).
    std::vector<Real> a(static_cast<std::size_t>(order + 1));
    a[static_cast<std::size_t>(order)] = 1;
    for (int k = order; k >= 1; --k) {
        a[static_cast<std::size_t>(k - 1)] =
            a[static_cast<std::size_t>(k)] * k * (2 * order - k + 1) / (2 * (order - k + 1));
    }
    const Polynomial theta(a);
    const Polynomial e = squared_magnitude_in_x(theta) * (1 / (theta[0] * theta[0]));
    return theta.scaled_variable(mp::sqrt(half_power_x(e)));
}

Characteristic bessel(int n) {
    const Polynomial b = bessel_denominator(n);
    return all_pole(squared_magnitude_in_x(b) * (1 / (b[0] * b[0])));
}

// 1 / |S21|^2 = 1 + a x + (a x)^2 / 2! + ... + (a x)^n / n!: the first terms of exp(a x), a
// Gaussian magnitude as far as an order allows, with a set for the 3 dB point at 1 rad/s.
Characteristic gaussian(int n) {
    std::vector<Real> series(static_cast<std::size_t>(n + 1));
    Real term = 1;
    for (int k = 0; k <= n; ++k) {
        series[static_cast<std::size_t>(k)] = term;
        term /= k + 1;
    }
    const Polynomial e(series);
    return all_pole(e.scaled_variable(half_power_x(e)));
}

// Legendre polynomials P_0 ... P_m by their recurrence.
std::vector<Polynomial> legendre_polynomials(int m) {
    std::vector<Polynomial> p{Polynomial{1}, Polynomial{0, 1}};
    for (int k = 1; k < m; ++k) {
        const Polynomial next = (Polynomial{0, 1} * p[static_cast<std::size_t>(k)] * (2 * k + 1) -
                                 p[static_cast<std::size_t>(k - 1)] * k) *
                                (Real(1) / (k + 1));
        p.push_back(next);
    }
    return p;
}

// The "optimum L" monotonic lowpass: the steepest cutoff with a response that never rises.
// 1 / |S21|^2 = 1 + L_n(x) with L_n(x) the integral from -1 to 2x - 1 of a squared sum of
// Legendre polynomials (times (v + 1) for an even order), whose weights make L_n(1) = 1.
Characteristic legendre(int n) {
    const int k = (n - 1) / 2;
    const std::vector<Polynomial> p = legendre_polynomials(k + 1);
    Polynomial sum{0};
    for (int i = 0; i <= k; ++i) {
        Real a = 0;
        if (n % 2 == 1) {
            a = (2 * i + 1) / (mp::sqrt(Real(2)) * (k + 1));
        } else if (i % 2 == k % 2) {
            // Even orders (n = 2k + 2) use only the P_i with i of the parity of k.
            a = (2 * i + 1) / mp::sqrt(Real((k + 1) * (k + 2)));
        }
        sum = sum + p[static_cast<std::size_t>(i)] * a;
    }
    Polynomial integrand = sum * sum;
    if (n % 2 == 0) integrand = integrand * Polynomial{1, 1};
    const Polynomial antiderivative = integrand.integral();
    // From -1 to v = 2x - 1.
    Polynomial l = antiderivative.composed(Polynomial{-1, 2}) - Polynomial{antiderivative(-1)};
    // L_n vanishes at DC; for an even order the factor (v + 1) makes that a double zero,
    // which rounding must not split into two.
    l.at(0) = 0;
    if (n % 2 == 0) l.at(1) = 0;
    l = l * (1 / l(1));
    return all_pole(l + Polynomial{1});
}

}  // namespace

Characteristic characteristic(const PrototypeRequest& request) {
    switch (request.family) {
        case Family::Butterworth:
            return butterworth(request.order);
        case Family::Chebyshev:
            return chebyshev(request.order, request.ripple_db, request.even_form);
        case Family::Bessel:
            return bessel(request.order);
        case Family::Elliptic:
            return elliptic(request);
        case Family::Gaussian:
            return gaussian(request.order);
        case Family::Legendre:
            break;
    }
    return legendre(request.order);
}

}  // namespace morvanex::lcfilter::synthesis
