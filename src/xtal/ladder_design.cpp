// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/ladder_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/circuit/ac_system.h"

namespace morvanex::xtal {

namespace {

double omega(double f) {
    return circuit::angular_frequency(f);
}

// The slope parameter of a crystal's mesh tuned to f by series capacitance:
// (w / 2) d/dw (X - 1 / (w C)) with 1 / (w C) = X(f).
double slope_parameter(const Crystal& c, double f) {
    return f / 2 * c.reactance_slope(f) + c.reactance(f) / 2;
}

// Where the lossless crystal's reactance equals `x` (positive): between fs and fp.
double frequency_of_reactance(const Crystal& c, double x) {
    // The motional arm must give x / (1 + w Cp x); w moves little, so a few rounds of the
    // quadratic w Lm - 1 / (w Cm) = x' settle it.
    const double lm = c.lm;
    const double cm = c.cm();
    double w = omega(c.fs);
    for (int i = 0; i < 6; ++i) {
        const double xm = x / (1 + w * c.cp * x);
        w = (xm + std::sqrt(xm * xm + 4 * lm / cm)) / (2 * lm);
    }
    return w / omega(1);
}

// Where a crystal's reactance over its slope parameter, X / x, peaks: a mesh tuned above it
// would need more coupling the more it is pulled up, so the tuning has no lower fixed point
// there. Infinite without Cp (X / x then keeps rising).
double highest_useful_hz(const Crystal& c) {
    if (!(c.cp > 0)) return INFINITY;
    double low = c.fs;
    double high = c.fp();
    const auto ratio = [&](double f) { return c.reactance(f) / slope_parameter(c, f); };
    // Golden section: X / x rises from 0 at fs and falls back to 0 at fp with one peak.
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = high - g * (high - low);
    double b = low + g * (high - low);
    double fa = ratio(a);
    double fb = ratio(b);
    for (int i = 0; i < 100 && high - low > 1e-12 * c.fs; ++i) {
        if (fa < fb) {
            low = a;
            a = b;
            fa = fb;
            b = low + g * (high - low);
            fb = ratio(b);
        } else {
            high = b;
            b = a;
            fb = fa;
            a = high - g * (high - low);
            fa = ratio(a);
        }
    }
    return (low + high) / 2;
}

// The passband a mesh is fitted over: where the previous round put the prototype's edges.
struct Band {
    double low = 0, high = 0;
};

// A mesh's reactance tuned to f0 (its series capacitors cancelling the crystal there).
double tuned_reactance(const Crystal& c, double f0, double f) {
    return c.reactance(f) - c.reactance(f0) * f0 / f;
}

// The slope parameter a mesh is designed with: at f0 alone first, then the secant over the
// passband, so that meshes whose crystals bend differently (another Cp, Lm or offset) still
// agree at the passband's edges.
double fitted_slope(const Crystal& c, double f0, double b_hz, const std::optional<Band>& band) {
    if (!band) return slope_parameter(c, f0);
    return (tuned_reactance(c, f0, band->high) - tuned_reactance(c, f0, band->low)) / 2 /
           (b_hz / f0);
}

// With the secant, what is left of a mesh's bend is even about the centre: a detuning that
// is the same at both edges. Half of it is taken out by tuning the mesh that much off f0,
// which halves the worst of it (reactance to add at f0, ohms).
double fitted_offset(const Crystal& c, double f0, const std::optional<Band>& band) {
    if (!band) return 0;
    return -(tuned_reactance(c, f0, band->high) + tuned_reactance(c, f0, band->low)) / 4;
}

struct Meshes {
    double f0 = 0;
    std::vector<double> slopes;     // x_i
    std::vector<double> inverters;  // K between i and i+1
    std::size_t reference = 0;      // the mesh with no trim
};

// The frequency every mesh is brought to for a width `b_hz` at the prototype's edge: the
// smallest fixed point of "the highest untrimmed mesh", reached from below. None where it runs
// past the point where Cp lets a crystal's mesh be pulled no further (the width is beyond
// what Cp allows).
std::vector<double> ceilings(const std::vector<Crystal>& crystals) {
    std::vector<double> out;
    for (const Crystal& c : crystals) out.push_back(highest_useful_hz(c));
    return out;
}

std::optional<Meshes> solve_meshes(const std::vector<Crystal>& crystals,
                                   const std::vector<double>& ceiling, const std::vector<double>& k,
                                   double b_hz, const std::optional<Band>& band = std::nullopt) {
    const std::size_t n = crystals.size();
    Meshes m;
    double fp = INFINITY;
    for (const Crystal& c : crystals) {
        m.f0 = std::max(m.f0, c.fs);
        fp = std::min(fp, c.fp());
    }
    if (!(b_hz > 0) || !std::isfinite(b_hz)) return std::nullopt;
    m.slopes.resize(n);
    m.inverters.resize(n - 1);
    for (int round = 0; round < 2000; ++round) {
        const double w = b_hz / m.f0;
        for (std::size_t i = 0; i < n; ++i)
            m.slopes[i] = fitted_slope(crystals[i], m.f0, b_hz, band);
        for (std::size_t i = 0; i + 1 < n; ++i)
            m.inverters[i] = w * k[i] * std::sqrt(m.slopes[i] * m.slopes[i + 1]);
        double next = 0;
        std::size_t highest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double need = (i > 0 ? m.inverters[i - 1] : 0) +
                                (i + 1 < n ? m.inverters[i] : 0) +
                                fitted_offset(crystals[i], m.f0, band);
            const double f = frequency_of_reactance(crystals[i], need);
            if (!std::isfinite(f)) return std::nullopt;
            if (f > next) {
                next = f;
                highest = i;
            }
        }
        // Rising from below, the tuning passes no fixed point on its way past where the
        // highest mesh's crystal can be pulled no further: there is none. Every other crystal
        // must still be below its parallel resonance there.
        if (!(next < ceiling[highest]) || !(next < fp)) return std::nullopt;
        const bool settled = std::abs(next - m.f0) <= 1e-13 * m.f0;
        m.f0 = next;
        if (settled) {
            for (std::size_t i = 0; i < n; ++i)
                m.slopes[i] = fitted_slope(crystals[i], m.f0, b_hz, band);
            m.reference = highest;
            return m;
        }
    }
    return std::nullopt;
}

// The parts of a ladder designed for the width `b_hz` at the prototype's edge (before the
// engine's correction).
std::optional<LadderDesign> parts_for(const LadderRequest& r, double b_hz) {
    const auto& co = r.prototype.coefficients;
    const std::size_t n = r.crystals.size();
    std::optional<Band> band;
    std::optional<Band> used;  // the band the meshes in force were fitted over
    std::optional<Meshes> m;
    const std::vector<double> ceiling = ceilings(r.crystals);
    LadderDesign d;
    // Each round fits the meshes over the passband the round before found; two settle it.
    for (int round = 0; round < 3; ++round) {
        used = band;
        m = solve_meshes(r.crystals, ceiling, co.k, b_hz, used);
        if (!m) return std::nullopt;
        d.mesh_hz = m->f0;
        d.design_width_hz = b_hz;
        d.reference = r.crystals[m->reference];
        d.reference_slope = m->slopes[m->reference];
        d.reference_offset = fitted_offset(d.reference, m->f0, used);
        const auto [low, high] = d.edges_at(1);
        band = Band{low, high};
    }
    const double w = b_hz / m->f0;
    const double w0 = omega(m->f0);
    for (std::size_t i = 0; i + 1 < n; ++i) d.coupling_farads.push_back(1 / (w0 * m->inverters[i]));
    for (std::size_t i = 0; i < n; ++i) {
        const double need = (i > 0 ? m->inverters[i - 1] : 0) + (i + 1 < n ? m->inverters[i] : 0);
        Mesh mesh;
        mesh.slope_ohms = m->slopes[i];
        // The reactance of the series capacitors at w0 is the crystal's less the offset it is
        // tuned by; what the coupling capacitors do not give, the trim does.
        const double trim_x = std::max(
            0.0, r.crystals[i].reactance(m->f0) - fitted_offset(r.crystals[i], m->f0, used) - need);
        mesh.offset_hz = trim_x * m->f0 / (2 * mesh.slope_ohms);
        if (mesh.offset_hz > kUntrimmedShare * b_hz) mesh.trim_farads = 1 / (w0 * trim_x);
        d.meshes.push_back(mesh);
    }
    d.r_in = w * m->slopes.front() / co.q_in;
    d.r_out = w * m->slopes.back() / co.q_out;
    d.circuit = ladder_circuit(r.crystals, d.coupling_farads, d.meshes, d.r_in, d.r_out);
    return d;
}

std::vector<Crystal> lossless(std::vector<Crystal> crystals) {
    for (Crystal& c : crystals) c.rm = 0;
    return crystals;
}

}  // namespace

