/*
 * Draws tolerance factors and part values for yield trials, runs the trials across threads, and
 * reduces their outcomes into a YieldResult. Each trial's generator is derived from the seed and
 * the trial index alone, so the outcome does not depend on which thread ran it. run_yield_trials
 * hands out indices from a shared counter to the calling thread and any helpers the starter
 * grants, each holding its own worker from `make`. summarise_curves and summarise_margins then
 * turn per-trial curves and margins into percentile curves, a yield share and a histogram, with
 * yield_percentile picking an order statistic.
 */
#include "filterresponse/yield_trials.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <type_traits>
#include <variant>

namespace morvanex::filterresponse {

namespace {

// Uniform: 5 % gives a factor anywhere from 0.95 to 1.05.
double yield_drawn_factor(std::mt19937_64& rng, double percent, YieldSpread spread) {
    const double t = percent / 100;
    if (spread == YieldSpread::Uniform) {
        return 1 + t * std::uniform_real_distribution<double>(-1, 1)(rng);
    }
    // A normal with a standard deviation of a third of the tolerance, redrawn until it falls
    // within ±1. The factor never leaves the tolerance, and about 99.7 % of draws are kept the
    // first time.
    std::normal_distribution<double> normal(0, 1.0 / 3);
    double x = normal(rng);
    while (std::abs(x) > 1) x = normal(rng);
    return 1 + t * x;
}

}  // namespace

std::mt19937_64 yield_trial_generator(std::uint64_t seed, int trial) {
    // Adding trial + 1 means trial 0 also shifts the seed; the xor-shift and multiply rounds
    // spread the sum over all 64 bits before seeding.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(trial) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::mt19937_64(z ^ (z >> 31));
}

void draw_yield_part(const circuit::Element& base, circuit::Element& out, const YieldSettings& s,
                     std::mt19937_64& rng) {
    std::visit(
        [&](const auto& part) {
            using T = std::decay_t<decltype(part)>;
            // `out` must hold the same kind of element as `base`; otherwise std::get throws
            // std::bad_variant_access.
            auto& drawn = std::get<T>(out);
            if constexpr (std::is_same_v<T, circuit::Resistor>) {
                // Only names longer than five characters that end in "_loss" keep their nominal
                // value; a resistor named just "_loss" is drawn.
                const bool loss = part.name.size() > 5 &&
                                  part.name.compare(part.name.size() - 5, 5, "_loss") == 0;
                drawn.ohms =
                    loss ? part.ohms
                         : part.ohms * yield_drawn_factor(rng, s.resistor_percent, s.spread);
            } else if constexpr (std::is_same_v<T, circuit::Capacitor>) {
                drawn.farads = part.farads * yield_drawn_factor(rng, s.capacitor_percent, s.spread);
            } else if constexpr (std::is_same_v<T, circuit::Inductor>) {
                drawn.henries =
                    part.henries * yield_drawn_factor(rng, s.inductor_percent, s.spread);
            } else if constexpr (std::is_same_v<T, circuit::CoupledInductors>) {
                // The two inductances are drawn independently. Element kinds not listed here are
                // left in `out` as they were.
                drawn.henries1 =
                    part.henries1 * yield_drawn_factor(rng, s.inductor_percent, s.spread);
                drawn.henries2 =
                    part.henries2 * yield_drawn_factor(rng, s.inductor_percent, s.spread);
            }
        },
        base);
}

void copy_part_values(const circuit::Element& from, circuit::Element& to) {
    std::visit(
        [&](const auto& part) {
            using T = std::decay_t<decltype(part)>;
            // Mismatched kinds are skipped without notice; only the values change, never names or
            // nodes.
            auto* into = std::get_if<T>(&to);
            if (!into) return;
            if constexpr (std::is_same_v<T, circuit::Resistor>) {
                into->ohms = part.ohms;
            } else if constexpr (std::is_same_v<T, circuit::Capacitor>) {
                into->farads = part.farads;
            } else if constexpr (std::is_same_v<T, circuit::Inductor>) {
                into->henries = part.henries;
            } else if constexpr (std::is_same_v<T, circuit::CoupledInductors>) {
                into->henries1 = part.henries1;
                into->henries2 = part.henries2;
            }
        },
        from);
}

TrialsEnd run_yield_trials(int trials, const TrialWorkerMaker& make, const YieldProgress& progress,
                           const std::atomic<bool>* cancel, int threads,
                           const ThreadStarter& starter) {
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> failed{false};
    // Takes trials until none are left; the calling thread (`reports`) also says how far the
    // run has come.
    const auto work = [&](bool reports) {
        // A failed make stops every thread before its next trial, not just this one.
        std::optional<TrialWorker> worker = make();
        if (!worker) {
            failed = true;
            return;
        }
        auto last = std::chrono::steady_clock::now();
        // The post-increment gives each index to exactly one thread; `next` keeps growing past
        // `trials`, which is harmless.
        for (int i; (i = next++) < trials;) {
            // Cancellation and failure are checked before each trial, so a trial already started
            // always runs to its end.
            if ((cancel && *cancel) || failed) return;
            (*worker)(i);
            ++done;
            const auto now = std::chrono::steady_clock::now();
            // Only the calling thread reports, and at most once per 50 ms.
            if (reports && progress && now - last > std::chrono::milliseconds(50)) {
                progress(done, trials);
                last = now;
            }
        }
    };
    const int wanted =
        threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    // Helpers the starter refuses are simply left out, and the calling thread makes up the count
    // as the last worker.
    for (int t = 1; t < wanted; ++t) {
        if (auto th = try_start_thread(
                starter, [&] { work(false); }, nullptr)) {
            helpers.push_back(std::move(*th));
        }
    }
    work(true);
    // All helpers are joined before the end state is read, so no worker still writes when the
    // caller sees the result. A cancel outranks a failure.
    for (std::thread& h : helpers) h.join();
    if (cancel && *cancel) return TrialsEnd::Cancelled;
    if (failed) return TrialsEnd::Failed;
    // The final full count is reported only on a completed run.
    if (progress) progress(trials, trials);
    return TrialsEnd::Done;
}

void summarise_curves(const std::vector<std::vector<double>>& per_trial,
                      const std::vector<double>& frequencies, bool upper, YieldResult& result) {
    result.frequencies = frequencies;
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        std::vector<double> at;
        for (const auto& trial : per_trial) {
            // Non-finite values and trials with shorter rows are skipped; a frequency left with no
            // values gets NaN on every curve.
            if (k < trial.size() && std::isfinite(trial[k])) at.push_back(trial[k]);
        }
        result.median.push_back(yield_percentile(at, 0.5));
        result.percentile5.push_back(yield_percentile(at, 0.05));
        if (upper) result.percentile95.push_back(yield_percentile(at, 0.95));
    }
}

