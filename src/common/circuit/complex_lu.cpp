// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/complex_lu.h"

#include "common/circuit/plain_complex.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace morvanex::circuit {

namespace {

using Complex = std::complex<double>;

}  // namespace

// Plain loops over the column-major storage: at a dozen unknowns the set-up of Eigen's block
// expressions costs more than the arithmetic.
bool ComplexLu::factor(double threshold) {
    // The factors overwrite matrix() in place: U on and above the diagonal, L's multipliers below
    // it with L's unit diagonal left implicit. For example, A = [[1,2],[3,4]] pivots on row 1
    // because 3 > 1, so permutation_ becomes {1,0}, inverse_pivot_(0) = 1/3, L(1,0) = 1/3 and
    // U(1,1) = 2 - (1/3)·4 = 2/3.
    const int n = size();
    Complex* m = lu_.data();
    // Column-major indexing puts (i,j) at i + j·n, and j is widened before the multiply.
    const auto at = [&](int i, int j) -> Complex& {
        return m[i + static_cast<std::ptrdiff_t>(j) * n];
    };
    // permutation_ starts as the identity and is swapped together with the rows, so it always
    // records which row of A each factor row came from.
    std::iota(permutation_.begin(), permutation_.end(), 0);
    for (int k = 0; k < n; ++k) {
        int pivot_row = k;
        double largest = magnitude_bound(at(k, k));
        // Only a strictly larger bound replaces the current choice, so on a tie the earliest row
        // is kept.
        for (int i = k + 1; i < n; ++i) {
            const double size = magnitude_bound(at(i, k));
            if (size > largest) {
                largest = size;
                pivot_row = i;
            }
        }
        // Written as !(largest > threshold) so that a NaN bound also fails.
        if (!(largest > threshold) || !std::isfinite(largest)) return false;
        if (pivot_row != k) {
            // The whole row is swapped, including the multipliers already stored left of column k,
            // so that L stays consistent with the new row order.
            for (int j = 0; j < n; ++j) std::swap(at(k, j), at(pivot_row, j));
            std::swap(permutation_[k], permutation_[pivot_row]);
        }
        const Complex inverse = reciprocal(at(k, k));
        inverse_pivot_(k) = inverse;
        // Each multiplier l_ik = a_ik / a_kk is formed with the stored reciprocal and kept in
        // place of the entry it eliminates.
        for (int i = k + 1; i < n; ++i) at(i, k) = times(at(i, k), inverse);
        // This updates the trailing block, a_ij -= l_ik·u_kj, one column at a time over contiguous
        // storage.
        for (int j = k + 1; j < n; ++j) {
            const Complex pivot_row_value = at(k, j);
            if (pivot_row_value == Complex(0)) continue;  // ladders are mostly zeros
            Complex* column = &at(0, j);
            const Complex* factors = &at(0, k);
            for (int i = k + 1; i < n; ++i) column[i] -= times(factors[i], pivot_row_value);
        }
    }
    return true;
}

void ComplexLu::solve(const Eigen::VectorXcd& b, Eigen::VectorXcd& x) const {
    const int n = size();
    const Complex* m = lu_.data();
    Complex* v = x.data();
    // Applies P to b. x is written while b is still being read in permuted order, and x.data() is
    // used without resizing, so x must already hold size() entries.
    for (int i = 0; i < n; ++i) v[i] = b(permutation_[i]);
    // Column by column, so that each update runs down contiguous storage.
    for (int j = 0; j + 1 < n; ++j) {
        const Complex xj = v[j];
        if (xj == Complex(0)) continue;
        const Complex* column = m + static_cast<std::ptrdiff_t>(j) * n;
        for (int i = j + 1; i < n; ++i) v[i] -= times(column[i], xj);
    }
    // Back substitution: each v[j] is divided by its pivot through the stored reciprocal, then its
    // column of U is removed from the rows above.
    for (int j = n - 1; j >= 0; --j) {
        v[j] = times(v[j], inverse_pivot_(j));
        const Complex xj = v[j];
        if (xj == Complex(0)) continue;
        const Complex* column = m + static_cast<std::ptrdiff_t>(j) * n;
        for (int i = 0; i < j; ++i) v[i] -= times(column[i], xj);
    }
}

}  // namespace morvanex::circuit
