// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/ac_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/circuit/plain_complex.h"
#include "common/numbers.h"

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;

// Partial pivoting is cheaper than full pivoting but does not find the rank. A pivot that
// vanishes against its equation's size (the rows are scaled to a largest entry near 1) tells
// the same: a floating node or a loop of sources leaves a pivot that is zero or rounding noise.
double pivot_threshold(Eigen::Index n) {
    return static_cast<double>(n) * std::numeric_limits<double>::epsilon();
}

}  // namespace

double angular_frequency(double f) {
    return 2 * PAI * f;
}

AcSystem::Workspace::Workspace(int n) : lu(n), b(n), x(n), dx(n), rhs(n), row_scale(n) {}

AcSystem::AcSystem(NodalMatrices m)
    : matrices_(std::move(m)),
      ac_(matrices_.admittance_size()),
      dc_(matrices_.branch_size()),
      unit_(matrices_.branch_size()) {}

std::optional<AcSystem> AcSystem::of(const Netlist& netlist) {
    auto m = NodalMatrices::of(netlist);
    if (!m) return std::nullopt;
    return AcSystem(std::move(*m));
}

bool AcSystem::solve(double f) {
    return factor_and_solve(f, matrices_.excitation());
}

bool AcSystem::solve_unit(double f, const Netlist& netlist, int element) {
    if (!matrices_.unit_excitation(netlist, element, unit_)) return false;
    return factor_and_solve(f, unit_);
}

bool AcSystem::factor_and_solve(double f, const Eigen::VectorXcd& b) {
    if (!(f >= 0) || !std::isfinite(f)) return false;
    w_ = angular_frequency(f);
    at_dc_ = w_ == 0;
    Workspace& s = at_dc_ ? dc_ : ac_;
    const Eigen::Index n = s.lu.size();
    if (n == 0) return false;  // only inductors: the admittance form has no unknowns
    const Eigen::MatrixXd& g = matrices_.g();
    Eigen::MatrixXcd& a = s.lu.matrix();
    if (at_dc_) {
        a = g.cast<Complex>();  // the branch form has no s terms
    } else {
        // 1 / (jwL) = -j / (wL).
        const Eigen::MatrixXd& c = matrices_.c();
        const Eigen::MatrixXd& gamma = matrices_.gamma();
        const double inverse_w = 1 / w_;
        for (Eigen::Index j = 0; j < n; ++j) {
            for (Eigen::Index i = 0; i < n; ++i) {
                a(i, j) = Complex(g(i, j), w_ * c(i, j) - gamma(i, j) * inverse_w);
            }
        }
    }
    // Each equation scaled by a power of two (exactly) so that its largest entry lies in
    // [0.5, 1): the pivot test then judges every equation against its own size, however far
    // apart the circuit's impedance levels are (a milliohm beside a gigaohm). An equation of
    // zeros (a node that nothing touches) has no solution.
    s.row_scale.setZero();
    for (Eigen::Index j = 0; j < n; ++j) {
        for (Eigen::Index i = 0; i < n; ++i) {
            s.row_scale(i) = std::max(s.row_scale(i), magnitude_bound(a(i, j)));
        }
    }
    for (Eigen::Index i = 0; i < n; ++i) {
        if (!(s.row_scale(i) > 0) || !std::isfinite(s.row_scale(i))) return false;
        int exponent = 0;
        std::frexp(s.row_scale(i), &exponent);
        s.row_scale(i) = std::ldexp(1.0, -exponent);
        s.b(i) = b(i) * s.row_scale(i);
    }
    for (Eigen::Index j = 0; j < n; ++j) {
        for (Eigen::Index i = 0; i < n; ++i) a(i, j) *= s.row_scale(i);
    }
    if (!s.lu.factor(pivot_threshold(n))) return false;
    s.lu.solve(s.b, s.x);
    for (Eigen::Index i = 0; i < n; ++i) {
        if (!finite(s.x(i))) return false;
    }
    return true;
}

void AcSystem::differentiate() {
    Workspace& s = at_dc_ ? dc_ : ac_;
    const Eigen::Index n = s.lu.size();
    const Eigen::MatrixXd& c = matrices_.c();
    const Eigen::MatrixXd& gamma = matrices_.gamma();
    // dA/dw = j (C + Gamma / w^2) above DC, j C in the branch form at DC; rhs = -(dA/dw) x.
    const double inv_w2 = at_dc_ ? 0 : 1 / (w_ * w_);
    for (Eigen::Index i = 0; i < n; ++i) {
        Complex sum = 0;
        for (Eigen::Index j = 0; j < n; ++j) {
            const double d = at_dc_ ? c(i, j) : c(i, j) + gamma(i, j) * inv_w2;
            sum += d * s.x(j);
        }
        s.rhs(i) = Complex(sum.imag(), -sum.real()) * s.row_scale(i);  // -j * sum, scaled
    }
    s.lu.solve(s.rhs, s.dx);
}

Complex AcSystem::voltage(Node node) const {
    return node == kGround ? Complex(0) : solved().x(NodalMatrices::row(node));
}

Complex AcSystem::voltage_derivative(Node node) const {
    return node == kGround ? Complex(0) : solved().dx(NodalMatrices::row(node));
}

Complex AcSystem::delivered_current(int element) const {
    // The branch unknown is the current leaving the plus (output) node into the source.
    return -solved().x(matrices_.branch(element));
}

}  // namespace morvanex::circuit