void summarise_margins(YieldResult& result, double least_width) {
    int passed = 0;
    // +INFINITY margins pass and -INFINITY fail, but neither appears in the histogram.
    for (double m : result.margins) passed += m >= 0 ? 1 : 0;
    result.yield = result.margins.empty() ? 0 : static_cast<double>(passed) / result.margins.size();
    double low = INFINITY;
    double high = -INFINITY;
    for (double m : result.margins) {
        if (!std::isfinite(m)) continue;
        low = std::min(low, m);
        high = std::max(high, m);
    }
    if (!std::isfinite(low)) return;
    double width = least_width;
    while ((high - low) / width > 60) width *= 2;
    YieldHistogram& h = result.histogram;
    h.width = width;
    h.first_edge = std::floor(low / width) * width;
    h.counts.assign(static_cast<std::size_t>(std::floor((high - h.first_edge) / width)) + 1, 0);
    for (double m : result.margins) {
        if (!std::isfinite(m)) continue;
        const auto bin = static_cast<std::size_t>(std::floor((m - h.first_edge) / width));
        // The clamp keeps a value landing on the top edge through rounding in the last bin.
        ++h.counts[std::min(bin, h.counts.size() - 1)];
    }
}

double yield_percentile(std::vector<double> values, double p) {
    if (values.empty()) return NAN;
    // The lower order statistic, with no interpolation: p = 0.05 over 1000 values picks index
    // floor(49.95) = 49. `values` is taken by value, so nth_element reorders only this copy.
    const auto k = static_cast<std::size_t>(std::floor(p * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

}  // namespace morvanex::filterresponse
