// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/rational.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "common/circuit/plain_complex.h"

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;

// Fixed largest sizes: the fit's little system lives on the stack.
constexpr int kMostUnknowns = 5;
constexpr int kMostRows = 8;
using FitMatrix =
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, kMostRows, kMostUnknowns>;
using FitVector = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, kMostRows, 1>;
// Rounding leaves a residual near 1e-16 of the system's scale; a stage of another order or
// with a pole at s = 0 leaves one of order 1.
constexpr double kLargestResidual = 1e-9;

// Sample frequencies as multiples of the hint: one for a first-order stage, one on each side
// for a second-order one, close enough that a resonance near the hint shapes every sample.
constexpr double kFirstOrderSamples[] = {1};
constexpr double kSecondOrderSamples[] = {0.5, 2};

constexpr double kNegligibleNumerator = 1e-12;

// Numerator and denominator of one stage at w, kept apart so that a product needs one
// division.
struct Parts {
    Complex num;
    Complex den;
};

Parts parts(const Rational& r, double w, double w2) {
    return {Complex(r.num[0] - r.num[2] * w2, r.num[1] * w),
            Complex(r.den[0] - r.den[2] * w2, r.den[1] * w)};
}

// (a + jb)(1 + jc): a first-order denominator's constant term is exactly 1.
Complex times_one_plus_j(Complex a, double c) {
    return {a.real() - a.imag() * c, a.imag() + a.real() * c};
}

// Tolerance runs evaluate this tens of millions of times, mostly with first-order stages: they
// skip the s^2 terms and the denominator's constant.
Parts product(std::span<const Rational> stages, double w) {
    const double w2 = w * w;
    Parts p{1, 1};
    for (const Rational& r : stages) {
        if (r.num[2] == 0 && r.den[2] == 0) {
            p.num = times(p.num, Complex(r.num[0], r.num[1] * w));
            p.den = times_one_plus_j(p.den, r.den[1] * w);
        } else {
            const Parts s = parts(r, w, w2);
            p.num = times(p.num, s.num);
            p.den = times(p.den, s.den);
        }
    }
    return p;
}

// The fit's unknowns from its rows by least squares, in sizes fixed at compile time. The
// normal equations cost a fraction of a QR factorisation at this size; their squared condition
// number is won back by one step of refinement with the residual of the rows themselves. No
// value when the rows do not determine the unknowns or leave more than rounding as a residual.
template <int Rows, int Cols>
std::optional<FitVector> least_squares(const FitMatrix& rows, const FitVector& values) {
    using Matrix = Eigen::Matrix<double, Rows, Cols>;
    using Vector = Eigen::Matrix<double, Rows, 1>;
    using Unknowns = Eigen::Matrix<double, Cols, 1>;
    const Matrix m = rows.topLeftCorner<Rows, Cols>();
    const Vector b = values.head<Rows>();
    const Eigen::Matrix<double, Cols, Cols> normal = m.transpose() * m;
    const Eigen::FullPivLU<Eigen::Matrix<double, Cols, Cols>> lu(normal);
    if (!lu.isInvertible()) return std::nullopt;
    Unknowns u = lu.solve(m.transpose() * b);
    u += lu.solve(m.transpose() * (b - m * u));
    if (!u.allFinite()) return std::nullopt;
    const double scale = m.norm() * u.norm() + b.norm();
    if (!((m * u - b).norm() <= kLargestResidual * scale)) return std::nullopt;
    return FitVector(u);
}

CascadeValue value_of(Complex v) {
    return {v.real(), v.imag()};
}

}  // namespace

std::optional<StageFit> StageFit::of(const Netlist& netlist, int source, Node node, int order,
                                     double hint_hz) {
    if (order != 1 && order != 2) return std::nullopt;
    if (!(hint_hz > 0) || !std::isfinite(hint_hz)) return std::nullopt;
    if (node <= kGround || node >= netlist.node_count()) return std::nullopt;
    if (source < 0 || source >= static_cast<int>(netlist.elements.size())) return std::nullopt;
    const Element& e = netlist.elements[source];
    if (!std::holds_alternative<VoltageSource>(e) && !std::holds_alternative<CurrentSource>(e)) {
        return std::nullopt;
    }
    auto system = AcSystem::of(netlist);
    if (!system) return std::nullopt;
    return StageFit(std::move(*system), source, node, order, hint_hz);
}

