// SPDX-License-Identifier: GPL-3.0-or-later
// Pole placement of a wide-range AF phase-shift network: two lines of first-order all-pass
// sections whose phase difference stays near 90 degrees over the audio band.
//
// All 2*stage poles lie on one geometric chain centred on f_cent: the middle steps use the
// base ratio k0, the four outermost steps at each end use k1..k4, and a balancing search
// tunes k4, k3, k2, k1 in turn until the phase errors at two test frequencies cancel.
#pragma once

#include <array>
#include <cstdint>

namespace morvanex::afpsn {

constexpr int kMaxStages = 10;
constexpr int kMinStages = 6;

enum class DesignResult {
    Ok,
    // The settings are outside what the method handles (stages not whole or outside 6..10,
    // suppression not 60/70/80, centre not positive); nothing was changed.
    BadSettings,
    // A tuned ratio left -5..5 during balancing, or a pass did not balance within its
    // iteration cap: the design failed and must not be shown.
    RatioGuard,
};

// The design state of one AF PSN window. The arrays keep their values between designs:
// elements from `stage` to 9 are left as an earlier, larger design wrote them.
struct Design {
    // Settings.
    double seido = 0;         // suppression class in dB: 60, 70 or 80
    double stage = 0;         // sections per line, 6..10
    std::int16_t f_cent = 0;  // centre frequency in Hz

    // Working and result arrays.
    std::array<double, 5> k_ratio{};
    std::array<double, 2 * kMaxStages + 1> f_chain{};  // used from index 1
    std::array<double, kMaxStages> f_up{};
    std::array<double, kMaxStages> f_low{};
    std::array<double, kMaxStages> R_up{};  // kOhm
    std::array<double, kMaxStages> R_low{};
    std::array<double, kMaxStages> C_up{};  // nF
    std::array<double, kMaxStages> C_low{};

    // Iterations taken by each of the four balancing passes of the last tune_ratios.
    std::array<int, 4> iterations{};

    // True when the settings can be designed: seido 60/70/80, stage whole in 6..10,
    // f_cent > 0.
    bool settings_valid() const;

    // Fills f_chain[1..2s], f_up[0..s-1] and f_low[0..s-1] from k_ratio, stage and f_cent.
    void make_chain();
    // Sets k_ratio from seido and runs the four balancing passes.
    DesignResult tune_ratios();
    // Phase difference (lower line minus upper line) at f Hz, in radians.
    double phase_difference(double f) const;
    // Phase difference in degrees: 180 * D(f) / PAI.
    double phase_difference_degrees(double f) const;
    // Suppression of the unwanted sideband at the centre frequency, in dB (negative).
    double centre_suppression() const;
    // Resistors are already set; computes C_up and C_low of sections 0..s-1 in nF.
    void calc_C();

    // The whole design in the window's order after the axes are drawn: tune_ratios, then
    // (when the caller has drawn the curve) resistors to 10 kOhm and calc_C. Convenience for
    // callers that draw nothing in between.
    DesignResult run();
    // Sets R_up and R_low of sections 0..s-1 to 10 kOhm.
    void set_default_resistors();

    int stages() const { return static_cast<int>(stage); }
};

}  // namespace morvanex::afpsn
