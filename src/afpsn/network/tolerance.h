// SPDX-License-Identifier: GPL-3.0-or-later
// Tolerance analysis of an AF PSN: many networks with every part drawn at random within its
// tolerance, and what share of them still suppresses the opposite sideband well enough.
#pragma once

// The drawing, the threads and the summing up are common/trials'; this says what one trial
// draws (trial_network) and measures (its worst in-band suppression and its curve).
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "afpsn/network/band.h"
#include "afpsn/network/response.h"
#include "common/thread_starter.h"
#include "common/trials/draws.h"
#include "common/trials/runner.h"
#include "common/trials/summary.h"

namespace morvanex::afpsn {

struct ToleranceSettings {
    double resistor_percent = 1;
    double capacitor_percent = 2;
    trials::Spread spread = trials::Spread::Uniform;
    // As entered: check() wants a whole number from 1 to 1,000,000.
    double trials = 10000;
    // None when what was entered is no whole number from 0 to 2^64 - 1.
    std::optional<std::uint64_t> seed = 1;
    // A trial passes when its worst in-band suppression <= -target; check() wants 0 to 300 dB.
    double target_db = 40;
    Band band;

    // Which check the settings fail, in this order.
    enum class Refusal {
        None,
        ResistorTolerance,
        CapacitorTolerance,
        Trials,
        Band,  // any refusal of Band::check()
        Target,
        Seed,
    };
    Refusal check() const;

    // The number of trials of settings that pass check().
    int trial_count() const { return static_cast<int>(trials); }
};

struct ToleranceResult {
    bool cancelled = false;        // the cancel flag was raised; nothing else is filled in
    double yield = 0;              // 0..1
    std::vector<double> worst_db;  // per trial, in trial order
    trials::Histogram histogram;   // of worst_db, in bins of 0.5 dB
    std::vector<double> frequencies;
    std::vector<double> median_db;       // per frequency
    std::vector<double> percentile5_db;  // per frequency: 5 % of the trials are worse (higher)
};

// Runs settings.trials trials of `nominal`; settings that fail check() give an empty result. Trial
// i draws its parts from a generator seeded from the seed and i alone, so the result is the same
// for any `threads` (0: as many as the machine has cores). The calling thread is one of them;
// the others are started by `starter` (the system's when empty), and those it refuses are
// done without: the run finishes with the threads it has. Progress as trials::RunControl says.
ToleranceResult run_tolerance(const Network& nominal, const ToleranceSettings& settings,
                              const std::vector<double>& frequencies,
                              const trials::Progress& progress = {},
                              const std::atomic<bool>* cancel = nullptr, int threads = 0,
                              const ThreadStarter& starter = {});

// The trial's network (exposed for tests): every part scaled by its own random factor.
Network trial_network(const Network& nominal, const ToleranceSettings& settings, int trial);

// How trial i's network is drawn, for runs whose parts are drawn otherwise (matched parts);
// called from several threads at once.
using TrialDraw = std::function<Network(int trial)>;
// run_tolerance with every trial's network drawn by `draw`.
ToleranceResult run_tolerance_drawn(const TrialDraw& draw, const ToleranceSettings& settings,
                                    const std::vector<double>& frequencies,
                                    const trials::Progress& progress = {},
                                    const std::atomic<bool>* cancel = nullptr, int threads = 0,
                                    const ThreadStarter& starter = {});

}  // namespace morvanex::afpsn