std::optional<Rational> StageFit::fit(const Netlist& netlist, double hint_hz) {
    if (!(hint_hz > 0) || !std::isfinite(hint_hz)) return std::nullopt;
    if (!system_.update(netlist)) return std::nullopt;

    // Unknowns with s normalised to the hint's w (well scaled whatever the stage's impedance
    // level): n0, n1, [n2,] d1, [d2]. At each sample s0 = j r, the value H and the slope
    // H' = dH/ds of the circuit (one factorisation serves both) give
    //   N(s0) - H D(s0) = 0          n0 + n1 s0 + n2 s0^2 - d1 H s0 - d2 H s0^2 = H
    //   N'(s0) - H' D(s0) - H D'(s0) = 0
    //                                n1 + 2 n2 s0 - d1 (H' s0 + H) - d2 (H' s0^2 + 2 H s0) = H'
    // as two real rows each: four rows for three unknowns from one sample, eight for five from
    // two. A stage of the order asked meets them all; any other leaves a residual.
    const int n = 2 * order_ + 1;
    const int n2 = order_ == 2 ? 2 : -1;
    const int d1 = order_ + 1;
    const int d2 = order_ == 2 ? 4 : -1;
    const std::span<const double> samples = order_ == 1
                                                ? std::span<const double>(kFirstOrderSamples)
                                                : std::span<const double>(kSecondOrderSamples);
    const int rows = 4 * static_cast<int>(samples.size());
    FitMatrix m = FitMatrix::Zero(rows, n);
    FitVector rhs(rows);
    const double w_hint = angular_frequency(hint_hz);
    int row = 0;
    // One complex equation sum(coefficient_k u_k) = value as its real and imaginary rows.
    const auto add = [&](const std::array<Complex, kMostUnknowns>& coefficient, Complex value) {
        for (int k = 0; k < n; ++k) {
            m(row, k) = coefficient[k].real();
            m(row + 1, k) = coefficient[k].imag();
        }
        rhs(row) = value.real();
        rhs(row + 1) = value.imag();
        row += 2;
    };
    for (double k : samples) {
        const double f = hint_hz * k;
        if (!system_.solve_unit(f, netlist, source_)) return std::nullopt;
        system_.differentiate();
        const Complex h = system_.voltage(node_);
        // d/ds' = (dw/ds') d/dw with w = -j w_hint s'.
        const Complex slope = Complex(0, -w_hint) * system_.voltage_derivative(node_);
        const Complex s0(0, angular_frequency(f) / w_hint);
        std::array<Complex, kMostUnknowns> value_row{};
        value_row[0] = 1;
        value_row[1] = s0;
        if (n2 >= 0) value_row[n2] = s0 * s0;
        value_row[d1] = -h * s0;
        if (d2 >= 0) value_row[d2] = -h * s0 * s0;
        add(value_row, h);
        std::array<Complex, kMostUnknowns> slope_row{};
        slope_row[1] = 1;
        if (n2 >= 0) slope_row[n2] = 2.0 * s0;
        slope_row[d1] = -(slope * s0 + h);
        if (d2 >= 0) slope_row[d2] = -(slope * s0 * s0 + 2.0 * h * s0);
        add(slope_row, slope);
    }
    std::optional<FitVector> solved =
        order_ == 1 ? least_squares<4, 3>(m, rhs) : least_squares<8, 5>(m, rhs);
    if (!solved) return std::nullopt;
    FitVector& u = *solved;
    // A lowpass's s terms or a highpass's constant come out as rounding noise instead of 0,
    // and that noise would set a floor under the response far from the hint. A numerator
    // coefficient this far below the largest one (in units of the hint) stands for a zero a
    // million times the hint away or more: none.
    const double largest =
        std::max({std::abs(u(0)), std::abs(u(1)), n2 >= 0 ? std::abs(u(n2)) : 0});
    for (int k : {0, 1, n2}) {
        if (k >= 0 && std::abs(u(k)) < kNegligibleNumerator * largest) u(k) = 0;
    }

    Rational out;
    out.num[0] = u(0);
    out.num[1] = u(1) / w_hint;
    out.den[1] = u(d1) / w_hint;
    if (order_ == 2) {
        out.num[2] = u(n2) / (w_hint * w_hint);
        out.den[2] = u(d2) / (w_hint * w_hint);
    }
    return out;
}

CascadeValue cascade_value(std::span<const Rational> stages, double f) {
    const Parts p = product(stages, angular_frequency(f));
    return value_of(times(p.num, reciprocal(p.den)));
}

CascadeValue cascade_ratio(std::span<const Rational> top, std::span<const Rational> bottom,
                           double f) {
    const double w = angular_frequency(f);
    const Parts t = product(top, w);
    const Parts b = product(bottom, w);
    return value_of(times(times(t.num, b.den), reciprocal(times(t.den, b.num))));
}

double cascade_phase(std::span<const Rational> stages, double f) {
    const double w = angular_frequency(f);
    const double w2 = w * w;
    double phase = 0;
    for (const Rational& r : stages) {
        const Parts s = parts(r, w, w2);
        phase += std::atan2(s.num.imag(), s.num.real()) - std::atan2(s.den.imag(), s.den.real());
    }
    return phase;
}

}  // namespace morvanex::circuit
