// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/polynomial_roots.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace morvanex::lcfilter::synthesis {

namespace {

namespace mp = boost::multiprecision;

// The first estimates come from Eigen in double (vectorised, several times quicker than long
// double); Newton's and Bairstow's steps in Real take them to full precision in two or three.
using Estimate = double;
using Matrix = Eigen::Matrix<Estimate, Eigen::Dynamic, Eigen::Dynamic>;

// Roots in a tight cluster (those of a selective elliptic filter) start far from their polished
// place and are found only to some 1e-22: the steps then stop shrinking, and stop.
constexpr int kPolishSteps = 30;
// A correction this small (relative) is at the end of Real's digits.
const Real kConverged = 1e-31L;
// Corrections below this are in the rounding noise once they stop shrinking.
const Real kNoise = 1e-15L;
// A first step larger than this (relative) would leave the root for another one.
const Real kLargestStep = 0.05L;

// Whether a polishing sequence is done after a step of relative size `step`.
struct Convergence {
    Real last = -1;
    bool done(const Real& step) {
        const bool stalled = last >= 0 && step < kNoise && step >= last;
        last = step;
        return step <= kConverged || stalled;
    }
};

// The monic polynomial with the variable scaled so that its roots gather around 1: the
// companion matrix is then far better balanced than one with coefficients of every size.
struct Scaled {
    std::vector<Estimate> monic;  // ascending, leading 1 dropped
    Estimate unit = 1;            // root of p = unit * root of the scaled polynomial
};

Scaled scaled_monic(const Polynomial& p) {
    const int n = p.degree();
    Scaled s;
    s.unit = std::pow(std::fabs(static_cast<Estimate>(p[0] / p.leading())), Estimate(1) / n);
    if (!(s.unit > 0) || !std::isfinite(s.unit)) s.unit = 1;
    s.monic.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        s.monic[static_cast<std::size_t>(k)] =
            static_cast<Estimate>(p[k] / p.leading()) * std::pow(s.unit, k - n);
    }
    return s;
}

RealFactors schur_roots(const Polynomial& p) {
    const int n = p.degree();
    const Scaled s = scaled_monic(p);
    Matrix companion = Matrix::Zero(n, n);
    for (int k = 0; k < n; ++k) companion(0, k) = -s.monic[static_cast<std::size_t>(n - 1 - k)];
    for (int k = 1; k < n; ++k) companion(k, k - 1) = 1;
    const Eigen::RealSchur<Matrix> schur(companion, false);
    const Matrix& t = schur.matrixT();

    RealFactors f;
    for (int i = 0; i < n; ++i) {
        if (i + 1 < n && t(i + 1, i) != 0) {
            // A 2 x 2 block: x^2 - trace x + determinant, back in the unscaled variable.
            const Estimate trace = t(i, i) + t(i + 1, i + 1);
            const Estimate det = t(i, i) * t(i + 1, i + 1) - t(i, i + 1) * t(i + 1, i);
            f.pairs.push_back({Real(-trace * s.unit), Real(det * s.unit * s.unit)});
            ++i;
        } else {
            f.roots.push_back(Real(t(i, i) * s.unit));
        }
    }
    return f;
}

Real newton_polish(const Polynomial& p, Real x) {
    Convergence convergence;
    for (int step = 0; step < kPolishSteps; ++step) {
        Real v = 0, d = 0;
        for (int k = p.degree(); k >= 0; --k) {
            d = d * x + v;
            v = v * x + p[k];
        }
        if (d == 0) break;
        const Real next = x - v / d;
        const Real size = mp::fabs(next - x) / (mp::fabs(x) + kConverged);
        if (!mp::isfinite(next) || size > kLargestStep) break;
        x = next;
        if (convergence.done(size)) break;
    }
    return x;
}

