#include "afpsn/network/tolerance.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <thread>

#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

constexpr double kMaxTolerancePercent = 50;
constexpr double kMaxTrials = 1000000;
constexpr double kBinWidth = 0.5;
// A target beyond what any network of parts reaches (and beyond which the histogram's range
// would lose its meaning).
constexpr double kMaxToleranceTargetDb = 300;
// A Gaussian tolerance is three standard deviations, and no part is drawn beyond it: at the
// largest tolerance, 50 %, a part stays above half its value instead of reaching zero.
constexpr double kGaussianTruncation = 3;

// A well-mixed 64-bit value from the seed and the trial number, so that neighbouring trials
// get unrelated generators.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Uniform in [0, 1) from the top 53 bits: the same on every standard library, unlike
// std::uniform_real_distribution.
double unit(std::mt19937_64& g) {
    return static_cast<double>(g() >> 11) * 0x1.0p-53;
}

// Standard normal by Box-Muller.
double normal(std::mt19937_64& g) {
    const double u1 = 1 - unit(g);  // (0, 1]: the logarithm stays finite
    const double u2 = unit(g);
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * PAI * u2);
}

double factor(std::mt19937_64& g, double percent, Spread spread) {
    const double t = percent / 100;
    if (spread == Spread::Uniform) return 1 + t * (2 * unit(g) - 1);
    // Truncated by drawing again: one draw in 370 lies beyond three deviations.
    double z = normal(g);
    while (std::abs(z) > kGaussianTruncation) z = normal(g);
    return 1 + t / kGaussianTruncation * z;
}

bool in_range(double v, double low, double high) {
    return v >= low && v <= high;
}

// The value below which `share` of the sorted values lie, interpolated.
double quantile(std::vector<double>& v, double share) {
    std::sort(v.begin(), v.end());
    const double pos = share * static_cast<double>(v.size() - 1);
    const std::size_t i = static_cast<std::size_t>(pos);
    if (i + 1 >= v.size()) return v.back();
    return v[i] + (v[i + 1] - v[i]) * (pos - static_cast<double>(i));
}

// The median and 5 % curves need every trial's value at every frequency. Up to this many
// values they are kept and the quantiles are exact (10,000 trials over 400 frequencies);
// beyond, they are counted in bins of kCurveBinDb, so a million trials need megabytes, not
// gigabytes, and the curves are within a bin's width of the exact ones.
constexpr std::size_t kMostKeptValues = 4000000;
constexpr double kCurveBinDb = 0.02;
constexpr double kCurveLowestDb = -320;
constexpr double kCurveHighestDb = 20;
constexpr int kBlockTrials = 512;  // trials a worker computes before it adds them to the bins
// Trials a worker takes at a time: few enough that the last chunks spread over the workers
// and that the calling thread, a worker too, reports progress often.
constexpr int kChunkTrials = 16;
constexpr std::chrono::milliseconds kProgressInterval{50};

int curve_bins() {
    return static_cast<int>(std::lround((kCurveHighestDb - kCurveLowestDb) / kCurveBinDb));
}

int curve_bin(double db) {
    if (!(db > kCurveLowestDb)) return 0;  // minus infinity and NaN too
    // Plus infinity (a trial far off its band) would not fit an int: the top bin.
    if (!(db < kCurveHighestDb)) return curve_bins() - 1;
    return std::min(static_cast<int>((db - kCurveLowestDb) / kCurveBinDb), curve_bins() - 1);
}

// The value below which `share` of the counted values lie, interpolated within its bin.
double binned_quantile(const std::uint32_t* counts, long long total, double share) {
    const double pos = share * static_cast<double>(total - 1) + 0.5;
    long long below = 0;
    for (int b = 0; b < curve_bins(); ++b) {
        if (below + counts[b] >= pos) {
            const double within = (pos - static_cast<double>(below)) / counts[b];
            return kCurveLowestDb + kCurveBinDb * (b + within);
        }
        below += counts[b];
    }
    return kCurveHighestDb;
}

