// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/yield_job.h"

namespace morvanex::filterresponse {

YieldResult run_yield_job(const YieldJob& job, const trials::Progress& progress,
                          const std::atomic<bool>* cancel, int threads,
                          const ThreadStarter& starter) {
    // A job holding both a splitter and a filter runs as a splitter, and the filter's exact parts
    // are then never used.
    if (job.splitter) {
        return run_splitter_yield(*job.splitter, job.settings, job.splitter_mask, job.frequencies,
                                  progress, cancel, threads, starter);
    }
    if (job.filter) {
        return run_yield(*job.filter, job.settings, job.mask, job.frequencies, progress, cancel,
                         threads, starter, job.exact_parts);
    }
    // A default YieldResult: yield 0, no margins or curves, not cancelled.
    return {};
}

}  // namespace morvanex::filterresponse
