// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/coupled/coupled_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/numbers.h"
#include "common/si_number.h"

namespace morvanex::lcfilter::designer {

namespace {

using circuit::Capacitor;
using circuit::FilterCircuit;
using circuit::Inductor;
using circuit::kGround;
using circuit::Node;
using circuit::Resistor;

// Converts hertz to radians per second, so 1 MHz gives about 6.283e6 rad/s.
double angular(double hz) {
    return 2 * std::numbers::pi * hz;
}

CoupledRefusal refused(CoupledField field, const std::string& message) {
    return {field, message};
}

// The losses each part carries as a resistance in series, at the resonance.
struct Losses {
    // The angular resonance frequency the loss resistances are sized at; an empty Q places that
    // kind of part with no loss resistor.
    double w = 1;
    std::optional<double> coil_q, capacitor_q;
};

// Places the filter's parts, each named as the parts list calls it, with its loss as a
// resistance across it ("R" + name + "_loss": Q w L for a coil, Q / (w C) for a capacitor, at
// the resonance). Across, not in series: at the resonance the two are the same part, and
// across adds no node, so the engine's system stays as small as the filter.
class Placer {
  public:
    // Holds the circuit by reference, so the circuit must outlive the Placer; the losses are kept
    // by value.
    Placer(FilterCircuit& c, const Losses& losses) : c_(c), losses_(losses) {}

    Node node(const std::string& name) { return c_.netlist.add_node(name); }

    void capacitor(const std::string& name, Node a, Node b, double f) {
        c_.add(name, Capacitor{a, b, f});
        // Q / (w C) across the capacitor: Q 500 at w = 1e7 rad/s and 100 pF gives 500 kΩ.
        if (losses_.capacitor_q) loss(name, a, b, *losses_.capacitor_q / (losses_.w * f));
    }

    void inductor(const std::string& name, Node a, Node b, double h) {
        c_.add(name, Inductor{a, b, h});
        // Q w L across the coil: Q 100 at w = 1e7 rad/s and 10 µH gives 10 kΩ.
        if (losses_.coil_q) loss(name, a, b, *losses_.coil_q * losses_.w * h);
    }

  private:
    void loss(const std::string& name, Node a, Node b, double ohms) {
        // The loss resistor of L1 is named "RL1_loss".
        c_.add("R" + name + "_loss", Resistor{a, b, ohms});
    }

    FilterCircuit& c_;
    Losses losses_;
};

// name_of("r", 3) gives "r3".
std::string name_of(const char* letter, int i) {
    return letter + std::to_string(i);
}

// The narrowest bandwidth (Hz) whose end resonators a resonator Q allows: where q / w' meets it.
double narrowest_bandwidth(const CoupledSettings& s, double edge_omega, double q_end,
                           double resonator_q) {
    // Bisects the bandwidth between 0 and the widest allowed. A band is allowed when the loaded Q
    // its end resonators need (q_end / w') stays below the resonator Q.
    double lo = 0, hi = kWidestFraction * s.center_hz;
    const auto allowed = [&](double bw) {
        return band_map(s.center_hz, bw, edge_omega).width / q_end > 1 / resonator_q;
    };
    // Where even the widest band is not allowed, that widest band is what is reported.
    if (!allowed(hi)) return hi;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (allowed(mid) ? hi : lo) = mid;
    }
    // hi always stays on the allowed side, so it is the answer after 60 halvings.
    return hi;
}

std::optional<CoupledRefusal> q_refusal(const CoupledSettings& s, const CoupledDesign& d,
                                        double q_end) {
    const double w = d.map.width;
    const double cap_loss = s.capacitor_q ? 1 / *s.capacitor_q : 0;
    const double coil_loss = s.coil_q ? 1 / *s.coil_q : 0;
    // Each loss adds its 1/Q to the end resonator, which needs a loaded 1/Q of w' / q_end. The
    // termination must supply the rest, so the total must stay below it. With w' / q_end = 0.05, a
    // coil Q of 100 (0.01) passes and a coil Q of 10 (0.1) is refused.
    if (coil_loss + cap_loss < w / q_end) return std::nullopt;
    const std::string width = si_text(s.bandwidth_hz, 4, "Hz");
    const std::string needed = decimal_text(q_end / w, 4);
    if (!(w / q_end > cap_loss)) {
        return refused(CoupledField::CapacitorQ,
                       "Capacitor Q: capacitors of Q " + decimal_text(*s.capacitor_q, 4) +
                           " alone load the end resonators more than a " + width +
                           " passband allows (it needs them loaded to Q " + needed +
                           "): raise the capacitor Q or widen the band.");
    }
    // The coil Q that just fits beside the capacitors. With w' / q_end = 0.05 and capacitor loss
    // 0.01 it is 25, and the message asks for floor + 1, here 26. This branch is reached only with
    // a positive coil loss, so s.coil_q is set.
    const double lowest = 1 / (w / q_end - cap_loss);
    const double narrowest =
        narrowest_bandwidth(s, d.edge_omega, q_end, 1 / (coil_loss + cap_loss));
    return refused(
        CoupledField::CoilQ,
        "Coil Q: " + decimal_text(*s.coil_q, 4) + " is too low for a " + width +
            " passband: its end resonators must be loaded to Q " + needed +
            ", which a lossy coil cannot exceed. This bandwidth needs a coil Q of at least " +
            decimal_text(std::floor(lowest) + 1, 6) +
            "; this coil allows a bandwidth of "
            "at least " +
            si_text(narrowest * 1.0001, 4, "Hz") + ".");
}

}  // namespace

