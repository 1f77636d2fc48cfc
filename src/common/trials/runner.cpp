// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/trials/runner.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace morvanex::trials {
namespace {

// Trials a thread takes at a time: few enough that the last ones spread over the threads and
// that the calling thread, a worker too, reports progress often.
constexpr int kChunkTrials = 16;
constexpr std::chrono::milliseconds kProgressInterval{50};

}  // namespace

RunEnd run_trials(int trials, const WorkerMaker& make, const RunControl& control) {
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> failed{false};
    const auto stopped = [&] { return control.cancelled() || failed.load(); };
    // `between_chunks` runs after each chunk (the calling thread reports progress there).
    const auto work = [&](const std::function<void()>& between_chunks) {
        std::optional<TrialWorker> worker = make();
        if (!worker) {
            failed = true;
            return;
        }
        while (!stopped()) {
            const int first = next.fetch_add(kChunkTrials);
            if (first >= trials) break;
            const int last = std::min(trials, first + kChunkTrials);
            for (int t = first; t < last && !stopped(); ++t) {
                (*worker)(t);
                done.fetch_add(1, std::memory_order_relaxed);
            }
            if (between_chunks) between_chunks();
        }
    };

    int threads = control.threads > 0
                      ? control.threads
                      : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::clamp(threads, 1, std::max(1, trials));
    std::vector<std::thread> helpers;
    for (int w = 1; w < threads; ++w) {
        std::optional<std::thread> helper = try_start_thread(
            control.starter, [&work] { work({}); }, nullptr);
        if (!helper) break;  // a system that refused one refuses the next
        helpers.push_back(std::move(*helper));
    }
    auto last_report = std::chrono::steady_clock::now();
    work([&] {
        const auto now = std::chrono::steady_clock::now();
        if (!control.progress || now - last_report < kProgressInterval) return;
        last_report = now;
        control.progress(done.load(), trials);
    });
    for (std::thread& t : helpers) t.join();
    if (control.progress) control.progress(done.load(), trials);
    if (control.cancelled()) return RunEnd::Cancelled;
    if (failed) return RunEnd::Failed;
    return RunEnd::Done;
}

}  // namespace morvanex::trials
