// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/filter_figures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/numbers.h"
#include "common/si_number.h"

namespace morvanex::filterresponse {

namespace {

// 20 log10(1 / sqrt 2): the half-power level.
constexpr double kHalfPowerDb = 3.010299956639812;
// Where a lowpass's or highpass's passband level is read: far inside the passband.
constexpr double kFarInside = 1000;

// The edge is given a relative slack of 1e-12, so a sweep point that lands on it but for rounding
// still counts as inside. A phase splitter has no passband and gets false for every point.
bool figure_in_passband(const DesignedFilter& d, double f) {
    switch (d.shape) {
        case FilterShape::Lowpass:
            return f <= d.cutoff_hz * (1 + 1e-12);
        case FilterShape::Highpass:
            return f >= d.cutoff_hz * (1 - 1e-12);
        case FilterShape::Bandpass: {
            const PassbandEdges e = passband_edges(d);
            return f >= e.low * (1 - 1e-12) && f <= e.high * (1 + 1e-12);
        }
        case FilterShape::PhaseSplitter:
            break;
    }
    return false;
}

// S21 where the circuit has S figures, else the gain: the same choice level_db_at makes, so swept
// and refined levels agree.
std::vector<double> levels_of(const CircuitCurves& c) {
    return c.has_s ? c.s21_db : c.gain_db;
}

// Where the level crosses `target` between sweep points i and i + 1, found by bisection on
// a log scale with the engine.
double refined_crossing(const circuit::FilterCircuit& c, double f_low, double f_high,
                        double target) {
    // Positive above the target; a frequency with no solution counts as far below it, at -1e300.
    const std::function<double(double)> above = [&](double f) {
        return level_db_at(c, f).value_or(-1e300) - target;
    };
    // Precondition: the level crosses the target between f_low and f_high. Forty halvings of the
    // log span shrink it by 2^40, about 1.1e12, so a bracket a tenth of a decade wide ends about
    // 9e-14 of a decade wide.
    double lo = std::log(f_low);
    double hi = std::log(f_high);
    // On a rising curve a midpoint above the target puts the crossing below it, so hi moves down;
    // on a falling curve a midpoint below the target does the same. Either way the bracket keeps
    // the crossing.
    const bool rising = above(f_low) < 0;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        const bool mid_above = above(std::exp(mid)) >= 0;
        if (mid_above == rising) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    // The bracket's centre on the log scale, the geometric mean of its ends.
    return std::exp((lo + hi) / 2);
}

}  // namespace

PassbandEdges passband_edges(const DesignedFilter& d) {
    // A bandpass made from a lowpass prototype is symmetric on a log scale: its edges are
    // `width` apart with the centre their geometric mean.
    const double half = d.bandwidth_hz / 2;
    // mid² - half² = cutoff², so the edges' product is cutoff² and their difference the width: 10
    // kHz and 2 kHz give mid ≈ 10049.9 Hz and edges ≈ 9049.9 and 11049.9 Hz.
    const double mid = std::sqrt(d.cutoff_hz * d.cutoff_hz + half * half);
    return {mid - half, mid + half};
}

std::string db_text(double db) {
    if (!std::isfinite(db)) return "-";
    // A level of -0.003 dB would print as -0.00; anything that rounds to zero at two decimals
    // prints 0.00 dB instead.
    if (std::abs(db) < 0.005) db = 0;  // no "-0.00"
    return fixed_decimal_text(db, 2) + " dB";
}

std::string frequency_text(double hz) {
    if (!std::isfinite(hz)) return "-";
    return si_text(hz, 5, "Hz");
}

FigureValues figure_values(const DesignedFilter& whole, const std::vector<NamedCircuit>& circuits,
                           const Curves& curves, std::size_t index) {
    FigureValues v;
    // The circuit's own kind where it has one.
    DesignedFilter design = whole;
    // A circuit carrying its own shape is read as that shape, with the rest of the design kept;
    // one without keeps the whole design's shape.
    if (index < circuits.size() && circuits[index].shape) design.shape = *circuits[index].shape;
    if (design.shape == FilterShape::PhaseSplitter) {
        // A splitter's figures compare its outputs at the design frequency, so they come from all
        // circuits together and the index is not used; without a solution both stay empty.
        if (const auto p = splitter_at(circuits, design.cutoff_hz)) {
            v.phase_difference_deg = p->phase_difference_deg;
            v.balance_db = p->balance_db;
        }
        return v;
    }
    // An index outside either list, or an unsolved circuit below, leaves every figure empty.
    if (index >= circuits.size() || index >= curves.circuits.size()) return v;
    const circuit::FilterCircuit& c = circuits[index].circuit;
    const CircuitCurves& cc = curves.circuits[index];
    if (!cc.solved) return v;
    const std::vector<double> level = levels_of(cc);
    const std::vector<double>& f = curves.frequencies;
    switch (design.shape) {
        case FilterShape::Lowpass:
            // The reference is read from the engine, not the sweep, three decades into the
            // passband: a 1 kHz lowpass is read at 1 Hz, a 1 kHz highpass at 1 MHz, even outside
            // the plotted range.
            v.reference_db = level_db_at(c, design.cutoff_hz / kFarInside);
            break;
        case FilterShape::Highpass:
            v.reference_db = level_db_at(c, design.cutoff_hz * kFarInside);
            break;
        case FilterShape::Bandpass: {
            // The highest in the band: a lossless ladder's passes all power there.
            double best = -INFINITY;
            // Only finite levels at swept points inside passband_edges count; with none the
            // reference stays empty and only the centre loss below is set.
            for (std::size_t i = 0; i < f.size(); ++i) {
                if (figure_in_passband(design, f[i]) && std::isfinite(level[i])) {
                    best = std::max(best, level[i]);
                }
            }
            if (std::isfinite(best)) v.reference_db = best;
            // The centre is cutoff_hz, and the loss is the level negated, so -0.4 dB there reads
            // as 0.4 dB of loss.
            if (const auto centre = level_db_at(c, design.cutoff_hz)) v.centre_loss_db = -*centre;
            break;
        }
        case FilterShape::PhaseSplitter:
            break;
    }
    // Every figure below is measured from the reference, so without one they all stay empty.
    if (!v.reference_db) return v;
    const double ref = *v.reference_db;
    double low = INFINITY;
    double high = -INFINITY;
    double peak = -INFINITY;
    // The peak is taken over the whole sweep, the ripple only over passband points.
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (!std::isfinite(level[i])) continue;
        peak = std::max(peak, level[i]);
        if (!figure_in_passband(design, f[i])) continue;
        low = std::min(low, level[i]);
        high = std::max(high, level[i]);
    }
    if (std::isfinite(low)) v.ripple_db = high - low;
    // Clamped at zero: a curve that never rises above the reference has no peak, so a highest
    // level of -0.5 dB against 0 dB reads 0.
    if (std::isfinite(peak)) v.peak_db = std::max(0.0, peak - ref);
    // With a reference of -6.02 dB the edges are where the level passes -9.03 dB.
    const double target = ref - kHalfPowerDb;
    for (std::size_t i = 0; i + 1 < f.size(); ++i) {
        if (!std::isfinite(level[i]) || !std::isfinite(level[i + 1])) continue;
        // A target lying between two neighbouring points marks a crossing, refined with the
        // engine; each crossing adds one edge in sweep order, so a level that passes the target
        // several times gives several edges.
        if ((level[i] >= target) != (level[i + 1] >= target)) {
            v.edges_hz.push_back(refined_crossing(c, f[i], f[i + 1], target));
        }
    }
    // Attenuation is positive below the reference: a 0 dB reference and -40 dB at the harmonic
    // give 40 dB; empty where the engine has no solution.
    const auto attenuation = [&](double at) -> std::optional<double> {
        const auto l = level_db_at(c, at);
        if (!l) return std::nullopt;
        return ref - *l;
    };
    if (design.shape == FilterShape::Lowpass) {
        v.harmonic2_db = attenuation(2 * design.cutoff_hz);
        v.harmonic3_db = attenuation(3 * design.cutoff_hz);
    } else if (design.shape == FilterShape::Highpass) {
        v.harmonic2_db = attenuation(design.cutoff_hz / 2);
        v.harmonic3_db = attenuation(design.cutoff_hz / 3);
    }
    return v;
}