double LadderDesign::prototype_omega(double f) const {
    return (tuned_reactance(reference, mesh_hz, f) + reference_offset) /
           (reference_slope * design_width_hz / mesh_hz);
}

std::pair<double, double> LadderDesign::edges_at(double omega) const {
    // W rises monotonically from 0 Hz to the crystal's parallel resonance.
    const double top = std::isfinite(reference.fp()) ? reference.fp() : 2 * mesh_hz;
    const auto solve = [&](double target) {
        double low = mesh_hz / 2;
        double high = mesh_hz + (top - mesh_hz) * (1 - 1e-12);
        for (int i = 0; i < 200 && high - low > 1e-12 * mesh_hz; ++i) {
            const double mid = (low + high) / 2;
            (prototype_omega(mid) < target ? low : high) = mid;
        }
        return (low + high) / 2;
    };
    return {solve(-omega), solve(omega)};
}

int LadderDesign::trims() const {
    return static_cast<int>(std::count_if(
        meshes.begin(), meshes.end(), [](const Mesh& m) { return std::isfinite(m.trim_farads); }));
}

std::optional<LadderDesign> design_ladder(const LadderRequest& r) {
    if (r.crystals.size() < 2 || !(r.bandwidth_hz > 0)) return std::nullopt;
    const double omega_3db = r.prototype.omega_3db;
    const double wanted_3db =
        r.bandwidth_is == BandwidthIs::ThreeDb ? r.bandwidth_hz : r.bandwidth_hz * omega_3db;
    LadderRequest ideal = r;
    ideal.crystals = lossless(r.crystals);
    // The width at the prototype's edge first taken from the 3 dB width asked.
    const double level = r.bandwidth_is == BandwidthIs::ThreeDb ? omega_3db : 1;
    double b_hz = wanted_3db / omega_3db;
    std::optional<LadderDesign> d;
    // Each round scales the width designed for by how far the edge asked for came out; the
    // error is a smooth function of the width, so a few rounds bring it within 1e-9.
    for (int round = 0; round < 30; ++round) {
        d = parts_for(ideal, b_hz);
        if (!d) return std::nullopt;
        const auto [low, high] = d->edges_at(level);
        const double ratio = r.bandwidth_hz / (high - low);
        if (std::abs(ratio - 1) < 1e-9) break;
        b_hz *= ratio;
    }
    const auto [low3, high3] = d->edges_at(omega_3db);
    const auto [low1, high1] = d->edges_at(1);
    d->centre_hz = (low3 + high3) / 2;
    d->bandwidth_3db_hz = high3 - low3;
    d->edge_bandwidth_hz = high1 - low1;
    // The circuit as built: the crystals with their losses.
    d->circuit = ladder_circuit(r.crystals, d->coupling_farads, d->meshes, d->r_in, d->r_out);
    return d;
}

