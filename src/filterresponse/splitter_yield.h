// SPDX-License-Identifier: GPL-3.0-or-later
// Yield of a phase splitter: its two outputs are one network read at two places, so a trial
// draws each part of the network once, within its tolerance, and both outputs see that part.
// Over the band the phase difference must stay within a limit of the design's target and the
// amplitude balance within a limit of 0 dB. Every value comes from the engine.
#pragma once

#include <atomic>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/thread_starter.h"
#include "filterresponse/filter_handover.h"
#include "filterresponse/yield_run.h"

namespace morvanex::filterresponse {

struct SplitterMask {
    double phase_error_deg = 1;  // the largest |phase difference - target| allowed
    double balance_db = 0.5;     // the largest |balance| allowed
    // Where the limits hold (splitter_band); a run draws its curves over all its frequencies.
    double band_low_hz = 0;
    double band_high_hz = INFINITY;

    enum class Refusal { None, PhaseError, Balance };
    // Each limit a finite number above 0.
    Refusal check() const;
};

// A splitter's two outputs as the window compares them (filter_curves.h: the second's phase
// minus the first's, the first's gain over the second's), and the difference it is designed
// for.
struct SplitterPair {
    circuit::FilterCircuit first;
    circuit::FilterCircuit second;
    double target_deg = 90;
};

// The worst figures over the frequencies given.
struct SplitterWorst {
    double phase_error_deg = 0;
    double balance_db = 0;
};

// The pair of a design that is a phase splitter with a target and two circuits (the circuits
// given, as shown); none for any other.
std::optional<SplitterPair> splitter_pair(const DesignedFilter& design,
                                          const std::vector<NamedCircuit>& circuits);

// The band a splitter's limits hold over: 2 % either side of its design frequency, about an
// amateur band's width. A splitter is designed for 90 degrees at one frequency; over the
// plotted span (a third either side) its phase runs tens of degrees off by design, and a
// yield measured there would tell that spread, not what the parts' tolerances do.
std::pair<double, double> splitter_band(const DesignedFilter& design);

// Those of `frequencies` from `low` to `high`.
std::vector<double> frequencies_within(const std::vector<double>& frequencies, double low,
                                       double high);

// The nominal pair's worst figures; none where the engine has no answer at some frequency.
std::optional<SplitterWorst> splitter_worst(const SplitterPair& pair,
                                            const std::vector<double>& frequencies);

// The nominal worst phase error and 1 degree, up to a tenth of a degree; the nominal worst
// balance and 0.5 dB, up to a hundredth of a dB.
SplitterMask default_splitter_mask(const SplitterWorst& nominal);

// A trial's margin: the tighter of the two limits' margins, each as a percentage of its limit
// (100: perfect, 0: on the limit, below 0: fails).
double splitter_margin_percent(const SplitterWorst& trial, const SplitterMask& mask);

// As run_yield (yield_run.h): margins in percent of the limits over the mask's band; the
// median and the 5 % and 95 % curves of the phase difference over all `frequencies`; each
// trial's worst figures in the band.
YieldResult run_splitter_yield(const SplitterPair& nominal, const YieldSettings& settings,
                               const SplitterMask& mask, const std::vector<double>& frequencies,
                               const trials::Progress& progress = {},
                               const std::atomic<bool>* cancel = nullptr, int threads = 0,
                               const ThreadStarter& starter = {});

}  // namespace morvanex::filterresponse
