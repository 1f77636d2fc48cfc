// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/splitter_yield.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/circuit/ac_system.h"
#include "filterresponse/filter_curves.h"

namespace morvanex::filterresponse {

SplitterMask::Refusal SplitterMask::check() const {
    if (!(phase_error_deg > 0) || !std::isfinite(phase_error_deg)) return Refusal::PhaseError;
    if (!(balance_db > 0) || !std::isfinite(balance_db)) return Refusal::Balance;
    return Refusal::None;
}

namespace {

// Where a large run counts its phase curves: every phase difference a trial can give (it is
// wrapped to within 180 degrees of the target).
trials::CurveBins phase_bins(double target_deg) {
    return {target_deg - 181, target_deg + 181, 0.02};
}

// Both outputs of a pair driven, each with a system of its own, and which part of the second
// is which part of the first. The network's parts are those both readings hold by name; what
// only one holds is how that output is read (the coil network's load, which the other reading
// has as its termination; a buffer) and, like the terminations, stays as designed.
class SplitterMeter {
  public:
    static std::optional<SplitterMeter> of(const SplitterPair& pair) {
        SplitterMeter m(pair);
        auto a = circuit::AcSystem::of(m.base_first_.netlist);
        auto b = circuit::AcSystem::of(m.base_second_.netlist);
        if (!a || !b) return std::nullopt;
        m.first_.emplace(std::move(*a));
        m.second_.emplace(std::move(*b));
        return m;
    }

    // This trial's parts: each shared part drawn once, into both readings.
    bool draw(const trials::NetlistDraw& draw, trials::Generator& g) {
        for (const auto& [i, j] : shared_) {
            draw.draw_part(base_first_.netlist.elements[i], trial_first_.elements[i], g);
            trials::copy_part_values(trial_first_.elements[i], trial_second_.elements[j]);
        }
        return first_->update(trial_first_) && second_->update(trial_second_);
    }

    // The worst figures over those of `frequencies` in the band; the phase difference at
    // each, about the target, into `phases` when given (one per frequency, left as they are
    // where there is none).
    std::optional<SplitterWorst> measure(const std::vector<double>& frequencies, double* phases,
                                         double band_low = 0, double band_high = INFINITY) {
        SplitterWorst worst;
        bool answered = true;
        for (std::size_t k = 0; k < frequencies.size(); ++k) {
            const double f = frequencies[k];
            if (!first_->solve(f)) return std::nullopt;
            const circuit::Polar ga = circuit::solved_gain(*first_, base_first_);
            if (!second_->solve(f)) return std::nullopt;
            const circuit::Polar gb = circuit::solved_gain(*second_, base_second_);
            const auto point = splitter_point(ga, gb);
            if (!point || !std::isfinite(ga.magnitude) || !std::isfinite(gb.magnitude)) {
                answered = false;
                continue;
            }
            const double error = wrapped_degrees(point->phase_difference_deg - target_deg_);
            const double balance = point->balance_db;
            if (f >= band_low && f <= band_high) {
                worst.phase_error_deg = std::max(worst.phase_error_deg, std::abs(error));
                worst.balance_db = std::max(worst.balance_db, std::abs(balance));
            }
            if (phases) phases[k] = target_deg_ + error;
        }
        if (!answered) return std::nullopt;
        return worst;
    }

  private:
    explicit SplitterMeter(const SplitterPair& pair)
        : base_first_(circuit::driven(pair.first)),
          base_second_(circuit::driven(pair.second)),
          trial_first_(base_first_.netlist),
          trial_second_(base_second_.netlist),
          target_deg_(pair.target_deg) {
        // The driven netlists begin with the circuits' own parts, in their order.
        const auto& a = pair.first.netlist.elements;
        const auto& b = pair.second.netlist.elements;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::string& name = circuit::name_of(a[i]);
            if (name.empty()) continue;
            for (std::size_t j = 0; j < b.size(); ++j) {
                if (circuit::name_of(b[j]) == name && a[i].index() == b[j].index()) {
                    shared_.emplace_back(i, j);
                    break;
                }
            }
        }
    }

    circuit::DrivenCircuit base_first_;
    circuit::DrivenCircuit base_second_;
    circuit::Netlist trial_first_;
    circuit::Netlist trial_second_;
    double target_deg_ = 90;
    std::vector<std::pair<std::size_t, std::size_t>> shared_;
    std::optional<circuit::AcSystem> first_;
    std::optional<circuit::AcSystem> second_;
};

}  // namespace

std::optional<SplitterPair> splitter_pair(const DesignedFilter& design,
                                          const std::vector<NamedCircuit>& circuits) {
    if (design.shape != FilterShape::PhaseSplitter || !design.phase_difference_deg ||
        circuits.size() != 2) {
        return std::nullopt;
    }
    return SplitterPair{circuits[0].circuit, circuits[1].circuit, *design.phase_difference_deg};
}

