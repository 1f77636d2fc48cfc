// SPDX-License-Identifier: GPL-3.0-or-later
// Trials shared among threads: trial after trial handed to whichever thread asks next, with
// progress, Cancel and threads the system refuses. What a trial draws and measures is the
// caller's: a worker made per thread (holding that thread's own solver and buffers) runs trial
// numbers and writes its figures by trial number, so a run gives the same figures on any
// number of threads as long as each trial draws from trial_generator(seed, trial) alone.
#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "common/thread_starter.h"

namespace morvanex::trials {

// (trials done, trials in all).
using Progress = std::function<void(int done, int total)>;

struct RunControl {
    // Called from the calling thread at most every 50 ms, and once at the end (also of a
    // cancelled run, with how far it came).
    Progress progress;
    // Raised from any thread: the run stops after the trials under way.
    const std::atomic<bool>* cancel = nullptr;
    // 0: one per core. The calling thread is one of them; the others come from `starter` (the
    // system's when empty), and once it refuses one the run goes on with those it has.
    int threads = 0;
    ThreadStarter starter;

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

// One thread's measuring of trial after trial.
using TrialWorker = std::function<void(int trial)>;
// Makes a thread's worker; none when the circuit cannot be solved at all. Called once per
// thread, from that thread. The worker is destroyed on its thread when the thread has no more
// trials to take (before run_trials returns).
using WorkerMaker = std::function<std::optional<TrialWorker>()>;

enum class RunEnd { Done, Cancelled, Failed };

// Trials 0 .. trials - 1, each run exactly once unless cancelled or failed.
RunEnd run_trials(int trials, const WorkerMaker& make, const RunControl& control);

}  // namespace morvanex::trials
