// SPDX-License-Identifier: GPL-3.0-or-later
// Each family's transfer function as the textbooks define it, written here apart from the
// synthesis: |S21(jw)|^2 relative to its peak, the passband edge at 1 rad/s (the ripple edge
// of Chebyshev and elliptic, the 3 dB point of the others). What a synthesized ladder must
// reproduce through the circuit engine.
#pragma once

#include <algorithm>
#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_rf.hpp>
#include <boost/math/special_functions/jacobi_elliptic.hpp>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::synthesis::testing {

inline double eps_squared(double ripple_db) {
    return std::pow(10.0, ripple_db / 10) - 1;
}

// x for which an increasing g(x) is 2 (the 3 dB point of 1 / g), by bisection.
template <typename G>
double half_power(G g) {
    double lo = 0, hi = 1;
    while (g(hi) < 2) hi *= 2;
    for (int i = 0; i < 200; ++i) ((g((lo + hi) / 2) < 2) ? lo : hi) = (lo + hi) / 2;
    return (lo + hi) / 2;
}

inline double chebyshev_t(int n, double w) {
    return std::fabs(w) <= 1 ? std::cos(n * std::acos(w)) : std::cosh(n * std::acosh(std::fabs(w)));
}

// Bessel: B(0)^2 / |B(jw w3)|^2 with B_n(s) = sum (2n - k)! / (2^(n-k) k! (n - k)!) s^k.
inline std::function<double(double)> bessel_shape(int n) {
    std::vector<double> b(static_cast<std::size_t>(n + 1));
    for (int k = 0; k <= n; ++k) {
        b[static_cast<std::size_t>(k)] = std::exp(std::lgamma(2 * n - k + 1) - std::lgamma(k + 1) -
                                                  std::lgamma(n - k + 1) - (n - k) * std::log(2.0));
    }
    const auto inverse = [b, n](double x) {  // |B(j sqrt(x))|^2 / B(0)^2
        const double v = std::sqrt(x);
        double re = 0, im = 0, p = 1;
        for (int k = 0; k <= n; ++k, p *= v) {
            const double t = b[static_cast<std::size_t>(k)] * p;
            switch (k % 4) {
                case 0:
                    re += t;
                    break;
                case 1:
                    im += t;
                    break;
                case 2:
                    re -= t;
                    break;
                default:
                    im -= t;
                    break;
            }
        }
        return (re * re + im * im) / (b[0] * b[0]);
    };
    const double x3 = half_power(inverse);
    return [inverse, x3](double w) { return 1 / inverse(w * w * x3); };
}

// Gaussian: 1 / (1 + a x + (a x)^2 / 2! + ... + (a x)^n / n!).
inline std::function<double(double)> gaussian_shape(int n) {
    const auto inverse = [n](double x) {
        double sum = 0, term = 1;
        for (int k = 0; k <= n; ++k) {
            sum += term;
            term *= x / (k + 1);
        }
        return sum;
    };
    const double x3 = half_power(inverse);
    return [inverse, x3](double w) { return 1 / inverse(w * w * x3); };
}

// Gauss-Legendre nodes and weights on [-1, 1]: exact for polynomials of degree < 2m.
struct Quadrature {
    std::vector<double> nodes, weights;
};

