// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/polynomial.h"

#include <algorithm>
#include <cstddef>

namespace morvanex::lcfilter::synthesis {

Real Polynomial::operator()(Real s) const {
    Real v = 0;
    // Horner's scheme from the top coefficient: {1, 2, 3} at s = 2 gives 3, then 3*2 + 2 = 8, then
    // 8*2 + 1 = 17.
    for (auto k = c_.rbegin(); k != c_.rend(); ++k) v = v * s + *k;
    return v;
}

Polynomial::OnAxis Polynomial::on_axis(Real w) const {
    // (jw)^k cycles through 1, j, -1, -j times w^k.
    OnAxis v;
    Real power = 1;
    // power holds w^k for the current k; k % 4 then picks the part and sign of j^k.
    for (std::size_t k = 0; k < c_.size(); ++k, power *= w) {
        const Real term = c_[k] * power;
        switch (k % 4) {
            case 0:
                v.re += term;
                break;
            case 1:
                v.im += term;
                break;
            case 2:
                v.re -= term;
                break;
            default:
                v.im -= term;
                break;
        }
    }
    return v;
}

void Polynomial::drop_leading() {
    if (c_.size() > 1) {
        c_.pop_back();
    } else {
        // A constant is zeroed, not popped, so that the coefficients are never empty.
        c_[0] = 0;
    }
}

Polynomial Polynomial::operator+(const Polynomial& o) const {
    // No zero coefficients are trimmed from the top, so a sum that cancels there keeps the longer
    // operand's degree.
    std::vector<Real> r(std::max(c_.size(), o.c_.size()), 0);
    for (std::size_t k = 0; k < c_.size(); ++k) r[k] += c_[k];
    for (std::size_t k = 0; k < o.c_.size(); ++k) r[k] += o.c_[k];
    return Polynomial(std::move(r));
}

Polynomial Polynomial::operator-(const Polynomial& o) const {
    return *this + o * -1;
}

Polynomial Polynomial::operator*(const Polynomial& o) const {
    // Neither operand is empty, so the product has at least one coefficient.
    std::vector<Real> r(c_.size() + o.c_.size() - 1, 0);
    for (std::size_t i = 0; i < c_.size(); ++i) {
        for (std::size_t j = 0; j < o.c_.size(); ++j) r[i + j] += c_[i] * o.c_[j];
    }
    return Polynomial(std::move(r));
}

Polynomial Polynomial::operator*(Real k) const {
    std::vector<Real> r = c_;
    for (Real& v : r) v *= k;
    return Polynomial(std::move(r));
}

Polynomial Polynomial::mirrored() const {
    std::vector<Real> r = c_;
    // Negating the odd powers gives P(-s).
    for (std::size_t k = 1; k < r.size(); k += 2) r[k] = -r[k];
    return Polynomial(std::move(r));
}

Polynomial Polynomial::deflated_by_pair(Real a) const {
    // Below degree 2 there is no pair to divide by, and the zero polynomial is returned.
    if (degree() < 2) return Polynomial{0};
    // Synthetic division from the top: q[k-2] = p[k] - a q[k].
    std::vector<Real> q(c_.size() - 2, 0);
    for (int k = degree(); k >= 2; --k) {
        // q[k] is read only once it has been set (k + 2 <= degree). For s^3 + s^2 + 2s + 2 with a
        // = 2, q[1] = 1 and q[0] = 1: s + 1.
        const Real above = k + 2 <= degree() ? q[static_cast<std::size_t>(k)] : 0;
        q[static_cast<std::size_t>(k - 2)] = c_[static_cast<std::size_t>(k)] - a * above;
    }
    return Polynomial(std::move(q));
}

Polynomial Polynomial::scaled_variable(Real a) const {
    std::vector<Real> r = c_;
    Real power = 1;
    // Coefficient k is multiplied by a^k.
    for (Real& v : r) {
        v *= power;
        power *= a;
    }
    return Polynomial(std::move(r));
}

Polynomial Polynomial::composed(const Polynomial& g) const {
    // Horner's scheme with polynomial steps.
    Polynomial r{c_.back()};
    // Each step multiplies the partial result by g and adds the next lower coefficient.
    for (int k = degree() - 1; k >= 0; --k) r = r * g + Polynomial{c_[static_cast<std::size_t>(k)]};
    return r;
}

Polynomial Polynomial::derivative() const {
    // A constant's derivative is the zero polynomial.
    if (degree() == 0) return Polynomial{0};
    std::vector<Real> r(c_.size() - 1);
    for (std::size_t k = 1; k < c_.size(); ++k) r[k - 1] = c_[k] * static_cast<int>(k);
    return Polynomial(std::move(r));
}

Polynomial Polynomial::integral() const {
    std::vector<Real> r(c_.size() + 1, 0);
    // r[0] stays 0, the value of the integral at x = 0.
    for (std::size_t k = 0; k < c_.size(); ++k) r[k + 1] = c_[k] / static_cast<int>(k + 1);
    return Polynomial(std::move(r));
}

Polynomial squared_magnitude_in_x(const Polynomial& q) {
    const Polynomial even = q * q.mirrored();  // only even powers of s
    // even has degree 2n for Q of degree n, so x takes n + 1 coefficients.
    std::vector<Real> r(static_cast<std::size_t>(even.degree() / 2 + 1), 0);
    for (std::size_t k = 0; k < r.size(); ++k) {
        // s^(2k) = (-x)^k
        r[k] = (k % 2 == 0 ? 1 : -1) * even[static_cast<int>(2 * k)];
    }
    return Polynomial(std::move(r));
}

}  // namespace morvanex::lcfilter::synthesis
