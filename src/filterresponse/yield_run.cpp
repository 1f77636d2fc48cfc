// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/yield_run.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/circuit/ac_system.h"
#include "common/circuit/filter_circuit.h"
#include "filterresponse/filter_curves.h"

namespace morvanex::filterresponse {

YieldSettings::Refusal YieldSettings::check() const {
    // Bounds are inclusive, so 0 % keeps a kind of part exact; a NaN tolerance fails both
    // comparisons and is refused.
    const auto tolerance = [](double p) { return p >= 0 && p <= 50; };
    if (!tolerance(resistor_percent)) return Refusal::ResistorTolerance;
    if (!tolerance(capacitor_percent)) return Refusal::CapacitorTolerance;
    if (!tolerance(inductor_percent)) return Refusal::InductorTolerance;
    // Written as a negated range test so that a NaN count is refused too; 1000.5 passes the range
    // but fails the whole-number test.
    if (!(trials >= 1 && trials <= 100000) || trials != std::floor(trials)) return Refusal::Trials;
    // Refused when the seed is empty; run_yield then dereferences it freely in every trial.
    if (!seed) return Refusal::Seed;
    return Refusal::None;
}

trials::NetlistDraw YieldSettings::netlist_draw() const {
    // One tolerance per kind, in the order resistor, capacitor, inductor, all sharing the same
    // spread.
    return trials::NetlistDraw({trials::tolerance(resistor_percent, spread),
                                trials::tolerance(capacitor_percent, spread),
                                trials::tolerance(inductor_percent, spread)});
}

YieldMask::Refusal YieldMask::check() const {
    // Each `!(x > 0)` is also true for NaN, so a missing value is refused rather than passed.
    if (!(pass_loss_db > 0) || !std::isfinite(pass_loss_db)) return Refusal::PassLoss;
    // A stop frequency on either passband edge counts as inside the passband and is refused.
    if (!(stop_hz > 0) || !std::isfinite(stop_hz) ||
        (stop_hz >= pass_low_hz && stop_hz <= pass_high_hz)) {
        return Refusal::StopFrequency;
    }
    if (!(stop_db > 0) || !std::isfinite(stop_db)) return Refusal::StopAttenuation;
    return Refusal::None;
}

namespace {

// Where a large run counts its level curves: from the engine's floor for no output (-400 dB)
// up to a gain no passive or active filter here reaches.
constexpr trials::CurveBins kLevelBins{-420, 80, 0.02};

// The level of a driven circuit as a figure reads it: |S21| with resistive terminations.
struct LevelReader {
    // The nominal filter with its source and terminations attached; the trial netlists are copied
    // from its netlist.
    circuit::DrivenCircuit driven;
    double scale = 1;  // 2 sqrt(Rs / RL), or 1

