#include "afpsn/parts/matched_tolerance.h"

namespace morvanex::afpsn {
namespace matched_tolerance {

constexpr double kMostMatchingPercent = 50;

// The factors every part of one batch shares.
struct Batch {
    double resistors = 1;
    double capacitors = 1;
};

Batch draw_batch(std::mt19937_64& g, const ToleranceSettings& t) {
    Batch b;
    b.resistors = tolerance_factor(g, t.resistor_percent, t.spread);
    b.capacitors = tolerance_factor(g, t.capacitor_percent, t.spread);
    return b;
}

}  // namespace matched_tolerance

MatchSettings::Refusal MatchSettings::check(const ToleranceSettings& tolerance) const {
    if (!(matching_percent >= 0 && matching_percent <= matched_tolerance::kMostMatchingPercent)) {
        return Refusal::OutOfRange;
    }
    if (matching_percent > tolerance.resistor_percent ||
        matching_percent > tolerance.capacitor_percent) {
        return Refusal::AboveTolerance;
    }
    return Refusal::None;
}

Network matched_trial_network(const Network& nominal, const ToleranceSettings& tolerance,
                              const MatchSettings& matching, int trial) {
    std::mt19937_64 g = trial_generator(tolerance, trial);
    const double m = matching.matching_percent;
    const Spread spread = tolerance.spread;
    matched_tolerance::Batch batch = matched_tolerance::draw_batch(g, tolerance);
    Network n = nominal;
    for (auto* line : {&n.upper, &n.lower}) {
        for (Section& s : *line) {
            if (matching.scope == MatchScope::Section) {
                batch = matched_tolerance::draw_batch(g, tolerance);
            }
            s.r_kohm *= batch.resistors * tolerance_factor(g, m, spread);
            s.c_nf *= batch.capacitors * tolerance_factor(g, m, spread);
            s.r_in_kohm *= batch.resistors * tolerance_factor(g, m, spread);
            s.r_fb_kohm *= batch.resistors * tolerance_factor(g, m, spread);
        }
    }
    return n;
}

ToleranceResult run_matched_tolerance(const Network& nominal, const ToleranceSettings& tolerance,
                                      const MatchSettings& matching,
                                      const std::vector<double>& frequencies,
                                      const ToleranceProgress& progress,
                                      const std::atomic<bool>* cancel, int threads,
                                      const ThreadStarter& starter) {
    if (matching.check(tolerance) != MatchSettings::Refusal::None) return {};
    return run_tolerance_drawn(
        [&](int trial) { return matched_trial_network(nominal, tolerance, matching, trial); },
        tolerance, frequencies, progress, cancel, threads, starter);
}

}  // namespace morvanex::afpsn