namespace {

using Reader = std::function<std::optional<double>(const FigureValues&)>;
using Printer = std::function<std::string(double)>;

// "0.10 dB" for the ideal circuits alone; "0.10 dB; Parts 0.12 dB; With losses 0.90 dB" for
// variants beside them; with several circuits, "6dB/Oct 1.000 kHz, 12dB/Oct ...".
std::string figure_text(const DesignedFilter& design, const std::vector<NamedValues>& variants,
                        const Reader& read, const Printer& print) {
    std::string text;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        std::string part;
        const auto& per = variants[v].per_circuit;
        for (std::size_t i = 0; i < per.size(); ++i) {
            const auto value = read(per[i]);
            std::string one = value ? print(*value) : "-";
            // Circuit names come from design.circuits by the same index, so per_circuit must list
            // its circuits in the design's order.
            if (per.size() > 1 && design.shape != FilterShape::PhaseSplitter) {
                one = design.circuits[i].name + " " + one;
            }
            part += (i ? ", " : "") + one;
            // A splitter's values already compare its outputs, so only the first entry is printed,
            // without a circuit name.
            if (design.shape == FilterShape::PhaseSplitter) break;
        }
        text += v == 0 ? part : "; " + variants[v].name + " " + part;
    }
    return text;
}

// Edges join with " to ": one crossing shows one frequency, two show "A to B", none shows "-".
std::string edges_text(const std::vector<double>& edges) {
    if (edges.empty()) return "-";
    std::string t;
    for (std::size_t i = 0; i < edges.size(); ++i)
        t += (i ? " to " : "") + frequency_text(edges[i]);
    return t;
}

}  // namespace

