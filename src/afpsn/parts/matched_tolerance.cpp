// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/matched_tolerance.h"

namespace morvanex::afpsn {
namespace matched_tolerance {

// The highest matching figure check() accepts.
constexpr double kMostMatchingPercent = 50;

// The factors every part of one batch shares.
struct Batch {
    // 1 leaves a part at its nominal value.
    double resistors = 1;
    double capacitors = 1;
};

// The resistor factor is drawn before the capacitor factor from the same generator. This order
// fixes the sequence of draws for a given seed and trial.
Batch draw_batch(trials::Generator& g, const ToleranceSettings& t) {
    Batch b;
    b.resistors = trials::tolerance(t.resistor_percent, t.spread).factor(g);
    b.capacitors = trials::tolerance(t.capacitor_percent, t.spread).factor(g);
    return b;
}

}  // namespace matched_tolerance

MatchSettings::Refusal MatchSettings::check(const ToleranceSettings& tolerance) const {
    // A NaN figure fails this test and is refused as OutOfRange.
    if (!(matching_percent >= 0 && matching_percent <= matched_tolerance::kMostMatchingPercent)) {
        return Refusal::OutOfRange;
    }
    // A figure equal to either tolerance still passes. Only a wider figure is refused.
    if (matching_percent > tolerance.resistor_percent ||
        matching_percent > tolerance.capacitor_percent) {
        return Refusal::AboveTolerance;
    }
    return Refusal::None;
}

Network matched_trial_network(const Network& nominal, const ToleranceSettings& tolerance,
                              const MatchSettings& matching, int trial) {
    // With no seed set, seed 0 is used, so such runs repeat the same trials.
    trials::Generator g = trials::trial_generator(tolerance.seed.value_or(0), trial);
    const trials::PartSpread within =
        trials::tolerance(matching.matching_percent, tolerance.spread);
    // For Network scope this single batch serves every section of both lines. For Section scope it
    // is redrawn at each section, but its draws have still been taken from g.
    matched_tolerance::Batch batch = matched_tolerance::draw_batch(g, tolerance);
    Network n = nominal;
    for (auto* line : {&n.upper, &n.lower}) {
        for (Section& s : *line) {
            if (matching.scope == MatchScope::Section) {
                batch = matched_tolerance::draw_batch(g, tolerance);
            }
            // The four resistive and capacitive parts each take a factor of their own. r_kohm,
            // r_in_kohm and r_fb_kohm share the batch's resistor factor, and all draws follow this
            // fixed order.
            s.r_kohm *= batch.resistors * within.factor(g);
            s.c_nf *= batch.capacitors * within.factor(g);
            s.r_in_kohm *= batch.resistors * within.factor(g);
            s.r_fb_kohm *= batch.resistors * within.factor(g);
        }
    }
    return n;
}

ToleranceResult run_matched_tolerance(const Network& nominal, const ToleranceSettings& tolerance,
                                      const MatchSettings& matching,
                                      const std::vector<double>& frequencies,
                                      const trials::Progress& progress,
                                      const std::atomic<bool>* cancel, int threads,
                                      const ThreadStarter& starter) {
    // Refused settings give a default ToleranceResult without running any trial.
    if (matching.check(tolerance) != MatchSettings::Refusal::None) return {};
    return run_tolerance_drawn(
        [&](int trial) { return matched_trial_network(nominal, tolerance, matching, trial); },
        tolerance, frequencies, progress, cancel, threads, starter);
}

}  // namespace morvanex::afpsn