Histogram histogram_of(const std::vector<double>& values) {
    Histogram h;
    h.width = kBinWidth;
    // A figure that is no finite number (parts of no value) has no bin.
    double lo = INFINITY;
    double hi = -INFINITY;
    for (double v : values) {
        if (std::isfinite(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (!(lo <= hi)) return h;
    h.first_edge = std::floor(lo / kBinWidth) * kBinWidth;
    const int bins = std::max(1, static_cast<int>(std::floor((hi - h.first_edge) / kBinWidth)) + 1);
    h.counts.assign(bins, 0);
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        const int b =
            std::clamp(static_cast<int>(std::floor((v - h.first_edge) / kBinWidth)), 0, bins - 1);
        ++h.counts[b];
    }
    return h;
}

}  // namespace

ToleranceSettings::Refusal ToleranceSettings::check() const {
    if (!in_range(resistor_percent, 0, kMaxTolerancePercent)) return Refusal::ResistorTolerance;
    if (!in_range(capacitor_percent, 0, kMaxTolerancePercent)) return Refusal::CapacitorTolerance;
    if (!whole_in(trials, 1, kMaxTrials)) return Refusal::Trials;
    if (band.check() != Band::Refusal::None) return Refusal::Band;
    if (!in_range(target_db, 0, kMaxToleranceTargetDb)) return Refusal::Target;
    if (!seed) return Refusal::Seed;
    return Refusal::None;
}

std::mt19937_64 trial_generator(const ToleranceSettings& settings, int trial) {
    return std::mt19937_64(mix(settings.seed.value_or(0) ^ mix(static_cast<std::uint64_t>(trial))));
}

double tolerance_factor(std::mt19937_64& generator, double percent, Spread spread) {
    return factor(generator, percent, spread);
}

Network trial_network(const Network& nominal, const ToleranceSettings& settings, int trial) {
    std::mt19937_64 g = trial_generator(settings, trial);
    Network n = nominal;
    for (auto* line : {&n.upper, &n.lower}) {
        for (Section& s : *line) {
            s.r_kohm *= factor(g, settings.resistor_percent, settings.spread);
            s.c_nf *= factor(g, settings.capacitor_percent, settings.spread);
            s.r_in_kohm *= factor(g, settings.resistor_percent, settings.spread);
            s.r_fb_kohm *= factor(g, settings.resistor_percent, settings.spread);
        }
    }
    return n;
}

ToleranceResult run_tolerance(const Network& nominal, const ToleranceSettings& settings,
                              const std::vector<double>& frequencies,
                              const ToleranceProgress& progress, const std::atomic<bool>* cancel,
                              int threads, const ThreadStarter& starter) {
    return run_tolerance_drawn(
        [&nominal, &settings](int trial) { return trial_network(nominal, settings, trial); },
        settings, frequencies, progress, cancel, threads, starter);
}

ToleranceResult run_tolerance_drawn(const TrialDraw& draw, const ToleranceSettings& settings,
                                    const std::vector<double>& frequencies,
                                    const ToleranceProgress& progress,
                                    const std::atomic<bool>* cancel, int threads,
                                    const ThreadStarter& starter) {
    const std::size_t nf = frequencies.size();
    ToleranceResult result;
    if (settings.check() != ToleranceSettings::Refusal::None) return result;
    const int trials = settings.trial_count();
    result.frequencies = frequencies;
    result.worst_db.assign(trials, 0);
    const bool exact_curves = static_cast<std::size_t>(trials) * nf <= kMostKeptValues;
    std::vector<double> curves(exact_curves ? static_cast<std::size_t>(trials) * nf : 0);
    std::vector<std::uint32_t> bins(exact_curves ? 0 : nf * static_cast<std::size_t>(curve_bins()));

    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::clamp(threads, 1, trials);

    // Trials are handed out in chunks to whoever asks next: the calling thread and the helpers
    // that could be started. However many there are, every trial is run exactly once, and
    // each trial's parts depend on its number alone.
    std::atomic<int> next_trial{0};
    std::atomic<int> done{0};
    std::mutex mutex;
    const auto cancelled = [&] { return cancel && cancel->load(std::memory_order_relaxed); };

    // `between_chunks` runs after each chunk (the calling thread reports progress there).
    const auto work = [&](const std::function<void()>& between_chunks) {
        // Binned: a block of curves at a time, then counted under the lock.
        std::vector<double> block(exact_curves ? 0 : static_cast<std::size_t>(kBlockTrials) * nf);
        int in_block = 0;
        const auto count_block = [&] {
            const std::lock_guard lock(mutex);
            for (int i = 0; i < in_block; ++i) {
                const double* row = block.data() + static_cast<std::size_t>(i) * nf;
                for (std::size_t k = 0; k < nf; ++k) {
                    ++bins[k * static_cast<std::size_t>(curve_bins()) + curve_bin(row[k])];
                }
            }
            in_block = 0;
        };
        while (!cancelled()) {
            const int first = next_trial.fetch_add(kChunkTrials);
            if (first >= trials) break;
            const int last = std::min(trials, first + kChunkTrials);
            for (int t = first; t < last && !cancelled(); ++t) {
                const NetworkStages n = network_stages(draw(t));
                result.worst_db[t] =
                    worst_suppression(n, settings.band.low, settings.band.high).suppression_db;
                double* row = exact_curves
                                  ? curves.data() + static_cast<std::size_t>(t) * nf
                                  : block.data() + static_cast<std::size_t>(in_block++) * nf;
                for (std::size_t k = 0; k < nf; ++k) {
                    row[k] = cascade_suppression(n, frequencies[k]);
                }
                if (!exact_curves && in_block == kBlockTrials) count_block();
                done.fetch_add(1, std::memory_order_relaxed);
            }
            if (between_chunks) between_chunks();
        }
        if (in_block > 0) count_block();
    };

    // Helpers the system refuses are simply not there: the others, and the calling thread,
    // share their trials.
    std::vector<std::thread> helpers;
    for (int w = 1; w < threads; ++w) {
        std::optional<std::thread> helper = try_start_thread(
            starter, [&work] { work({}); }, nullptr);
        if (!helper) break;
        helpers.push_back(std::move(*helper));
    }
    auto last_report = std::chrono::steady_clock::now();
    work([&] {
        const auto now = std::chrono::steady_clock::now();
        if (!progress || now - last_report < kProgressInterval) return;
        last_report = now;
        progress(done.load(), trials);
    });
    for (std::thread& t : helpers) t.join();
    if (progress) progress(done.load(), trials);
    if (cancelled()) {
        result = ToleranceResult{};
        result.cancelled = true;
        return result;
    }

    int passed = 0;
    for (double w : result.worst_db) {
        if (w <= -settings.target_db) ++passed;
    }
    result.yield = static_cast<double>(passed) / trials;
    result.histogram = histogram_of(result.worst_db);

    result.median_db.resize(nf);
    result.percentile5_db.resize(nf);
    if (!exact_curves) {
        for (std::size_t k = 0; k < nf; ++k) {
            const std::uint32_t* counts = bins.data() + k * static_cast<std::size_t>(curve_bins());
            result.median_db[k] = binned_quantile(counts, trials, 0.5);
            result.percentile5_db[k] = binned_quantile(counts, trials, 0.95);
        }
        return result;
    }
    std::vector<double> column(trials);
    for (std::size_t k = 0; k < nf; ++k) {
        for (int t = 0; t < trials; ++t) column[t] = curves[static_cast<std::size_t>(t) * nf + k];
        result.median_db[k] = quantile(column, 0.5);
        result.percentile5_db[k] = quantile(column, 0.95);
    }
    return result;
}

}  // namespace morvanex::afpsn