CoupledDesign design_coupled(const CoupledSettings& s) {
    CoupledDesign d;
    // On any refusal the design returns at once, with everything past the refusal left at its
    // defaults.
    d.refusal = field_refusal(s);
    if (d.refusal) return d;
    const auto coefficients = family_coefficients(s.family, s.resonators, s.ripple_db);
    if (!coefficients) {
        d.refusal = refused(CoupledField::Resonators,
                            "Order: no " + std::string(synthesis::family_name(s.family)) +
                                " prototype of " + std::to_string(s.resonators) + " resonators.");
        return d;
    }
    d.coefficients = *coefficients;
    const synthesis::CouplingCoefficients& c = d.coefficients;
    // For a 3 dB bandwidth, the entered edges sit at the prototype's 3 dB Omega; otherwise they
    // sit at Omega 1.
    d.edge_omega = s.bandwidth_is == BandwidthIs::ThreeDb ? three_db_omega(c) : 1;
    d.map = band_map(s.center_hz, s.bandwidth_hz, d.edge_omega);
    const double w = d.map.width;
    // The larger q gives the smaller w' / q_end, the stricter test in q_refusal, so passing it
    // leaves both ends a positive conductance.
    const double q_end = std::max(c.q_in, c.q_out);
    if (auto why = q_refusal(s, d, q_end)) {
        d.refusal = why;
        return d;
    }

    const double wr = angular(d.map.resonance_hz);
    const double l = s.inductance_h;
    // C0 = 1 / (wr² L): 10 µH resonating at 1 MHz gives about 2.533 nF.
    d.capacitance_f = 1 / (wr * wr * l);
    const double c0 = d.capacitance_f;
    const double g_coil = s.coil_q ? 1 / (wr * l * *s.coil_q) : 0;
    const double g_caps = s.capacitor_q ? wr * c0 / *s.capacitor_q : 0;
    const double g_res = g_coil + g_caps;
    // Unloaded Q is wr C0 over the loss conductance; it stays 0 for lossless parts, and lossy()
    // tests that.
    d.unloaded_q = g_res > 0 ? wr * c0 / g_res : 0;
    d.end_loaded_q_in = c.q_in / w;
    d.end_loaded_q_out = c.q_out / w;

    const int n = s.resonators;
    // Each coupling capacitor is k w' C0.
    for (double k : c.k) d.coupling_f.push_back(k * w * c0);
    std::vector<double> own(static_cast<std::size_t>(n), c0);  // less the couplings
    // A coupling capacitor counts toward both resonators it joins, so each own capacitor is C0
    // less its couplings. For n = 3, own[1] = C0 − C12 − C23, while the ends lose only one
    // coupling each.
    for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(n); ++i) {
        own[i] -= d.coupling_f[i];
        own[i + 1] -= d.coupling_f[i];
    }
    d.tuning_f = own;

    const auto match_end = [&](EndParts& end, double q, double ohms, std::size_t at,
                               bool source) -> std::optional<CoupledRefusal> {
        const char* box = source ? "Source R" : "Load R";
        const CoupledField field = source ? CoupledField::SourceR : CoupledField::LoadR;
        end.kind = s.end_match;
        // The loaded conductance the family needs, wr C0 w' / q, less what the coil and capacitors
        // already load.
        end.conductance = wr * c0 * w / q - g_res;
        end.external_q = wr * c0 / end.conductance;
        const std::string end_r = si_text(1 / end.conductance, 4, "Ω");
        if (s.end_match == EndMatch::SeriesCapacitor) {
            const auto m = series_match(ohms, end.conductance, wr);
            if (!m) {
                return refused(field, std::string(box) + ": a series capacitor can only raise " +
                                          si_text(ohms, 4, "Ω") + " to the " + end_r +
                                          " the end resonator needs when that is higher; "
                                          "choose the tapped pair, or a larger inductance.");
            }
            end.series = *m;
            // The series match's shunt part replaces some tuning capacitance, and this may leave
            // the tuning at or below zero. The loop after the matches catches that.
            d.tuning_f[at] -= m->shunt_f;
            return std::nullopt;
        }
        // The pair shows the resonator's capacitance after couplings and replaces its tuning
        // capacitor entirely, hence the zero.
        const auto p = tapped_pair(ohms, end.conductance, own[at], wr);
        if (!p) {
            return refused(field, std::string(box) +
                                      ": no tapped pair of positive capacitors "
                                      "matches " +
                                      si_text(ohms, 4, "Ω") + " to the " + end_r +
                                      " the end resonator needs; choose the series capacitor, "
                                      "or another inductance.");
        }
        end.pair = *p;
        d.tuning_f[at] = 0;
        return std::nullopt;
    };
    // The source is matched into resonator 0 and the load into resonator n − 1, in that order.
    if (auto why = match_end(d.in, c.q_in, s.source_ohms, 0, true)) {
        d.refusal = why;
        return d;
    }
    if (auto why = match_end(d.out, c.q_out, s.load_ohms, static_cast<std::size_t>(n - 1), false)) {
        d.refusal = why;
        return d;
    }
    for (int i = 0; i < n; ++i) {
        const bool tapped_end = s.end_match == EndMatch::TappedPair && (i == 0 || i == n - 1);
        // !(x > 0) also refuses a NaN tuning value; tapped ends are exempt because their tuning is
        // 0 by design.
        if (!tapped_end && !(d.tuning_f[static_cast<std::size_t>(i)] > 0)) {
            d.refusal = refused(
                CoupledField::Inductance,
                "Inductance: " + si_text(l, 4, "H") + " leaves resonator " + std::to_string(i + 1) +
                    " no capacitance of its own to tune with (its " +
                    "couplings and end match take more than the " + si_text(c0, 4, "F") +
                    " it resonates with); choose a smaller inductance.");
            return d;
        }
    }

    // The circuit: resonators r1 ... rn, the terminations at "in" and "out".
    const auto build = [&](FilterCircuit& c, const Losses& losses) {
        c.terminations = {s.source_ohms, s.load_ohms};
        Placer place(c, losses);
        c.in = place.node("in");
        std::vector<Node> top;
        for (int i = 1; i <= n; ++i) top.push_back(place.node(name_of("r", i)));
        c.out = place.node("out");
        const auto end_parts = [&](const EndParts& e, Node port, Node resonator, const char* side) {
            const std::string base = std::string("C") + side;
            if (e.kind == EndMatch::SeriesCapacitor) {
                place.capacitor(base, port, resonator, e.series.series_f);
            } else {
                // The port is the tap itself, so the termination meets the pair between its top
                // and bottom capacitors.
                place.capacitor(base + "Top", resonator, port, e.pair.top_f);
                place.capacitor(base + "Bottom", port, kGround, e.pair.bottom_f);
            }
        };
        end_parts(d.in, c.in, top.front(), "in");
        for (int i = 1; i <= n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            place.inductor(name_of("L", i), top[k], kGround, l);
            if (d.tuning_f[k] > 0) {
                place.capacitor(name_of("C", i), top[k], kGround, d.tuning_f[k]);
            }
            if (i < n) {
                // Coupling names join both indices, so resonators 10 and 11 give "C1011".
                place.capacitor("C" + std::to_string(i) + std::to_string(i + 1), top[k], top[k + 1],
                                d.coupling_f[k]);
            }
        }
        end_parts(d.out, c.out, top.back(), "out");
    };
    build(d.circuit, Losses{wr, s.coil_q, s.capacitor_q});
    build(d.bare, Losses{wr, std::nullopt, std::nullopt});
    // Parts come from the bare circuit, so the list holds no loss resistors.
    d.parts = synthesis::parts_of(d.bare);
    if (d.lossy()) {
        CoupledSettings ideal = s;
        ideal.coil_q.reset();
        ideal.capacitor_q.reset();
        // The twin has no Q, so its unloaded Q is 0 and it never recurses further. If the twin is
        // refused, lossless stays empty.
        CoupledDesign twin = design_coupled(ideal);
        if (!twin.refusal) d.lossless = std::move(twin.circuit);
    } else {
        d.lossless = d.circuit;
    }

    // The resonator loss normalised to the prototype: 1 / Qu divided by w'.
    const double loss = g_res / (wr * c0 * w);
    d.predicted_centre_loss_db =
        -20 * std::log10(std::abs(chain_s21(c, d.map.omega_at(s.center_hz), loss)));
    const double w3 = three_db_omega(c);
    // The prototype's ±3 dB Omega, mapped back to hertz.
    d.design_3db = {d.map.hz_at(-w3), d.map.hz_at(w3)};
    return d;
}

}  // namespace morvanex::lcfilter::designer