std::pair<double, double> splitter_band(const DesignedFilter& design) {
    return {design.cutoff_hz / 1.02, design.cutoff_hz * 1.02};
}

std::vector<double> frequencies_within(const std::vector<double>& frequencies, double low,
                                       double high) {
    std::vector<double> within;
    for (double f : frequencies) {
        if (f >= low && f <= high) within.push_back(f);
    }
    return within;
}

std::optional<SplitterWorst> splitter_worst(const SplitterPair& pair,
                                            const std::vector<double>& frequencies) {
    auto meter = SplitterMeter::of(pair);
    if (!meter || frequencies.empty()) return std::nullopt;
    // Measured as a trial is, with every part exact, so that such a trial gives these very
    // figures (a system updated solves to the last bit a little differently from a new one).
    YieldSettings exact;
    exact.resistor_percent = exact.capacitor_percent = exact.inductor_percent = 0;
    trials::Generator unused = trials::trial_generator(0, 0);
    if (!meter->draw(exact.netlist_draw(), unused)) return std::nullopt;
    return meter->measure(frequencies, nullptr);
}

SplitterMask default_splitter_mask(const SplitterWorst& nominal) {
    // Up to the step, not past it for a figure already on one (rounding noise aside).
    const auto up = [](double value, double step) { return std::ceil(value / step - 1e-6) * step; };
    return {up(nominal.phase_error_deg + 1, 0.1), up(nominal.balance_db + 0.5, 0.01)};
}

double splitter_margin_percent(const SplitterWorst& trial, const SplitterMask& mask) {
    return 100 * std::min(1 - trial.phase_error_deg / mask.phase_error_deg,
                          1 - trial.balance_db / mask.balance_db);
}

YieldResult run_splitter_yield(const SplitterPair& nominal, const YieldSettings& settings,
                               const SplitterMask& mask, const std::vector<double>& frequencies,
                               const trials::Progress& progress, const std::atomic<bool>* cancel,
                               int threads, const ThreadStarter& starter) {
    YieldResult result;
    result.unit = MarginUnit::PercentOfLimit;
    if (settings.check() != YieldSettings::Refusal::None ||
        mask.check() != SplitterMask::Refusal::None || frequencies.empty()) {
        return result;
    }
    const int trials = settings.trial_count();
    const auto count = static_cast<std::size_t>(trials);
    const trials::NetlistDraw draw = settings.netlist_draw();
    trials::CurveSpread phases(trials, frequencies.size(), phase_bins(nominal.target_deg));
    result.margins.assign(count, -INFINITY);
    result.phase_errors_deg.assign(count, NAN);
    result.balances_db.assign(count, NAN);

    const trials::WorkerMaker make = [&]() -> std::optional<trials::TrialWorker> {
        auto meter = SplitterMeter::of(nominal);
        if (!meter) return std::nullopt;
        auto own = std::make_shared<SplitterMeter>(std::move(*meter));
        std::shared_ptr<trials::CurveSpread::Rows> rows = phases.rows();
        return [&, own, rows](int i) {
            const auto at = static_cast<std::size_t>(i);
            trials::Generator g = trials::trial_generator(*settings.seed, i);
            double* phase = rows->row(i);
            if (!own->draw(draw, g)) return;  // no solution: fails
            const auto worst =
                own->measure(frequencies, phase, mask.band_low_hz, mask.band_high_hz);
            if (!worst) return;
            result.phase_errors_deg[at] = worst->phase_error_deg;
            result.balances_db[at] = worst->balance_db;
            const double margin = splitter_margin_percent(*worst, mask);
            result.margins[at] = std::isnan(margin) ? -INFINITY : margin;
        };
    };
    const trials::RunEnd end =
        trials::run_trials(trials, make, {progress, cancel, threads, starter});
    if (end != trials::RunEnd::Done) {
        result.cancelled = end == trials::RunEnd::Cancelled;
        result.margins.clear();
        result.phase_errors_deg.clear();
        result.balances_db.clear();
        return result;
    }
    result.yield = trials::share_passing(result.margins, [](double m) { return m >= 0; });
    // Bins of 1 % of the limit, wider when the margins spread far.
    result.histogram = trials::histogram_of(result.margins, 1, kMostHistogramBins);
    // Both tails: a phase error counts either way.
    result.frequencies = frequencies;
    result.median = phases.curve(0.5);
    result.percentile5 = phases.curve(0.05);
    result.percentile95 = phases.curve(0.95);
    return result;
}

}  // namespace morvanex::filterresponse
