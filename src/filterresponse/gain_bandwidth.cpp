// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/gain_bandwidth.h"

#include <cmath>
#include <variant>

#include "common/circuit/two_port.h"
#include "filterresponse/real_losses.h"

namespace morvanex::filterresponse {

namespace {

// The search runs only between these two: an op-amp that already matches the ideal gain at 1 kHz
// is given 1 kHz, and one that still fails at 10 GHz gets no figure.
constexpr double kLowestTriedHz = 1e3;
constexpr double kHighestTriedHz = 1e10;
// Log-spaced gain points over the passband that each trial gain-bandwidth is compared on.
constexpr int kPassbandPoints = 41;
// Bisection steps on ln(gbw): the range starts at ln(1e10 / 1e3) ≈ 16.1 and ends at 16.1 / 2^24 ≈
// 1e-6, so the figure found is within about one part in a million of the lowest that passed.
constexpr int kHalvings = 24;

// Only Highpass gets cutoff to 10 × cutoff; every other shape gets cutoff / 100 to cutoff, e.g. a
// 1 kHz cutoff gives 10 Hz to 1 kHz with point i at 10 · 100^(i/40) Hz, so i = 20 is 100 Hz.
std::vector<double> passband_points(const DesignedFilter& d) {
    const bool highpass = d.shape == FilterShape::Highpass;
    const double low = highpass ? d.cutoff_hz : d.cutoff_hz / 100;
    const double high = highpass ? d.cutoff_hz * 10 : d.cutoff_hz;
    std::vector<double> f;
    for (int i = 0; i < kPassbandPoints; ++i) {
        f.push_back(low * std::pow(high / low, static_cast<double>(i) / (kPassbandPoints - 1)));
    }
    return f;
}

// Gain in dB at each frequency, or none when the engine's sweep gives no solution.
std::optional<std::vector<double>> gains_db(const circuit::FilterCircuit& c,
                                            const std::vector<double>& f) {
    const auto points = circuit::two_port_sweep(c, f);
    if (!points) return std::nullopt;
    std::vector<double> out;
    for (const circuit::TwoPortPoint& p : *points) out.push_back(p.gain.db());
    return out;
}

}  // namespace

std::vector<StageNeed> needed_gain_bandwidths(const DesignedFilter& design) {
    std::vector<StageNeed> needs;
    if (design.circuits.empty()) return needs;
    const circuit::FilterCircuit& ideal = design.circuits.front().circuit;
    const std::vector<double> f = passband_points(design);
    const auto reference = gains_db(ideal, f);
    // An ideal circuit the engine cannot solve yields no needs at all, the same as a circuit with
    // no op-amp.
    if (!reference) return needs;
    for (std::size_t i = 0; i < ideal.netlist.elements.size(); ++i) {
        const auto* op_amp = std::get_if<circuit::IdealOpAmp>(&ideal.netlist.elements[i]);
        if (!op_amp) continue;
        // Each try copies the whole ideal circuit and swaps only element i, so every other op-amp
        // stays ideal; a NaN gain fails the `<=` test and so counts as too far off.
        const auto close_enough = [&](double gbw) {
            circuit::FilterCircuit one = ideal;
            one.netlist.elements[i] =
                circuit::OpAmp{op_amp->plus, op_amp->minus, op_amp->out, kOpAmpDcGain, gbw, {}};
            const auto g = gains_db(one, f);
            if (!g) return false;
            for (std::size_t k = 0; k < f.size(); ++k) {
                if (!(std::abs((*g)[k] - (*reference)[k]) <= kGainBandwidthToleranceDb)) {
                    return false;
                }
            }
            return true;
        };
        StageNeed need{op_amp->name, std::nullopt};
        // Lowest tried first, then highest; when both fail, gbw_hz stays empty.
        if (close_enough(kLowestTriedHz)) {
            need.gbw_hz = kLowestTriedHz;
        } else if (close_enough(kHighestTriedHz)) {
            // On a log scale: `low` fails, `high` will do.
            double low = std::log(kLowestTriedHz);
            double high = std::log(kHighestTriedHz);
            for (int k = 0; k < kHalvings; ++k) {
                const double mid = (low + high) / 2;
                (close_enough(std::exp(mid)) ? high : low) = mid;
            }
            need.gbw_hz = std::exp(high);
        }
        needs.push_back(std::move(need));
    }
    return needs;
}

}  // namespace morvanex::filterresponse
