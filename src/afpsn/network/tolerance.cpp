// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/tolerance.h"

#include <memory>

#include "common/numbers.h"
#include "common/trials/runner.h"

namespace morvanex::afpsn {
namespace {

// These are the limits check() applies: at most 50 percent tolerance and a million trials. The
// histogram of worst suppressions is counted in bins of kBinWidth dB.
constexpr double kMaxTolerancePercent = 50;
constexpr double kMaxTrials = 1000000;
constexpr double kBinWidth = 0.5;
// A target beyond what any network of parts reaches (and beyond which the histogram's range
// would lose its meaning).
constexpr double kMaxToleranceTargetDb = 300;
// Where a large run counts its suppression curves: every suppression a network of parts gives.
constexpr trials::CurveBins kCurveBins{-320, 20, 0.02};

// The interval is closed, and NaN fails both comparisons, so an entry that is not a number is
// refused.
bool in_range(double v, double low, double high) {
    return v >= low && v <= high;
}

}  // namespace

// The first failing check in this order is reported: settings with a 60 percent resistor tolerance
// and no seed report ResistorTolerance, not Seed.
ToleranceSettings::Refusal ToleranceSettings::check() const {
    if (!in_range(resistor_percent, 0, kMaxTolerancePercent)) return Refusal::ResistorTolerance;
    if (!in_range(capacitor_percent, 0, kMaxTolerancePercent)) return Refusal::CapacitorTolerance;
    if (!whole_in(trials, 1, kMaxTrials)) return Refusal::Trials;
    if (band.check() != Band::Refusal::None) return Refusal::Band;
    if (!in_range(target_db, 0, kMaxToleranceTargetDb)) return Refusal::Target;
    if (!seed) return Refusal::Seed;
    return Refusal::None;
}

// Parts are drawn in a fixed order: per section R, C, input R, then feedback R, upper line before
// lower, all from one generator. Reordering these draws changes every trial's network for the same
// seed.
Network trial_network(const Network& nominal, const ToleranceSettings& settings, int trial) {
    trials::Generator g = trials::trial_generator(settings.seed.value_or(0), trial);
    const trials::PartSpread r = trials::tolerance(settings.resistor_percent, settings.spread);
    const trials::PartSpread c = trials::tolerance(settings.capacitor_percent, settings.spread);
    Network n = nominal;
    for (auto* line : {&n.upper, &n.lower}) {
        for (Section& s : *line) {
            s.r_kohm *= r.factor(g);
            s.c_nf *= c.factor(g);
            s.r_in_kohm *= r.factor(g);
            s.r_fb_kohm *= r.factor(g);
        }
    }
    return n;
}

ToleranceResult run_tolerance(const Network& nominal, const ToleranceSettings& settings,
                              const std::vector<double>& frequencies,
                              const trials::Progress& progress, const std::atomic<bool>* cancel,
                              int threads, const ThreadStarter& starter) {
    // The draw captures nominal and settings by reference; it is used only until
    // run_tolerance_drawn returns.
    return run_tolerance_drawn(
        [&nominal, &settings](int trial) { return trial_network(nominal, settings, trial); },
        settings, frequencies, progress, cancel, threads, starter);
}

ToleranceResult run_tolerance_drawn(const TrialDraw& draw, const ToleranceSettings& settings,
                                    const std::vector<double>& frequencies,
                                    const trials::Progress& progress,
                                    const std::atomic<bool>* cancel, int threads,
                                    const ThreadStarter& starter) {
    ToleranceResult result;
    // Refused settings return an empty result with cancelled still false, which tells them apart
    // from a cancelled run.
    if (settings.check() != ToleranceSettings::Refusal::None) return result;
    const int trials = settings.trial_count();
    result.frequencies = frequencies;
    // worst_db is sized before the run so that each trial writes only its own slot t, and results
    // come out in trial order whatever thread did the work.
    result.worst_db.assign(static_cast<std::size_t>(trials), 0);
    trials::CurveSpread curves(trials, frequencies.size(), kCurveBins);

    // A trial: its network drawn, its worst suppression in the band and its curve.
    const trials::WorkerMaker make = [&]() -> std::optional<trials::TrialWorker> {
        // Each worker takes its own rows handle from curves. The network's stages are fitted once
        // per trial and then reused for the band search and for every frequency of the curve.
        std::shared_ptr<trials::CurveSpread::Rows> rows = curves.rows();
        return [&, rows](int t) {
            const NetworkStages n = network_stages(draw(t));
            result.worst_db[static_cast<std::size_t>(t)] =
                worst_suppression(n, settings.band.low, settings.band.high).suppression_db;
            double* row = rows->row(t);
            for (std::size_t k = 0; k < frequencies.size(); ++k) {
                row[k] = cascade_suppression(n, frequencies[k]);
            }
        };
    };
    const trials::RunEnd end =
        trials::run_trials(trials, make, {progress, cancel, threads, starter});
    // Any end other than Done discards the partial trials: the result is reset and only cancelled
    // is set.
    if (end != trials::RunEnd::Done) {
        result = ToleranceResult{};
        result.cancelled = true;
        return result;
    }

    const double target = settings.target_db;
    // A trial passes when its worst in-band suppression is at or below -target. With target 40, a
    // worst of -42.3 dB passes and -38 dB fails.
    result.yield =
        trials::share_passing(result.worst_db, [target](double w) { return w <= -target; });
    result.histogram = trials::histogram_of(result.worst_db, kBinWidth);
    result.median_db = curves.curve(0.5);
    // This is the 0.95 quantile per frequency. Since higher suppression is worse, 5 % of the
    // trials lie above this curve.
    result.percentile5_db = curves.curve(0.95);
    return result;
}

}  // namespace morvanex::afpsn
