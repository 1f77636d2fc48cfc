// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/coupled/coupled_prototype.h"

#include <cmath>
#include <vector>

#include "lcfilter/synthesis/characteristic.h"
#include "lcfilter/synthesis/synthesis.h"

namespace morvanex::lcfilter::designer {

std::optional<synthesis::CouplingCoefficients> family_coefficients(synthesis::Family family,
                                                                   int order, double ripple_db) {
    synthesis::PrototypeRequest p;
    p.family = family;
    p.order = order;
    p.ripple_db = ripple_db;
    p.first_element = synthesis::FirstElement::ShuntCapacitor;
    if (synthesis::range_refusal(p) != synthesis::Refusal::None) return std::nullopt;
    // A lowpass that passes DC below its peak (an even-order Chebyshev) needs the load the
    // ripple asks, on the smaller side for a shunt capacitor first.
    const double dc = static_cast<double>(synthesis::characteristic(p).dc_share());
    if (dc < 1 - 1e-12) {
        const double rho = std::sqrt(1 - dc);
        p.load_ratio = (1 - rho) / (1 + rho);
    }
    const synthesis::Synthesis s = synthesis::synthesize(p);
    if (s.refusal != synthesis::Refusal::None) return std::nullopt;
    return synthesis::coupling_coefficients(s.ladder);
}

std::complex<double> chain_s21(const synthesis::CouplingCoefficients& c, double omega,
                               double loss) {
    using C = std::complex<double>;
    const std::size_t n = c.k.size() + 1;
    // Tridiagonal: diag(g) + j (Omega - K); solve A x = e1 for x_n (forward elimination).
    std::vector<C> diag(n, C(loss, omega));
    diag.front() = C(1 / c.q_in, omega);
    diag.back() = C(1 / c.q_out, omega);  // n is at least 2
    C pivot = diag[0];
    C rhs = 1;
    for (std::size_t i = 1; i < n; ++i) {
        const C off(0, -c.k[i - 1]);
        // Row i less (off / pivot) times row i-1; only the diagonal and the right side change.
        const C factor = off / pivot;
        pivot = diag[i] - factor * off;
        rhs = -factor * rhs;
    }
    const double g_in = 1 / c.q_in - loss, g_out = 1 / c.q_out - loss;
    if (!(g_in > 0) || !(g_out > 0)) return 0;
    return 2 * std::sqrt(g_in * g_out) * rhs / pivot;
}

double three_db_omega(const synthesis::CouplingCoefficients& c) {
    const auto below_half = [&](double w) { return std::norm(chain_s21(c, w)) < 0.5; };
    if (below_half(1)) return 1;
    double lo = 1, hi = 2;
    while (!below_half(hi)) hi *= 2;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (below_half(mid) ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

double BandMap::omega_at(double hz) const {
    const double r = resonance_hz / hz;
    return (1 - r * r) / width;
}

double BandMap::hz_at(double omega) const {
    return resonance_hz / std::sqrt(1 - width * omega);
}

Edges band_edges(double center_hz, double bandwidth_hz) {
    const double half = bandwidth_hz / 2;
    const double low = std::sqrt(half * half + center_hz * center_hz) - half;
    return {low, low + bandwidth_hz};
}

BandMap band_map(double center_hz, double bandwidth_hz, double edge_omega) {
    const Edges e = band_edges(center_hz, bandwidth_hz);
    const double a = 1 / (e.low_hz * e.low_hz), b = 1 / (e.high_hz * e.high_hz);
    BandMap m;
    m.resonance_hz = std::sqrt(2 / (a + b));
    m.width = (1 - m.resonance_hz * m.resonance_hz * b) / edge_omega;
    return m;
}

}  // namespace morvanex::lcfilter::designer
