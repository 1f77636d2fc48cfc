// SPDX-License-Identifier: GPL-3.0-or-later
// A tolerance run as the response state starts it and a background thread (or the command
// line) carries it out: everything the run needs, copied, so that the window may change
// meanwhile; with matched parts, their run follows the independent one.
#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "afpsn/network/tolerance.h"
#include "afpsn/parts/matched_tolerance.h"
#include "common/thread_starter.h"
#include "common/trials/runner.h"

namespace morvanex::afpsn {

struct ToleranceJob {
    Network nominal;
    ToleranceSettings settings;
    std::vector<double> frequencies;
    std::optional<MatchSettings> matching;  // none: independent parts only
};

struct ToleranceJobResult {
    ToleranceResult independent;
    std::optional<ToleranceResult> matched;  // of a job with matching that ran to its end
};

// The independent run, then the matched one when asked for; progress runs over both halves
// of the work (trials done of twice the trials).
ToleranceJobResult run_tolerance_job(const ToleranceJob& job, const trials::Progress& progress = {},
                                     const std::atomic<bool>* cancel = nullptr, int threads = 0,
                                     const ThreadStarter& starter = {});

}  // namespace morvanex::afpsn