double max_bandwidth_hz(const LadderRequest& r) {
    bool any_cp = false;
    for (const Crystal& c : r.crystals) any_cp = any_cp || c.cp > 0;
    if (!any_cp || r.crystals.size() < 2) return INFINITY;
    const auto& k = r.prototype.coefficients.k;
    const std::vector<Crystal> crystals = lossless(r.crystals);
    // The mesh solve has a fixed point up to the width where it touches the highest mesh's
    // curve; beyond it none. Bisection on the width at the edge.
    double fp = INFINITY;
    double fs = 0;
    for (const Crystal& c : crystals) {
        fp = std::min(fp, c.fp());
        fs = std::max(fs, c.fs);
    }
    double low = 0;
    double high = 2 * (fp - fs);
    const std::vector<double> ceiling = ceilings(crystals);
    for (int i = 0; i < 60 && solve_meshes(crystals, ceiling, k, high); ++i) high *= 2;
    // To a part in ten million of the bracket: far finer than the margin stated below.
    for (int i = 0; i < 24; ++i) {
        const double mid = (low + high) / 2;
        (solve_meshes(crystals, ceiling, k, mid) ? low : high) = mid;
    }
    // Stated with a margin the engine's correction of the width may take up.
    const double edge = low * 0.97;
    return r.bandwidth_is == BandwidthIs::ThreeDb ? edge * r.prototype.omega_3db : edge;
}

circuit::FilterCircuit ladder_circuit(const std::vector<Crystal>& crystals,
                                      const std::vector<double>& coupling_farads,
                                      const std::vector<Mesh>& meshes, double r_in, double r_out) {
    using namespace circuit;
    FilterCircuit c;
    c.in = c.netlist.add_node("in");
    Node left = c.in;
    const std::size_t n = crystals.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string k = std::to_string(i + 1);
        const Crystal& x = crystals[i];
        Node a = left;
        if (i < meshes.size() && std::isfinite(meshes[i].trim_farads)) {
            a = c.netlist.add_node("t" + k);
            c.add("Ct" + k, Capacitor{left, a, meshes[i].trim_farads});
        }
        const Node b = i + 1 == n ? c.netlist.add_node("out") : c.netlist.add_node("x" + k);
        const Node m = c.netlist.add_node("m" + k);
        Node before_c = m;
        c.add("Lm" + k, Inductor{a, m, x.lm});
        if (x.rm > 0) {
            before_c = c.netlist.add_node("r" + k);
            c.add("Rm" + k, Resistor{m, before_c, x.rm});
        }
        c.add("Cm" + k, Capacitor{before_c, b, x.cm()});
        if (x.cp > 0) c.add("Cp" + k, Capacitor{a, b, x.cp});
        if (i + 1 < n) c.add("Cc" + k, Capacitor{b, kGround, coupling_farads[i]});
        left = b;
    }
    c.out = left;
    c.terminations = {r_in, r_out};
    return c;
}

}  // namespace morvanex::xtal
