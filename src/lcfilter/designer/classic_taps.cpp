// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/classic_taps.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <variant>

#include "common/circuit/ac_solve.h"
#include "common/circuit/ac_system.h"
#include "lcfilter/designer/coupled/coupled_prototype.h"
#include "lcfilter/designer/coupled/end_match.h"

namespace morvanex::lcfilter::designer {

namespace {

// The capacitor from `port` to ground named C<position>, if there is one.
circuit::Capacitor* end_capacitor(circuit::FilterCircuit& c, circuit::Node port) {
    for (circuit::Element& e : c.netlist.elements) {
        auto* cap = std::get_if<circuit::Capacitor>(&e);
        if (cap && ((cap->a == port && cap->b == circuit::kGround) ||
                    (cap->b == port && cap->a == circuit::kGround))) {
            return cap;
        }
    }
    return nullptr;
}

// The coil from `port` to ground, if there is one.
circuit::Inductor* end_coil(circuit::FilterCircuit& c, circuit::Node port) {
    for (circuit::Element& e : c.netlist.elements) {
        auto* l = std::get_if<circuit::Inductor>(&e);
        if (l && ((l->a == port && l->b == circuit::kGround) ||
                  (l->b == port && l->a == circuit::kGround))) {
            return l;
        }
    }
    return nullptr;
}

// The susceptance the pair with tap_ohms at its tap presents at w.
double pair_susceptance(const TappedPair& p, double tap_ohms, double w) {
    const std::complex<double> tap(1 / tap_ohms, w * p.bottom_f);
    const std::complex<double> y = 1.0 / (1.0 / std::complex<double>(0, w * p.top_f) + 1.0 / tap);
    return y.imag();
}

// Splits the end capacitor at `port` for a termination of tap_ohms; returns the tap, or the
// port itself where it cannot. The pair loads the resonator with the ladder's conductance at
// the centre, and, with the end coil retuned, keeps the resonator's susceptance and its slope
// there (the slope is what sets the end resonator's loaded Q): a tap of low Q then keeps the
// ripple across a wide band, where the capacitance alone would be right only at the centre.
circuit::Node split(circuit::FilterCircuit& c, circuit::Node port, double ladder_ohms,
                    double tap_ohms, double w) {
    circuit::Capacitor* cap = end_capacitor(c, port);
    circuit::Inductor* coil = end_coil(c, port);
    if (!cap || !coil) return port;
    const double g = 1 / ladder_ohms;
    const double c_end = cap->farads;
    const double slope_wanted = c_end + 1 / (w * w * coil->henries);
    // The capacitance the pair shows at the centre, chosen so that the pair's susceptance
    // slope plus the retuned coil's is the resonator's.
    const auto mismatch = [&](double shown) -> std::optional<double> {
        const auto pair = tapped_pair(tap_ohms, g, shown, w);
        if (!pair) return std::nullopt;
        const double dw = w * 1e-6;
        const double slope = (pair_susceptance(*pair, tap_ohms, w + dw) -
                              pair_susceptance(*pair, tap_ohms, w - dw)) /
                             (2 * dw);
        return slope + shown - slope_wanted;  // the coil 1 / (w^2 shown) adds `shown`
    };
    // From the least capacitance a pair can show (it must hold the tap's own) upwards.
    double lo = c_end * 0.05;
    while (!mismatch(lo) && lo < c_end * 4) lo *= 1.05;
    double hi = c_end * 4;
    const auto m_lo = mismatch(lo), m_hi = mismatch(hi);
    double shown = c_end;
    if (m_lo && m_hi && (*m_lo < 0) != (*m_hi < 0)) {
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            const auto m = mismatch(mid);
            if (!m) break;
            ((*m < 0) == (*m_lo < 0) ? lo : hi) = mid;
        }
        shown = (lo + hi) / 2;
    }
    const auto pair = tapped_pair(tap_ohms, g, shown, w);
    if (!pair) return port;
    coil->henries = 1 / (w * w * shown);
    const std::string name = cap->name;
    const circuit::Node tap = c.netlist.add_node(name + "tap");
    // The capacitor becomes the upper one; the lower one joins the tap to ground.
    cap->a = port;
    cap->b = tap;
    cap->farads = pair->top_f;
    cap->name = name + "T";
    c.add(name + "B", circuit::Capacitor{tap, circuit::kGround, pair->bottom_f});
    return tap;
}

}  // namespace

circuit::FilterCircuit with_exact_taps(const circuit::FilterCircuit& ladder, double tap_ohms,
                                       double centre_hz) {
    circuit::FilterCircuit c = ladder;
    const double w = circuit::angular_frequency(centre_hz);
    const circuit::Node in = split(c, c.in, ladder.terminations.source_ohms, tap_ohms, w);
    const circuit::Node out = split(c, c.out, ladder.terminations.load_ohms, tap_ohms, w);
    if (in != c.in) c.terminations.source_ohms = tap_ohms;
    if (out != c.out) c.terminations.load_ohms = tap_ohms;
    c.in = in;
    c.out = out;
    return c;
}

std::optional<BandFigures> band_figures(const circuit::FilterCircuit& c, double centre_hz,
                                        double bandwidth_hz) {
    const circuit::DrivenCircuit driven = circuit::driven(c);
    auto system = circuit::AcSystem::of(driven.netlist);
    if (!system) return std::nullopt;
    const double offset_db =
        -20 * std::log10(2 * std::sqrt(c.terminations.source_ohms / c.terminations.load_ohms));
    const auto loss = [&](double hz) -> std::optional<double> {
        if (!system->solve(hz)) return std::nullopt;
        const double g = circuit::solved_gain(*system, driven).magnitude;
        if (!(g > 0)) return std::nullopt;
        return offset_db - 20 * std::log10(g);
    };
    const Edges e = band_edges(centre_hz, bandwidth_hz);
    constexpr int kPoints = 401;
    double most = -1e300, least = 1e300;
    for (int i = 0; i < kPoints; ++i) {
        const auto l = loss(e.low_hz + (e.high_hz - e.low_hz) * i / (kPoints - 1));
        if (!l) return std::nullopt;
        most = std::max(most, *l);
        least = std::min(least, *l);
    }
    const auto centre = loss(centre_hz);
    if (!centre) return std::nullopt;
    return BandFigures{most - least, *centre};
}

}  // namespace morvanex::lcfilter::designer