    // With Rs = RL = 50 ohm the scale is 2, so a matched passband gain of 0.5 reads as 0 dB; an
    // open or missing source resistance, or an infinite load, leaves the plain gain.
    explicit LevelReader(const circuit::FilterCircuit& c) : driven(circuit::driven(c)) {
        const circuit::Terminations& t = c.terminations;
        if (t.source_ohms > 0 && std::isfinite(t.load_ohms)) {
            scale = 2 * std::sqrt(t.source_ohms / t.load_ohms);
        }
    }
};

double yield_level_db(circuit::AcSystem& system, const LevelReader& r, double f) {
    // NaN where the engine finds no solution at `f`; a zero or negative magnitude reads as the
    // -400 dB floor that kLevelBins starts below.
    if (!system.solve(f)) return NAN;
    const double v = circuit::solved_gain(system, r.driven).magnitude;
    return v > 0 ? 20 * std::log10(v * r.scale) : -400;
}

}  // namespace

YieldMask default_mask(const DesignedFilter& d, const NamedCircuit& named) {
    const circuit::FilterCircuit& nominal = named.circuit;
    YieldMask m;
    // A filter that promises no ripple gets 3.0103 + 0.5 = 3.5103 dB.
    m.pass_loss_db = (d.ripple_db > 0 ? d.ripple_db : 3.0103) + 0.5;
    // The circuit's own shape, where it has one, overrides the design's.
    switch (named.shape.value_or(d.shape)) {
        case FilterShape::Lowpass:
            // Cutoff 1 kHz: passband 10 Hz to 1 kHz, stop frequency 2 kHz.
            m.pass_low_hz = d.cutoff_hz / 100;
            m.pass_high_hz = d.cutoff_hz;
            m.stop_hz = 2 * d.cutoff_hz;
            break;
        case FilterShape::Highpass:
            m.pass_low_hz = d.cutoff_hz;
            m.pass_high_hz = d.cutoff_hz * 10;
            m.stop_hz = d.cutoff_hz / 2;
            break;
        case FilterShape::Bandpass: {
            const double half = d.bandwidth_hz / 2;
            // Places the edges so that their product is the cutoff squared, centring the passband
            // geometrically on the cutoff. Cutoff 10 kHz, width 2 kHz: mid 10.0499 kHz, edges
            // 9.0499 and 11.0499 kHz, stop 13.0499 kHz.
            const double mid = std::sqrt(d.cutoff_hz * d.cutoff_hz + half * half);
            m.pass_low_hz = mid - half;
            m.pass_high_hz = mid + half;
            m.stop_hz = m.pass_high_hz + d.bandwidth_hz;
            break;
        }
        case FilterShape::PhaseSplitter:
            m.pass_low_hz = d.cutoff_hz / 1.5;
            m.pass_high_hz = d.cutoff_hz * 1.5;
            m.stop_hz = d.cutoff_hz * 3;
            break;
    }
    const auto ref = mask_reference_db(nominal, m);
    const auto stop = level_db_at(nominal, m.stop_hz);
    // A reference of 0 dB and -43.7 dB at the stop frequency give floor(40.7) = 40 dB; the
    // required attenuation is never below 1 dB. Where either level is missing, the default 20 dB
    // stays.
    if (ref && stop) m.stop_db = std::max(1.0, std::floor(*ref - *stop - 3));
    return m;
}

std::optional<double> mask_reference_db(const circuit::FilterCircuit& nominal,
                                        const YieldMask& mask) {
    std::optional<double> best;
    // 101 frequencies spaced evenly on a log scale, both edges included; empty when no frequency
    // yields a level.
    for (int i = 0; i <= 100; ++i) {
        const double f =
            mask.pass_low_hz * std::pow(mask.pass_high_hz / mask.pass_low_hz, i / 100.0);
        if (const auto l = level_db_at(nominal, f); l && (!best || *l > *best)) best = l;
    }
    return best;
}

YieldResult run_yield(const circuit::FilterCircuit& nominal, const YieldSettings& settings,
                      const YieldMask& mask, const std::vector<double>& frequencies,
                      const trials::Progress& progress, const std::atomic<bool>* cancel,
                      int threads, const ThreadStarter& starter,
                      const std::vector<std::string>& exact_parts) {
    YieldResult result;
    // Any refused setting or mask gives an empty result with yield 0 and no margins.
    if (settings.check() != YieldSettings::Refusal::None ||
        mask.check() != YieldMask::Refusal::None) {
        return result;
    }
    const auto reference = mask_reference_db(nominal, mask);
    if (!reference) return result;
    const int trials = settings.trial_count();
    const LevelReader reader(nominal);
    // The filter's own parts come first in the driven netlist; the source and the
    // terminations after them stay as designed.
    const std::size_t own_parts = nominal.netlist.elements.size();
    trials::NetlistDraw draw = settings.netlist_draw();
    // Named parts are matched by name and copied whole from the nominal netlist, so they never
    // take a drawn value.
    if (!exact_parts.empty()) {
        draw.with_rule(
            [&exact_parts](const circuit::Element& part) {
                return std::find(exact_parts.begin(), exact_parts.end(), circuit::name_of(part)) !=
                       exact_parts.end();
            },
            [](const circuit::Element& nominal_part, circuit::Element& trial, trials::Generator&) {
                trial = nominal_part;
            });
    }
    std::vector<bool> in_pass;
    // Edges count as inside the passband, as in YieldMask::check.
    for (double f : frequencies) in_pass.push_back(f >= mask.pass_low_hz && f <= mask.pass_high_hz);
    trials::CurveSpread levels(trials, frequencies.size(), kLevelBins);
    // Each trial overwrites its own slot. A NaN slot can remain only if the run stops early, and
    // then the margins are cleared.
    result.margins.assign(static_cast<std::size_t>(trials), NAN);
    // A reference of -0.2 dB with a 1.5 dB loss limit gives a floor of -1.7 dB; a trial at -1.9 dB
    // in the passband has a margin of -0.2 and fails.
    const double floor = *reference - mask.pass_loss_db;

    // Each worker gets its own netlist copy and solver, so threads share only read-only state and
    // the result rows. No worker is made when the system can't be built.
    const trials::WorkerMaker make = [&]() -> std::optional<trials::TrialWorker> {
        auto trial_netlist = std::make_shared<circuit::Netlist>(reader.driven.netlist);
        auto system = circuit::AcSystem::of(*trial_netlist);
        if (!system) return std::nullopt;
        auto solver = std::make_shared<circuit::AcSystem>(std::move(*system));
        std::shared_ptr<trials::CurveSpread::Rows> rows = levels.rows();
        return [&, trial_netlist, solver, rows](int i) {
            // The generator depends on the seed and i alone, so trial i draws the same parts
            // whatever thread runs it.
            trials::Generator g = trials::trial_generator(*settings.seed, i);
            draw.draw_parts(reader.driven.netlist, own_parts, *trial_netlist, g);
            double* level = rows->row(i);
            double margin = INFINITY;
            // A trial the solver can't take fails outright, and its level row is left as it is.
            if (!solver->update(*trial_netlist)) {
                margin = -INFINITY;
            } else {
                for (std::size_t k = 0; k < frequencies.size(); ++k) {
                    level[k] = yield_level_db(*solver, reader, frequencies[k]);
                    if (in_pass[k]) margin = std::min(margin, level[k] - floor);
                }
                const double stop = yield_level_db(*solver, reader, mask.stop_hz);
                // The attenuation relative to the reference, less the required attenuation: a
                // reference of 0 dB, -25 dB at the stop frequency and 20 dB required give 5 dB.
                // The margin is the smaller of this and the passband margin.
                margin = std::min(margin, (*reference - stop) - mask.stop_db);
            }
            // Each index goes to exactly one trial, so no two threads write the same slot.
            result.margins[static_cast<std::size_t>(i)] = std::isnan(margin) ? -INFINITY : margin;
        };
    };
    const trials::RunEnd end =
        trials::run_trials(trials, make, {progress, cancel, threads, starter});
    if (end != trials::RunEnd::Done) {
        // Both a cancelled and a failed run drop their margins; only a cancel sets `cancelled`.
        result.cancelled = end == trials::RunEnd::Cancelled;
        result.margins.clear();
        return result;
    }
    // A margin of exactly 0, on the limit, passes.
    result.yield = trials::share_passing(result.margins, [](double m) { return m >= 0; });
    // Bins of 0.5 dB, wider when the margins spread far.
    result.histogram = trials::histogram_of(result.margins, 0.5, kMostHistogramBins);
    result.frequencies = frequencies;
    // Only the median and the 5 % curve; a filter's result leaves percentile95 empty.
    result.median = levels.curve(0.5);
    result.percentile5 = levels.curve(0.05);
    return result;
}

}  // namespace morvanex::filterresponse
