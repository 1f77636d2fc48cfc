// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/response/tolerance_job.h"

namespace morvanex::afpsn {

ToleranceJobResult run_tolerance_job(const ToleranceJob& job, const trials::Progress& progress,
                                     const std::atomic<bool>* cancel, int threads,
                                     const ThreadStarter& starter) {
    ToleranceJobResult result;
    // With matching, the work is two runs of the same trial count, so progress is scaled over
    // twice the trials.
    const int halves = job.matching ? 2 : 1;
    const auto report = [&](int offset_halves) -> trials::Progress {
        if (!progress) return {};
        // Maps one run's own count onto the whole job. With 1000 trials and matching, 500 done in
        // the independent run reports 500 of 2000, and 500 done in the matched run reports 1500 of
        // 2000. The outer progress is captured by reference, which holds because both runs end
        // inside this call.
        return [&progress, offset_halves, halves](int done, int total) {
            progress(offset_halves * total + done, halves * total);
        };
    };
    result.independent = run_tolerance(job.nominal, job.settings, job.frequencies, report(0),
                                       cancel, threads, starter);
    // A cancelled independent run ends the job here, so matched stays empty and no matched run is
    // started.
    if (!job.matching || result.independent.cancelled) return result;
    result.matched = run_matched_tolerance(job.nominal, job.settings, *job.matching,
                                           job.frequencies, report(1), cancel, threads, starter);
    return result;
}

}  // namespace morvanex::afpsn
