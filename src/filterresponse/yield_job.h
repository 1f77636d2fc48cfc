// SPDX-License-Identifier: GPL-3.0-or-later
// A yield run as the window's state starts it and a background thread (or the command line)
// carries it out: everything the run needs, copied, so that the window may change meanwhile.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "common/circuit/filter_circuit.h"
#include "common/thread_starter.h"
#include "filterresponse/splitter_yield.h"
#include "filterresponse/yield_run.h"

namespace morvanex::filterresponse {

struct YieldJob {
    YieldSettings settings;
    std::vector<double> frequencies;  // the sweep shown
    // A filter's run: one circuit and the level mask; a splitter's: its pair and its mask.
    std::optional<circuit::FilterCircuit> filter;
    std::vector<std::string> exact_parts;  // the filter's parts kept as designed (a crystal's)
    YieldMask mask;
    std::optional<SplitterPair> splitter;
    SplitterMask splitter_mask;
};

// run_yield or run_splitter_yield, as the job is of a filter or a splitter; an empty result
// for a job of neither.
YieldResult run_yield_job(const YieldJob& job, const trials::Progress& progress = {},
                          const std::atomic<bool>* cancel = nullptr, int threads = 0,
                          const ThreadStarter& starter = {});

}  // namespace morvanex::filterresponse
