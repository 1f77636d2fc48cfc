#include "filterresponse/yield_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>
#include <type_traits>

#include "common/circuit/ac_system.h"
#include "common/circuit/filter_circuit.h"
#include "filterresponse/filter_curves.h"

namespace morvanex::filterresponse {

YieldSettings::Refusal YieldSettings::check() const {
    const auto tolerance = [](double p) { return p >= 0 && p <= 50; };
    if (!tolerance(resistor_percent)) return Refusal::ResistorTolerance;
    if (!tolerance(capacitor_percent)) return Refusal::CapacitorTolerance;
    if (!tolerance(inductor_percent)) return Refusal::InductorTolerance;
    if (!(trials >= 1 && trials <= 100000) || trials != std::floor(trials)) return Refusal::Trials;
    if (!seed) return Refusal::Seed;
    return Refusal::None;
}

YieldMask::Refusal YieldMask::check() const {
    if (!(pass_loss_db > 0) || !std::isfinite(pass_loss_db)) return Refusal::PassLoss;
    if (!(stop_hz > 0) || !std::isfinite(stop_hz) ||
        (stop_hz >= pass_low_hz && stop_hz <= pass_high_hz)) {
        return Refusal::StopFrequency;
    }
    if (!(stop_db > 0) || !std::isfinite(stop_db)) return Refusal::StopAttenuation;
    return Refusal::None;
}

namespace {

// The level of a driven circuit as a figure reads it: |S21| with resistive terminations.
struct LevelReader {
    circuit::DrivenCircuit driven;
    double scale = 1;  // 2 sqrt(Rs / RL), or 1

