#include "common/circuit/rational.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;

// Fixed largest sizes: the fit's little system lives on the stack.
constexpr int kMostUnknowns = 5;
using FitMatrix =
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, kMostUnknowns, kMostUnknowns>;
using FitVector = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, kMostUnknowns, 1>;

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

Parts product(std::span<const Rational> stages, double w) {
    const double w2 = w * w;
    Parts p{1, 1};
    for (const Rational& r : stages) {
        const Parts s = parts(r, w, w2);
        p.num *= s.num;
        p.den *= s.den;
    }
    return p;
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

std::optional<Rational> StageFit::fit(const Netlist& netlist) {
    if (!system_.update(netlist)) return std::nullopt;
    if (!system_.solve_unit(0, netlist, source_)) return std::nullopt;
    const double h0 = system_.voltage(node_).real();

    // Unknowns with s normalised to the hint's w (well scaled whatever the stage's impedance
    // level): n0, n1, [n2,] d1, [d2]. At s = j r, H (1 + d1 s + d2 s^2) = n0 + n1 s + n2 s^2
    // gives a real and an imaginary row per sample; DC gives n0 = H(0).
    const int n = 2 * order_ + 1;
    const int n2 = order_ == 2 ? 2 : -1;
    const int d1 = order_ + 1;
    const int d2 = order_ == 2 ? 4 : -1;
    FitMatrix m = FitMatrix::Zero(n, n);
    FitVector rhs(n);
    m(0, 0) = 1;
    rhs(0) = h0;
    const double w_hint = angular_frequency(hint_hz_);
    const std::span<const double> samples = order_ == 1
                                                ? std::span<const double>(kFirstOrderSamples)
                                                : std::span<const double>(kSecondOrderSamples);
    int row = 1;
    for (double k : samples) {
        const double f = hint_hz_ * k;
        if (!system_.solve_unit(f, netlist, source_)) return std::nullopt;
        const Complex h = system_.voltage(node_);
        const double r = angular_frequency(f) / w_hint;
        const double hr = h.real();
        const double hi = h.imag();
        // Real part: n0 - r^2 n2 + r Hi d1 + r^2 Hr d2 = Hr.
        m(row, 0) = 1;
        if (n2 >= 0) m(row, n2) = -r * r;
        m(row, d1) = r * hi;
        if (d2 >= 0) m(row, d2) = r * r * hr;
        rhs(row++) = hr;
        // Imaginary part: r n1 - r Hr d1 + r^2 Hi d2 = Hi.
        m(row, 1) = r;
        m(row, d1) = -r * hr;
        if (d2 >= 0) m(row, d2) = r * r * hi;
        rhs(row++) = hi;
    }
    const Eigen::FullPivLU<FitMatrix> lu(m);
    if (!lu.isInvertible()) return std::nullopt;
    FitVector u = lu.solve(rhs);
    if (!u.allFinite()) return std::nullopt;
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
    return value_of(p.num / p.den);
}

CascadeValue cascade_ratio(std::span<const Rational> top, std::span<const Rational> bottom,
                           double f) {
    const double w = angular_frequency(f);
    const Parts t = product(top, w);
    const Parts b = product(bottom, w);
    return value_of((t.num * b.den) / (t.den * b.num));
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
