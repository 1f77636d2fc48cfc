// SPDX-License-Identifier: GPL-3.0-or-later
// Roots of real polynomials kept real: a complex pair stays a quadratic factor, so no complex
// arithmetic is needed, and a polynomial in x = w^2 splits into the factor of s whose zeros lie
// in the left half-plane (the spectral factor a Darlington synthesis needs).
#pragma once

#include <vector>

#include "lcfilter/synthesis/polynomial.h"

namespace morvanex::lcfilter::synthesis {

// x^2 + b x + c with a complex pair of roots.
struct Quadratic {
    Real b = 0, c = 0;
};

struct RealFactors {
    std::vector<Real> roots;
    std::vector<Quadratic> pairs;
};

// The roots of p (degree >= 1) from the eigenvalues of its companion matrix (Eigen's real
// Schur form: a 2 x 2 block is a complex pair), each polished on p itself by Newton's method
// (a real root) or Bairstow's (a pair).
RealFactors factorize(const Polynomial& p);

// Q(s) = leading * s^zeros * prod (s + a) * prod (s^2 + b s + c), every zero in the closed
// left half-plane (a >= 0, b >= 0).
struct HalfPlaneFactor {
    Real leading = 1;
    int zeros_at_origin = 0;
    std::vector<Real> real;        // a of (s + a)
    std::vector<Quadratic> pairs;  // s^2 + b s + c
    // With `mirror_one_real` the first real zero moves to the right half-plane, (s - a): the
    // same magnitude on the axis, the opposite sign at s = 0.
    Polynomial polynomial(bool mirror_one_real = false) const;
};

// The Q(s) with |Q(jw)|^2 = q(w^2), for a q in x that is positive for x > 0 (zeros on the
// positive axis come in pairs and make factors s^2 + x0 of Q). Exact zero coefficients at
// the bottom of q are zeros at the origin.
HalfPlaneFactor spectral_factor(const Polynomial& q);

}  // namespace morvanex::lcfilter::synthesis