std::vector<FilterFigure> filter_figures(const DesignedFilter& design,
                                         const std::vector<NamedValues>& variants,
                                         const std::vector<StepCurve>& steps) {
    std::vector<FilterFigure> out;
    // Each figure is a key, a caption and one text covering every variant, in the order figures
    // are added here.
    const auto add = [&](std::string key, std::string caption, const Reader& read,
                         const Printer& print) {
        out.push_back(
            {std::move(key), std::move(caption), figure_text(design, variants, read, print)});
    };
    const Printer db = [](double x) { return db_text(x); };
    const auto edges = [&](std::string caption) {
        // Edges are texts of their own: one or two per circuit.
        std::string text;
        for (std::size_t v = 0; v < variants.size(); ++v) {
            std::string part;
            const auto& per = variants[v].per_circuit;
            for (std::size_t i = 0; i < per.size(); ++i) {
                std::string one = edges_text(per[i].edges_hz);
                if (per.size() > 1) one = design.circuits[i].name + " " + one;
                part += (i ? ", " : "") + one;
            }
            text += v == 0 ? part : "; " + variants[v].name + " " + part;
        }
        out.push_back({"Edge", std::move(caption), text});
    };
    switch (design.shape) {
        case FilterShape::Lowpass:
        case FilterShape::Highpass: {
            const bool active = design.designer == DesignerKind::ActiveFilter;
            const bool rc = design.designer == DesignerKind::RcFilter;
            // A ripple only where the design promises one: elsewhere the passband's edge is
            // its -3 dB point.
            if (!rc && design.ripple_db > 0) {
                add(
                    "Ripple", "Passband ripple", [](const FigureValues& v) { return v.ripple_db; },
                    db);
            }
            // Active and RC designs call the point a frequency, other designers an edge; the value
            // is the same -3 dB crossing either way.
            edges(active || rc ? "-3 dB frequency" : "-3 dB edge");
            if (active) {
                add(
                    "Peak", "Peak", [](const FigureValues& v) { return v.peak_db; }, db);
            }
            const bool low = design.shape == FilterShape::Lowpass;
            // The RC sheet's highpass is read at the cutoff's half and third.
            const std::string mirrored = rc ? " (highpass: cutoff / 2)" : "";
            const std::string mirrored3 = rc ? " (highpass: cutoff / 3)" : "";
            // Captions follow the shape as figure_values reads it: a lowpass at 2× and 3× cutoff,
            // a highpass at cutoff / 2 and / 3.
            add(
                "Harmonic2",
                low ? "Attenuation at 2× cutoff" + mirrored : "Attenuation at cutoff / 2",
                [](const FigureValues& v) { return v.harmonic2_db; }, db);
            add(
                "Harmonic3",
                low ? "Attenuation at 3× cutoff" + mirrored3 : "Attenuation at cutoff / 3",
                [](const FigureValues& v) { return v.harmonic3_db; }, db);
            break;
        }
        case FilterShape::Bandpass:
            add(
                "CentreLoss", "Centre loss", [](const FigureValues& v) { return v.centre_loss_db; },
                db);
            add(
                "Ripple", "Passband ripple", [](const FigureValues& v) { return v.ripple_db; }, db);
            edges("-3 dB band");
            break;
        case FilterShape::PhaseSplitter:
            // The caption carries the design frequency the values were read at; the difference
            // prints in degrees to two decimals.
            add(
                "PhaseDifference", "Phase difference at " + frequency_text(design.cutoff_hz),
                [](const FigureValues& v) { return v.phase_difference_deg; },
                [](double deg) { return fixed_decimal_text(deg, 2) + "°"; });
            add(
                "Balance", "Amplitude balance", [](const FigureValues& v) { return v.balance_db; },
                db);
            break;
    }
    // The step of the ideal circuits.
    std::string overshoot;
    std::string settling;
    // Overshoot and settling come from the given steps whatever the shape, one entry per step,
    // named only when there are several; a step without a figure shows "-".
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& r = steps[i].response;
        std::string o =
            r && r->overshoot_percent ? fixed_decimal_text(*r->overshoot_percent, 1) + " %" : "-";
        std::string s = r && r->settling_time ? si_text(*r->settling_time, 4, "s") : "-";
        if (steps.size() > 1) {
            o = steps[i].name + " " + o;
            s = steps[i].name + " " + s;
        }
        overshoot += (i ? ", " : "") + o;
        settling += (i ? ", " : "") + s;
    }
    out.push_back({"Overshoot", "Step overshoot", overshoot});
    out.push_back({"Settling", "Settling time (2 %)", settling});
    return out;
}

}  // namespace morvanex::filterresponse
