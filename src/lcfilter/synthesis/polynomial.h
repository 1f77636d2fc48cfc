// SPDX-License-Identifier: GPL-3.0-or-later
// Real polynomials for the ladder synthesis, in quadruple precision: the continued fraction
// of a 15th-order input impedance loses some 14 digits on its way from one end of the ladder
// to the other (even from exact coefficients), which would leave long double with only five.
// Boost.Multiprecision's float128 is the compiler's __float128.
#pragma once

#include <boost/multiprecision/float128.hpp>
#include <initializer_list>
#include <vector>

namespace morvanex::lcfilter::synthesis {

using Real = boost::multiprecision::float128;

// Coefficients in ascending powers: c[k] multiplies s^k (or x^k). Never empty; the zero
// polynomial is {0}.
class Polynomial {
  public:
    Polynomial() : c_{0} {}
    Polynomial(std::initializer_list<Real> ascending) : c_(ascending) { trim_empty(); }
    explicit Polynomial(std::vector<Real> ascending) : c_(std::move(ascending)) { trim_empty(); }

    int degree() const { return static_cast<int>(c_.size()) - 1; }
    Real operator[](int k) const { return k >= 0 && k <= degree() ? c_[k] : 0; }
    Real& at(int k) { return c_[static_cast<std::size_t>(k)]; }
    Real leading() const { return c_.back(); }
    const std::vector<Real>& coefficients() const { return c_; }

    Real operator()(Real s) const;
    // The real and imaginary parts of the value at s = jw.
    struct OnAxis {
        Real re = 0, im = 0;
    };
    OnAxis on_axis(Real w) const;

    // Drops the highest coefficient: where the caller knows it cancels exactly, the rounding
    // left there must not count as a degree.
    void drop_leading();

    Polynomial operator+(const Polynomial& o) const;
    Polynomial operator-(const Polynomial& o) const;
    Polynomial operator*(const Polynomial& o) const;
    Polynomial operator*(Real k) const;

    // P(-s).
    Polynomial mirrored() const;
    // P(s) / (s^2 + a), the remainder (which the caller knows to vanish) dropped.
    Polynomial deflated_by_pair(Real a) const;
    // P(a s): the frequency scaled by 1 / a.
    Polynomial scaled_variable(Real a) const;
    // P(g(x)) for a polynomial g.
    Polynomial composed(const Polynomial& g) const;
    Polynomial derivative() const;
    // The integral from 0 to x.
    Polynomial integral() const;

  private:
    void trim_empty() {
        if (c_.empty()) c_.push_back(0);
    }
    std::vector<Real> c_;
};

// |Q(jw)|^2 as a polynomial in x = w^2: Q(s) Q(-s) with s^2 = -x.
Polynomial squared_magnitude_in_x(const Polynomial& q);

}  // namespace morvanex::lcfilter::synthesis
