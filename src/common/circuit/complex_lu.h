// SPDX-License-Identifier: GPL-3.0-or-later
// LU factorisation with partial pivoting of a small dense complex matrix, in storage made once.
//
// Eigen's PartialPivLU does the same job, but for complex matrices it takes each candidate
// pivot's magnitude with hypot and computes an L1 norm of the whole matrix on every
// factorisation: half the time of an LC filter's sweep went there. Here a pivot is chosen by
// |re| + |im|, which is as good a choice for stability, the reciprocal of each pivot is kept
// so that a solve multiplies instead of dividing, and products skip the library's NaN
// recovery (plain_complex.h).
#pragma once

#include <Eigen/Dense>
#include <complex>
#include <vector>

namespace morvanex::circuit {

class ComplexLu {
  public:
    explicit ComplexLu(int n = 0) : lu_(n, n), inverse_pivot_(n), permutation_(n) {}

    int size() const { return static_cast<int>(lu_.rows()); }

    // The matrix to factor, filled in place by the caller (size() square).
    Eigen::MatrixXcd& matrix() { return lu_; }
    // Factors matrix() in place. False when a pivot is not above `threshold` in |re| + |im| (a
    // matrix that has no single solution) or not finite; the factors are then unusable.
    bool factor(double threshold);

    // Solves A x = b for the last factored A; x and b are different vectors of size().
    void solve(const Eigen::VectorXcd& b, Eigen::VectorXcd& x) const;

  private:
    Eigen::MatrixXcd lu_;
    Eigen::VectorXcd inverse_pivot_;
    std::vector<int> permutation_;  // row i of the factors is row permutation_[i] of A
};

// |re| + |im|: within a factor of sqrt(2) of the magnitude, without a square root.
inline double magnitude_bound(std::complex<double> v) {
    return std::abs(v.real()) + std::abs(v.imag());
}

}  // namespace morvanex::circuit
