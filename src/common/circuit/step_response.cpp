// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/step_response.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "common/circuit/nodal_matrices.h"

namespace morvanex::circuit {
namespace {

// Steps per time constant of the fastest pole: the trapezoidal rule's error per radian of an
// oscillation is then far below what a plot or a printed overshoot shows.
constexpr double kStepsPerFastestPole = 50;
// The duration when none is given: the slowest pole has decayed to e^-10 of its start.
constexpr double kTimeConstants = 10;
// A circuit without poles (resistors and op-amps only) answers at once: a short record shows it.
constexpr int kStepsWithoutPoles = 10;
constexpr double kSettlingBand = 0.02;

struct Poles {
    double fastest = 0;  // the largest |s|
    double slowest = 0;  // the smallest decay rate: |Re s|, or |s| for a pole on the axis
};

// The eigenvalues of the pencil (A, B) from its real QZ form S = Q A Z, T = Q B Z: a 1x1 block
// gives s = S(i,i) / T(i,i); a 2x2 block (a complex pair) gives the roots of its own
// det(S - s T) = 0, a quadratic since T is upper triangular. A T(i,i) at rounding level is an
// algebraic unknown's infinite eigenvalue and is left out. (Eigen's GeneralizedEigenSolver
// does the same after the same RealQZ, but costs the build twice the compile time.)
std::vector<std::complex<double>> finite_eigenvalues(const Eigen::RealQZ<Eigen::MatrixXd>& qz) {
    const Eigen::MatrixXd& S = qz.matrixS();
    const Eigen::MatrixXd& T = qz.matrixT();
    const auto infinite = [](double t, double size) { return !(std::abs(t) > 1e-12 * size); };
    std::vector<std::complex<double>> s;
    for (Eigen::Index i = 0; i < S.rows();) {
        const bool pair = i + 1 < S.rows() && S(i + 1, i) != 0;
        if (!pair) {
            if (!infinite(T(i, i), std::abs(S(i, i)))) s.emplace_back(S(i, i) / T(i, i));
            i += 1;
            continue;
        }
        // t11 t22 s^2 - (s11 t22 + s22 t11 - s21 t12) s + (s11 s22 - s21 s12) = 0
        const double a = T(i, i) * T(i + 1, i + 1);
        const double b =
            -(S(i, i) * T(i + 1, i + 1) + S(i + 1, i + 1) * T(i, i) - S(i + 1, i) * T(i, i + 1));
        const double c = S(i, i) * S(i + 1, i + 1) - S(i + 1, i) * S(i, i + 1);
        const double block = std::abs(S(i, i)) + std::abs(S(i + 1, i)) + std::abs(S(i, i + 1)) +
                             std::abs(S(i + 1, i + 1));
        if (!infinite(T(i, i), block) && !infinite(T(i + 1, i + 1), block)) {
            const std::complex<double> root = std::sqrt(std::complex<double>(b * b - 4 * a * c));
            s.push_back((-b + root) / (2 * a));
            s.push_back((-b - root) / (2 * a));
        }
        i += 2;
    }
    return s;
}

// Finite, non-zero eigenvalues s of det(G + s C) = 0.
Poles poles_of(const Eigen::MatrixXd& g, const Eigen::MatrixXd& c) {
    const Eigen::RealQZ<Eigen::MatrixXd> qz(-g, c, false);
    Poles p;
    if (qz.info() != Eigen::Success) return p;
    const std::vector<std::complex<double>> s = finite_eigenvalues(qz);
    for (const auto& v : s) p.fastest = std::max(p.fastest, std::abs(v));
    p.slowest = INFINITY;
    for (const auto& v : s) {
        const double size = std::abs(v);
        if (!(size > 1e-9 * p.fastest)) continue;  // a pole at s = 0 never decays
        const double rate = std::abs(v.real()) > 1e-9 * size ? std::abs(v.real()) : size;
        p.slowest = std::min(p.slowest, rate);
    }
    if (!std::isfinite(p.slowest)) p.slowest = 0;
    return p;
}

// The time where |v - target| crosses `band` between samples i and i + 1.
double crossing_time(const StepResponse& r, std::size_t i, double target, double band) {
    const double a = std::abs(r.value[i] - target) - band;
    const double b = std::abs(r.value[i + 1] - target) - band;
    const double share = a == b ? 0 : a / (a - b);
    return r.time[i] + share * (r.time[i + 1] - r.time[i]);
}

void add_figures(StepResponse& r) {
    const double final_value = r.final_value;
    if (final_value == 0 || !std::isfinite(final_value)) return;
    const double sign = final_value > 0 ? 1 : -1;
    std::size_t peak = 0;
    for (std::size_t i = 1; i < r.value.size(); ++i) {
        if (sign * r.value[i] > sign * r.value[peak]) peak = i;
    }
    double peak_value = sign * r.value[peak];
    if (peak > 0 && peak + 1 < r.value.size()) {
        // The vertex of the parabola through the peak sample and its neighbours.
        const double a = sign * r.value[peak - 1];
        const double c = sign * r.value[peak + 1];
        const double curvature = a - 2 * peak_value + c;
        if (curvature < 0) peak_value -= (c - a) * (c - a) / (8 * curvature);
    }
    r.overshoot_percent =
        std::max(0.0, (peak_value - std::abs(final_value)) / std::abs(final_value) * 100);

    const double band = kSettlingBand * std::abs(final_value);
    std::size_t last_outside = r.value.size();
    for (std::size_t i = r.value.size(); i-- > 0;) {
        if (std::abs(r.value[i] - final_value) > band) {
            last_outside = i;
            break;
        }
    }
    if (last_outside + 1 >= r.value.size()) return;  // outside at the end, or never inside
    r.settling_time = crossing_time(r, last_outside, final_value, band);
}

}  // namespace

std::optional<StepResponse> step_response(const Netlist& netlist, int source, Node node,
                                          const StepSettings& settings) {
    if (node < 0 || node >= netlist.node_count()) return std::nullopt;
    if (!(settings.duration >= 0) || !std::isfinite(settings.duration)) return std::nullopt;
    if (settings.max_steps < 2) return std::nullopt;
    const auto m = NodalMatrices::of(netlist);
    if (!m) return std::nullopt;
    Eigen::VectorXcd unit;
    if (!m->unit_excitation(netlist, source, unit)) return std::nullopt;
    const Eigen::VectorXd b = unit.real();
    const Eigen::MatrixXd& g = m->g();
    const Eigen::MatrixXd& c = m->c();
    const auto read = [&](const Eigen::VectorXd& x) {
        return node == kGround ? 0.0 : x(NodalMatrices::row(node));
    };

    const Poles poles = poles_of(g, c);
    double duration = settings.duration;
    int steps = kStepsWithoutPoles;
    if (poles.fastest > 0) {
        if (duration == 0) {
            duration =
                poles.slowest > 0 ? kTimeConstants / poles.slowest : kTimeConstants / poles.fastest;
        }
        const double wanted = std::ceil(duration * poles.fastest * kStepsPerFastestPole);
        steps = static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(settings.max_steps)));
    } else if (duration == 0) {
        duration = 1;
    }
    steps = std::min(steps, settings.max_steps);
    const double h = duration / steps;

    StepResponse r;
    r.step = h;
    r.time.reserve(steps + 1);
    r.value.reserve(steps + 1);
    r.time.push_back(0);
    r.value.push_back(0);

    // Backward Euler: (C/h + G) x1 = C/h x0 + b, with x0 = 0.
    const Eigen::FullPivLU<Eigen::MatrixXd> euler(c / h + g);
    if (!euler.isInvertible()) return std::nullopt;
    Eigen::VectorXd x = euler.solve(b);
    r.time.push_back(h);
    r.value.push_back(read(x));
    // Trapezoidal: (C/h + G/2) x' = (C/h - G/2) x + b (the step is 1 at both ends).
    const Eigen::FullPivLU<Eigen::MatrixXd> trapezoid(c / h + g / 2);
    if (!trapezoid.isInvertible()) return std::nullopt;
    const Eigen::MatrixXd explicit_part = c / h - g / 2;
    Eigen::VectorXd rhs(x.size());
    for (int k = 2; k <= steps; ++k) {
        rhs.noalias() = explicit_part * x;
        rhs += b;
        x = trapezoid.solve(rhs);
        r.time.push_back(h * k);
        r.value.push_back(read(x));
    }

    const Eigen::FullPivLU<Eigen::MatrixXd> dc(g);
    r.final_value = dc.isInvertible() ? read(dc.solve(b)) : r.value.back();
    add_figures(r);
    return r;
}

}  // namespace morvanex::circuit