    explicit LevelReader(const circuit::FilterCircuit& c) : driven(circuit::driven(c)) {
        const circuit::Terminations& t = c.terminations;
        if (t.source_ohms > 0 && std::isfinite(t.load_ohms)) {
            scale = 2 * std::sqrt(t.source_ohms / t.load_ohms);
        }
    }
};

double yield_level_db(circuit::AcSystem& system, const LevelReader& r, double f) {
    if (!system.solve(f)) return NAN;
    const double v = std::abs(system.voltage(r.driven.out) / system.voltage(r.driven.src));
    return v > 0 ? 20 * std::log10(v * r.scale) : -400;
}

// The generator of trial i: the same whatever thread runs it.
std::uint64_t trial_seed(std::uint64_t seed, int trial) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(trial) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double drawn_factor(std::mt19937_64& rng, double percent, YieldSpread spread) {
    const double t = percent / 100;
    if (spread == YieldSpread::Uniform) {
        return 1 + t * std::uniform_real_distribution<double>(-1, 1)(rng);
    }
    std::normal_distribution<double> normal(0, 1.0 / 3);
    double x = normal(rng);
    while (std::abs(x) > 1) x = normal(rng);
    return 1 + t * x;
}

// Every part of `base` drawn within its tolerance into `trial` (the same structure).
void draw_parts(const circuit::Netlist& base, circuit::Netlist& trial, const YieldSettings& s,
                std::mt19937_64& rng) {
    for (std::size_t i = 0; i < base.elements.size(); ++i) {
        std::visit(
            [&](const auto& part) {
                using T = std::decay_t<decltype(part)>;
                auto& out = std::get<T>(trial.elements[i]);
                // Loss resistors belong to their L or C: they follow their Q, not a tolerance.
                if constexpr (std::is_same_v<T, circuit::Resistor>) {
                    const bool loss = part.name.size() > 5 &&
                                      part.name.compare(part.name.size() - 5, 5, "_loss") == 0;
                    out.ohms = loss ? part.ohms
                                    : part.ohms * drawn_factor(rng, s.resistor_percent, s.spread);
                } else if constexpr (std::is_same_v<T, circuit::Capacitor>) {
                    out.farads = part.farads * drawn_factor(rng, s.capacitor_percent, s.spread);
                } else if constexpr (std::is_same_v<T, circuit::Inductor>) {
                    out.henries = part.henries * drawn_factor(rng, s.inductor_percent, s.spread);
                } else if constexpr (std::is_same_v<T, circuit::CoupledInductors>) {
                    out.henries1 = part.henries1 * drawn_factor(rng, s.inductor_percent, s.spread);
                    out.henries2 = part.henries2 * drawn_factor(rng, s.inductor_percent, s.spread);
                }
            },
            base.elements[i]);
    }
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return NAN;
    const auto k = static_cast<std::size_t>(std::floor(p * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

}  // namespace

YieldMask default_mask(const DesignedFilter& d, const circuit::FilterCircuit& nominal) {
    YieldMask m;
    m.pass_loss_db = (d.ripple_db > 0 ? d.ripple_db : 3.0103) + 0.5;
    switch (d.shape) {
        case FilterShape::Lowpass:
            m.pass_low_hz = d.cutoff_hz / 100;
            m.pass_high_hz = d.cutoff_hz;
            m.stop_hz = 2 * d.cutoff_hz;
            break;
        case FilterShape::Highpass:
            m.pass_low_hz = d.cutoff_hz;
            m.pass_high_hz = d.cutoff_hz * 10;
            m.stop_hz = d.cutoff_hz / 2;
            break;
        case FilterShape::Bandpass: {
            const double half = d.bandwidth_hz / 2;
            const double mid = std::sqrt(d.cutoff_hz * d.cutoff_hz + half * half);
            m.pass_low_hz = mid - half;
            m.pass_high_hz = mid + half;
            m.stop_hz = m.pass_high_hz + d.bandwidth_hz;
            break;
        }
        case FilterShape::PhaseSplitter:
            m.pass_low_hz = d.cutoff_hz / 1.5;
            m.pass_high_hz = d.cutoff_hz * 1.5;
            m.stop_hz = d.cutoff_hz * 3;
            break;
    }
    const auto ref = mask_reference_db(nominal, m);
    const auto stop = level_db_at(nominal, m.stop_hz);
    if (ref && stop) m.stop_db = std::max(1.0, std::floor(*ref - *stop - 3));
    return m;
}

std::optional<double> mask_reference_db(const circuit::FilterCircuit& nominal,
                                        const YieldMask& mask) {
    std::optional<double> best;
    for (int i = 0; i <= 100; ++i) {
        const double f =
            mask.pass_low_hz * std::pow(mask.pass_high_hz / mask.pass_low_hz, i / 100.0);
        if (const auto l = level_db_at(nominal, f); l && (!best || *l > *best)) best = l;
    }
    return best;
}

YieldResult run_yield(const circuit::FilterCircuit& nominal, const YieldSettings& settings,
                      const YieldMask& mask, const std::vector<double>& frequencies,
                      const YieldProgress& progress, const std::atomic<bool>* cancel, int threads,
                      const ThreadStarter& starter) {
    YieldResult result;
    if (settings.check() != YieldSettings::Refusal::None ||
        mask.check() != YieldMask::Refusal::None) {
        return result;
    }
    const auto reference = mask_reference_db(nominal, mask);
    if (!reference) return result;
    const int trials = settings.trial_count();
    const LevelReader reader(nominal);
    // The sweep's points, and the mask's: the passband ones and the stop frequency last.
    std::vector<double> checked = frequencies;
    std::vector<bool> in_pass;
    for (double f : frequencies) in_pass.push_back(f >= mask.pass_low_hz && f <= mask.pass_high_hz);
    checked.push_back(mask.stop_hz);
    std::vector<std::vector<double>> levels(static_cast<std::size_t>(trials));
    result.margins_db.assign(static_cast<std::size_t>(trials), NAN);

    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> failed{false};
    // Takes trials until none are left; the calling thread (`reports`) also says how far the
    // run has come, at most every 50 ms.
    const auto work = [&](bool reports) {
        circuit::Netlist trial_netlist = reader.driven.netlist;
        auto system = circuit::AcSystem::of(trial_netlist);
        if (!system) {
            failed = true;
            return;
        }
        auto last = std::chrono::steady_clock::now();
        for (int i; (i = next++) < trials;) {
            if (cancel && *cancel) return;
            std::mt19937_64 rng(trial_seed(*settings.seed, i));
            draw_parts(reader.driven.netlist, trial_netlist, settings, rng);
            std::vector<double>& l = levels[static_cast<std::size_t>(i)];
            double margin = INFINITY;
            if (!system->update(trial_netlist)) {
                margin = -INFINITY;
            } else {
                const double floor = *reference - mask.pass_loss_db;
                for (std::size_t k = 0; k < checked.size(); ++k) {
                    l.push_back(yield_level_db(*system, reader, checked[k]));
                    if (k + 1 == checked.size()) {
                        margin = std::min(margin, (*reference - l[k]) - mask.stop_db);
                    } else if (in_pass[k]) {
                        margin = std::min(margin, l[k] - floor);
                    }
                }
            }
            result.margins_db[static_cast<std::size_t>(i)] =
                std::isnan(margin) ? -INFINITY : margin;
            ++done;
            const auto now = std::chrono::steady_clock::now();
            if (reports && progress && now - last > std::chrono::milliseconds(50)) {
                progress(done, trials);
                last = now;
            }
        }
    };
    const int wanted =
        threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    for (int t = 1; t < wanted; ++t) {
        if (auto th = try_start_thread(
                starter, [&] { work(false); }, nullptr)) {
            helpers.push_back(std::move(*th));
        }
    }
    work(true);
    for (std::thread& h : helpers) h.join();
    if ((cancel && *cancel) || failed) {
        result.cancelled = cancel && *cancel;
        result.margins_db.clear();
        return result;
    }
    if (progress) progress(trials, trials);
    int passed = 0;
    for (double m : result.margins_db) passed += m >= 0 ? 1 : 0;
    result.yield = static_cast<double>(passed) / trials;
    // The histogram of the finite margins, bins of 0.5 dB (wider when they spread far).
    double low = INFINITY;
    double high = -INFINITY;
    for (double m : result.margins_db) {
        if (!std::isfinite(m)) continue;
        low = std::min(low, m);
        high = std::max(high, m);
    }
    if (std::isfinite(low)) {
        double width = 0.5;
        while ((high - low) / width > 60) width *= 2;
        result.histogram.width = width;
        result.histogram.first_edge = std::floor(low / width) * width;
        result.histogram.counts.assign(
            static_cast<std::size_t>(std::floor((high - result.histogram.first_edge) / width)) + 1,
            0);
        for (double m : result.margins_db) {
            if (!std::isfinite(m)) continue;
            const auto bin =
                static_cast<std::size_t>(std::floor((m - result.histogram.first_edge) / width));
            ++result.histogram.counts[std::min(bin, result.histogram.counts.size() - 1)];
        }
    }
    result.frequencies = frequencies;
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        std::vector<double> at;
        for (const auto& l : levels) {
            if (k < l.size() && std::isfinite(l[k])) at.push_back(l[k]);
        }
        result.median_db.push_back(percentile(at, 0.5));
        result.percentile5_db.push_back(percentile(at, 0.05));
    }
    return result;
}

}  // namespace morvanex::filterresponse
