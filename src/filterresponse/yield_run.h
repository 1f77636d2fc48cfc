// SPDX-License-Identifier: GPL-3.0-or-later
// Yield against a mask: many filters with every one of the filter's own parts drawn at random
// within its tolerance (the terminations, the system the filter sits in, stay exact), and what
// share of them still meets the mask (the passband no lower than a loss limit below the
// design's passband level, at least an attenuation at a stop frequency). Each trial is solved
// by the engine over the sweep; the drawing, the threads and the summing up are
// common/trials'. A phase splitter's run is in splitter_yield.h; both give a YieldResult.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/thread_starter.h"
#include "common/trials/draws.h"
#include "common/trials/netlist_draws.h"
#include "common/trials/runner.h"
#include "common/trials/summary.h"
#include "filterresponse/filter_handover.h"

namespace morvanex::filterresponse {

struct YieldSettings {
    double resistor_percent = 1;
    double capacitor_percent = 5;
    double inductor_percent = 5;
    trials::Spread spread = trials::Spread::Uniform;
    double trials = 1000;  // as entered: a whole number from 1 to 100,000
    std::optional<std::uint64_t> seed = 1;

    enum class Refusal {
        None,
        ResistorTolerance,
        CapacitorTolerance,
        InductorTolerance,
        Trials,
        Seed
    };
    // Tolerances from 0 to 50 %.
    Refusal check() const;
    int trial_count() const { return static_cast<int>(trials); }
    // How a trial draws a netlist's parts with these tolerances.
    trials::NetlistDraw netlist_draw() const;
};

// The passband must stay within `pass_loss_db` of the design's passband level from
// `pass_low_hz` to `pass_high_hz`; the level at `stop_hz` at least `stop_db` below it.
struct YieldMask {
    double pass_low_hz = 0;
    double pass_high_hz = 0;
    double pass_loss_db = 1;
    double stop_hz = 0;
    double stop_db = 20;

    enum class Refusal { None, PassLoss, StopFrequency, StopAttenuation };
    // A loss limit above 0 dB, a stop frequency above 0 outside the passband, an attenuation
    // above 0 dB.
    Refusal check() const;
};

// From the design and one of its circuits (of its own kind where it has one): its passband (a
// lowpass's from a hundredth of its cutoff), a loss limit of its ripple (3.01 dB where it promises
// none, its edge being its -3 dB point) and 0.5 dB, and the stop frequency at twice the cutoff
// (half a highpass's; a bandpass's upper edge plus its width) with the nominal filter's attenuation
// there less 3 dB.
YieldMask default_mask(const DesignedFilter& design, const NamedCircuit& nominal);

// The passband level the mask is measured from: the nominal filter's highest level in its
// passband (|S21| where the filter has S figures, else its gain).
std::optional<double> mask_reference_db(const circuit::FilterCircuit& nominal,
                                        const YieldMask& mask);

// A yield's histogram: its least bin width doubled while there would be more bins than this.
inline constexpr int kMostHistogramBins = 60;

// What the margins are counted in: a filter's in dB; a splitter's, whose two limits are in
// degrees and dB, each as a share of its limit.
enum class MarginUnit { Db, PercentOfLimit };

struct YieldResult {
    bool cancelled = false;
    double yield = 0;  // 0..1
    MarginUnit unit = MarginUnit::Db;
    std::vector<double> margins;  // per trial: the mask's tightest margin (< 0: fails)
    trials::Histogram histogram;
    // Per frequency, over the trials: a filter's level (dB), a splitter's phase difference
    // (degrees).
    std::vector<double> frequencies;
    std::vector<double> median;
    std::vector<double> percentile5;   // 5 % of the trials lie lower
    std::vector<double> percentile95;  // a splitter's only: 5 % lie higher
    // A splitter's only, per trial: its worst phase error (degrees) and worst balance (dB)
    // over the band.
    std::vector<double> phase_errors_deg;
    std::vector<double> balances_db;
};

// `nominal` is the circuit as shown (parts and losses included); settings and mask must pass
// their checks (else an empty result). Trial i draws from a generator seeded from the seed
// and i alone, so the result is the same for any number of threads (0: one per core; the
// calling thread is one of them, the others come from `starter`, and those it refuses are
// done without). The parts named in `exact_parts` (a crystal's motional arm and holder
// capacitance) are kept as designed in every trial.
YieldResult run_yield(const circuit::FilterCircuit& nominal, const YieldSettings& settings,
                      const YieldMask& mask, const std::vector<double>& frequencies,
                      const trials::Progress& progress = {},
                      const std::atomic<bool>* cancel = nullptr, int threads = 0,
                      const ThreadStarter& starter = {},
                      const std::vector<std::string>& exact_parts = {});

}  // namespace morvanex::filterresponse