inline Quadrature gauss_legendre(int m) {
    Quadrature q;
    for (int i = 1; i <= m; ++i) {
        double x = std::cos(std::numbers::pi * (i - 0.25) / (m + 0.5)), dp = 0;
        for (int iter = 0; iter < 100; ++iter) {
            double p0 = 1, p1 = x;
            for (int k = 2; k <= m; ++k) {
                const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            dp = m * (x * p1 - p0) / (x * x - 1);
            const double next = x - p1 / dp;
            if (next == x) break;
            x = next;
        }
        q.nodes.push_back(x);
        q.weights.push_back(2 / ((1 - x * x) * dp * dp));
    }
    return q;
}

inline double legendre_p(int i, double v) {
    double p0 = 1, p1 = v;
    if (i == 0) return p0;
    for (int k = 2; k <= i; ++k) {
        const double p2 = ((2 * k - 1) * v * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
    }
    return p1;
}

// Legendre ("optimum L", Papoulis): 1 / (1 + L_n(w^2)), L_n(x) the integral from -1 to 2x - 1
// of (sum a_i P_i(v))^2, times (v + 1) for an even order, with the weights of Papoulis.
inline double legendre_shape(int n, double w) {
    const int k = (n - 1) / 2;
    const auto sum = [&](double v) {
        double s = 0;
        for (int i = 0; i <= k; ++i) {
            double a = 0;
            if (n % 2 == 1) {
                a = (2 * i + 1) / (std::sqrt(2.0) * (k + 1));
            } else if (i % 2 == k % 2) {
                a = (2 * i + 1) / std::sqrt((k + 1.0) * (k + 2));
            }
            s += a * legendre_p(i, v);
        }
        return s;
    };
    static const Quadrature q = gauss_legendre(12);
    const double top = 2 * w * w - 1, half = (top + 1) / 2, mid = (top - 1) / 2;
    double l = 0;
    for (std::size_t i = 0; i < q.nodes.size(); ++i) {
        const double v = mid + half * q.nodes[i];
        const double s = sum(v);
        l += q.weights[i] * half * s * s * (n % 2 == 0 ? v + 1 : 1);
    }
    return 1 / (1 + l);
}

// Elliptic: the selectivity k of the odd (or unmoved even) rational function, from the
// degree equation n K(k')/K(k) = K(k1')/K(k1) solved by bisection on k.
inline double elliptic_selectivity(int n, double ripple_db, double attenuation_db) {
    using boost::math::ellint_1;
    const double k1 = std::sqrt(eps_squared(ripple_db) / eps_squared(attenuation_db));
    const double target = ellint_1(std::sqrt(1 - k1 * k1)) / ellint_1(k1) / n;
    double lo = 1e-12, hi = 1 - 1e-15;  // K(k')/K(k) falls as k rises
    for (int i = 0; i < 200; ++i) {
        const double k = (lo + hi) / 2;
        (ellint_1(std::sqrt(1 - k * k)) / ellint_1(k) > target ? lo : hi) = k;
    }
    return (lo + hi) / 2;
}

// The attenuation beyond the stopband edge 1 / k of an odd-order elliptic lowpass: the
// discrimination k1 from the degree equation, by bisection, and 1 + eps^2 / k1^2.
inline double elliptic_attenuation(int n, double ripple_db, double k) {
    // K'/K of a modulus, with K' = R_F(0, k^2, 1), which keeps its digits for a tiny k.
    const auto ratio = [](double m) {
        return boost::math::ellint_rf(0.0, m * m, 1.0) /
               boost::math::ellint_rf(0.0, 1 - m * m, 1.0);
    };
    const double target = n * ratio(k);
    double lo = 1e-30, hi = 1 - 1e-15;  // the ratio falls as k1 rises
    for (int i = 0; i < 2000 && hi - lo > 1e-15 * hi; ++i) {
        const double k1 = std::sqrt(lo * hi);
        (ratio(k1) > target ? lo : hi) = k1;
    }
    return 10 * std::log10(1 + eps_squared(ripple_db) / (lo * hi));
}

struct EllipticZerosX {
    std::vector<double> reflection, transmission;  // x = w^2 of cd(u_i K) and 1 / (k cd)
};

inline EllipticZerosX elliptic_raw(int n, double k) {
    EllipticZerosX z;
    const double big_k = boost::math::ellint_1(k);
    for (int i = 1; i <= n / 2; ++i) {
        const double cd = boost::math::jacobi_cd(k, (2.0 * i - 1) / n * big_k);
        z.reflection.push_back(cd * cd);
        z.transmission.push_back(1 / (k * k * cd * cd));
    }
    return z;
}

// The x of the unmoved even function that y of the plain (highest transmission zero moved
// to infinity) or modified (also the lowest reflection zero moved to DC) form stands for.
inline double unmoved_x(const EllipticZerosX& z, EvenOrderForm form, double y) {
    const double top = *std::max_element(z.transmission.begin(), z.transmission.end());
    if (form == EvenOrderForm::Plain) return y * top / (y + top - 1);
    const double low = *std::min_element(z.reflection.begin(), z.reflection.end());
    const double c = (1 - low) / (top - 1);
    return (top * c * y + low) / (c * y + 1);
}

// R^2 = eps^2 R(x)^2 / R(1)^2 of the rational function with those zeros.
inline double elliptic_r2(int n, const EllipticZerosX& z, double ripple_db, double x) {
    const auto r = [&](double v) {
        double num = n % 2 == 1 ? v : 1, den = 1;
        for (double zr : z.reflection) num *= (v - zr) * (v - zr);
        for (double zt : z.transmission) den *= (v - zt) * (v - zt);
        return num / den;
    };
    return eps_squared(ripple_db) * r(x) / r(1);
}

// The elliptic lowpass of a prototype with its stopband given by the attenuation.
inline std::function<double(double)> elliptic_shape(const PrototypeRequest& p) {
    const double k = elliptic_selectivity(p.order, p.ripple_db, p.stop_attenuation_db);
    const EllipticZerosX z = elliptic_raw(p.order, k);
    return [p, z](double w) {
        const double x = p.order % 2 == 1 ? w * w : unmoved_x(z, p.even_form, w * w);
        return 1 / (1 + elliptic_r2(p.order, z, p.ripple_db, x));
    };
}

// Where the elliptic ladder's transmission zeros belong, rad/s, ascending.
inline std::vector<double> elliptic_transmission_zeros(const PrototypeRequest& p) {
    const double k = elliptic_selectivity(p.order, p.ripple_db, p.stop_attenuation_db);
    const EllipticZerosX z = elliptic_raw(p.order, k);
    std::vector<double> zeros;
    const double top = *std::max_element(z.transmission.begin(), z.transmission.end());
    for (double x : z.transmission) {
        if (p.order % 2 == 1) {
            zeros.push_back(std::sqrt(x));
        } else if (x != top) {
            // The inverse of unmoved_x at x.
            double lo = 0, hi = 1e12;
            for (int i = 0; i < 300; ++i) {
                ((unmoved_x(z, p.even_form, (lo + hi) / 2) < x) ? lo : hi) = (lo + hi) / 2;
            }
            zeros.push_back(std::sqrt((lo + hi) / 2));
        }
    }
    std::sort(zeros.begin(), zeros.end());
    return zeros;
}

// |S21(jw)|^2 over its peak, as a function of w, for the family, order and form of p.
inline std::function<double(double)> shape_of(const PrototypeRequest& p) {
    const int n = p.order;
    switch (p.family) {
        case Family::Butterworth:
            return [n](double w) { return 1 / (1 + std::pow(w, 2 * n)); };
        case Family::Chebyshev: {
            const bool moved = n % 2 == 0 && p.even_form == EvenOrderForm::Modified;
            const double low =
                moved ? std::pow(std::cos((n - 1) * std::numbers::pi / (2 * n)), 2) : 0;
            const double e2 = eps_squared(p.ripple_db);
            return [n, low, e2](double w) {
                const double v = std::sqrt(low + (1 - low) * w * w);
                return 1 / (1 + e2 * std::pow(chebyshev_t(n, v), 2));
            };
        }
        case Family::Bessel:
            return bessel_shape(n);
        case Family::Elliptic:
            return elliptic_shape(p);
        case Family::Gaussian:
            return gaussian_shape(n);
        case Family::Legendre:
            break;
    }
    return [n](double w) { return legendre_shape(n, w); };
}

}  // namespace morvanex::lcfilter::synthesis::testing