// Bairstow's correction of x^2 + b x + c as a factor of p.
Quadratic bairstow_polish(const Polynomial& p, Quadratic q) {
    const int n = p.degree();
    if (n < 3) return q;
    std::vector<Real> b(static_cast<std::size_t>(n + 1)), c(static_cast<std::size_t>(n + 1));
    Convergence convergence;
    for (int step = 0; step < kPolishSteps; ++step) {
        // Division by x^2 - r x - s with r = -q.b, s = -q.c.
        const Real r = -q.b, s = -q.c;
        for (int k = n; k >= 0; --k) {
            const Real b1 = k + 1 <= n ? b[static_cast<std::size_t>(k + 1)] : 0;
            const Real b2 = k + 2 <= n ? b[static_cast<std::size_t>(k + 2)] : 0;
            b[static_cast<std::size_t>(k)] = p[k] + r * b1 + s * b2;
            const Real c1 = k + 1 <= n ? c[static_cast<std::size_t>(k + 1)] : 0;
            const Real c2 = k + 2 <= n ? c[static_cast<std::size_t>(k + 2)] : 0;
            c[static_cast<std::size_t>(k)] = b[static_cast<std::size_t>(k)] + r * c1 + s * c2;
        }
        const Real det = c[2] * c[2] - c[3] * c[1];
        if (det == 0) break;
        const Real dr = (-b[1] * c[2] + b[0] * c[3]) / det;
        const Real ds = (-b[0] * c[2] + b[1] * c[1]) / det;
        const Real size = (mp::fabs(dr) + mp::fabs(ds)) / (mp::fabs(q.b) + mp::fabs(q.c));
        if (!mp::isfinite(size) || size > kLargestStep) break;
        q.b -= dr;
        q.c -= ds;
        if (convergence.done(size)) break;
    }
    return q;
}

}  // namespace

RealFactors factorize(const Polynomial& p) {
    RealFactors f = schur_roots(p);
    for (Real& x : f.roots) x = newton_polish(p, x);
    for (Quadratic& q : f.pairs) q = bairstow_polish(p, q);
    return f;
}

Polynomial HalfPlaneFactor::polynomial(bool mirror_one_real) const {
    Polynomial q{leading};
    for (int k = 0; k < zeros_at_origin; ++k) q = q * Polynomial{0, 1};
    for (std::size_t k = 0; k < real.size(); ++k) {
        const bool mirror = mirror_one_real && k == 0;
        q = q * Polynomial{mirror ? -real[k] : real[k], 1};
    }
    for (const Quadratic& pair : pairs) q = q * Polynomial{pair.c, pair.b, 1};
    return q;
}

HalfPlaneFactor spectral_factor(const Polynomial& q) {
    HalfPlaneFactor h;
    h.leading = mp::sqrt(mp::fabs(q.leading()));
    int bottom = 0;
    while (bottom < q.degree() && q[bottom] == 0) ++bottom;
    h.zeros_at_origin = bottom;
    if (bottom == q.degree()) return h;
    const Polynomial rest(
        std::vector<Real>(q.coefficients().begin() + bottom, q.coefficients().end()));
    const RealFactors f = factorize(rest);

    // x = -s^2: a negative root x0 is the pair s = +-sqrt(-x0). Roots on the positive axis
    // come in twos: a double zero on the axis, or a complex pair so close to the axis that
    // the first estimates split it into two real roots, which a real Newton step cannot
    // mend. Each two, as a quadratic, is polished again as a pair.
    std::vector<Real> on_axis;
    std::vector<Quadratic> pairs = f.pairs;
    for (Real x0 : f.roots) {
        if (x0 < 0) {
            h.real.push_back(mp::sqrt(-x0));
        } else {
            on_axis.push_back(x0);
        }
    }
    std::sort(on_axis.begin(), on_axis.end());
    for (std::size_t k = 0; k < on_axis.size(); k += 2) {
        const Real other = k + 1 < on_axis.size() ? on_axis[k + 1] : on_axis[k];
        pairs.push_back(bairstow_polish(rest, {-(on_axis[k] + other), on_axis[k] * other}));
    }
    // A complex pair x^2 + b x + c in x is (s^2 + B s + C)(s^2 - B s + C) with C = sqrt(c)
    // and B^2 = b + 2C.
    // On the axis itself B is 0 (or, from two real roots, rounds below it).
    for (const Quadratic& pair : pairs) {
        const Real big_c = mp::sqrt(pair.c);
        h.pairs.push_back({mp::sqrt(std::max<Real>(0, pair.b + 2 * big_c)), big_c});
    }
    return h;
}

}  // namespace morvanex::lcfilter::synthesis
