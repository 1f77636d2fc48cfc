// What every yield run shares, whatever it measures: a generator per trial from the seed and
// the trial's number alone, parts drawn within their tolerances, the trials shared among
// threads with progress and cancelling, and the yield and histogram of the margins.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "common/circuit/netlist.h"
#include "common/thread_starter.h"
#include "filterresponse/yield_run.h"

namespace morvanex::filterresponse {

// The generator of trial `trial`: the same whatever thread runs it.
std::mt19937_64 yield_trial_generator(std::uint64_t seed, int trial);

// `base` drawn within its tolerance into `out` (the same kind of part). A resistor named
// "..._loss" belongs to its L or C: it follows their Q and stays as it is.
void draw_yield_part(const circuit::Element& base, circuit::Element& out, const YieldSettings& s,
                     std::mt19937_64& rng);
// The values of `from` (ohms, farads, henries) into `to` where both are the same kind of part;
// `to` keeps its nodes.
void copy_part_values(const circuit::Element& from, circuit::Element& to);

// One thread's measuring of trial after trial (it holds that thread's own systems).
using TrialWorker = std::function<void(int trial)>;
// Makes a worker for a thread; none when the circuit cannot be solved at all.
using TrialWorkerMaker = std::function<std::optional<TrialWorker>()>;
enum class TrialsEnd { Done, Cancelled, Failed };

// Trials 0 .. trials - 1 shared among `threads` threads (0: one per core; the calling thread
// is one of them and says how far the run has come, at most every 50 ms; the others come from
// `starter`, and those it refuses are done without).
TrialsEnd run_yield_trials(int trials, const TrialWorkerMaker& make, const YieldProgress& progress,
                           const std::atomic<bool>* cancel, int threads,
                           const ThreadStarter& starter);

// The yield (the share of margins at or above 0) and the histogram of the finite margins, in
// bins of `least_width`, doubled while there would be more than 60 of them.
void summarise_margins(YieldResult& result, double least_width);

// The value `p` (0..1) of the way up the sorted values; NaN for none.
double yield_percentile(std::vector<double> values, double p);

// The median and 5 % curves (and the 95 % one when `upper`) over `frequencies`, each point of
// the trials' finite values there (`per_trial[trial][point]`), into `result` with the
// frequencies.
void summarise_curves(const std::vector<std::vector<double>>& per_trial,
                      const std::vector<double>& frequencies, bool upper, YieldResult& result);

}  // namespace morvanex::filterresponse
