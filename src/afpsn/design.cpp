// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/design.h"

#include <cmath>
#include "afpsn/settings.h"

#include "common/numbers.h"

namespace morvanex::afpsn {

namespace {

// Base ratio k0 and the multipliers m1..m4 that give the starting k1..k4 of each class.
struct RatioTable {
    double seido;
    double k0;
    double m[4];
};

constexpr RatioTable kRatioTables[] = {
    {60, 1.89, {1.00428, 1.0273, 1.107, 2}},
    {70, 1.76, {1.0035, 1.027, 1.112, 2}},
    {80, 1.62, {1.0045, 1.0346, 1.1396, 1.8}},
};

const RatioTable* find_table(double seido) {
    for (const auto& t : kRatioTables) {
        if (t.seido == seido) return &t;
    }
    return nullptr;
}

// Every valid setting balances within a few hundred iterations per pass. The cap turns a pass
// that oscillates without ever leaving -5..5 into a failed design (reported like the ratio
// guard) instead of a hung window.
constexpr int kMaxIterationsPerPass = 100000;

struct Pass {
    int ratio;    // index into k_ratio
    int power_a;  // F_A = c / k0^(s - power_a) [/ 1.075 on the first pass]
    int power_b;  // F_B = c / k0^(s - power_b)
    bool increase_when_negative;
    double fine_step;
    double end_below;
};

constexpr Pass kPasses[4] = {
    {4, 1, 2, true, 0.0001, 0.00005},
    {3, 2, 3, false, 0.0001, 0.00005},
    {2, 3, 4, true, 0.0001, 0.00005},
    {1, 5, 4, false, 0.00005, 0.00002},
};

// std::pow and repeated multiplication give bit-identical designs over every valid setting
// (checked over the full 60/70/80 x 6..10 x 100..1000 Hz sweep), so the library call stays.
double whole_power(double base, int n) {
    return std::pow(base, n);
}

// Sections to work on: the pieces may be called on settings that never passed
// settings_valid() (the window redraws on activation without checking), and a stage outside
// 6..10 must then touch nothing rather than index past the ten-section arrays.
int sections(const Design& d) {
    return is_designable_stage_count(d.stage) ? d.stages() : 0;
}

}  // namespace

bool Design::settings_valid() const {
    return sections(*this) != 0 && find_table(seido) != nullptr && f_cent > 0;
}

void Design::make_chain() {
    const int s = sections(*this);
    if (s == 0) return;
    const double c = f_cent;
    const double k0 = k_ratio[0];
    const auto upward_ratio = [&](int j) {
        if (j == 2 * s - 3) return k_ratio[1];
        if (j == 2 * s - 2) return k_ratio[2];
        if (j == 2 * s - 1) return k_ratio[3];
        if (j == 2 * s) return k_ratio[4];
        return k0;
    };
    const auto downward_ratio = [&](int j) {
        if (j >= 1 && j <= 4) return k_ratio[5 - j];
        return k0;
    };

    f_chain[s + 1] = c * std::sqrt(k0);
    for (int j = s + 2; j <= 2 * s; ++j) f_chain[j] = f_chain[j - 1] * upward_ratio(j);
    f_chain[s] = c / std::sqrt(k0);
    for (int j = s - 1; j >= 1; --j) f_chain[j] = f_chain[j + 1] / downward_ratio(j);

    for (int i = 0; i < s; ++i) {
        f_up[i] = f_chain[2 * i + 2];
        f_low[i] = f_chain[2 * i + 1];
    }
}

double Design::phase_difference(double f) const {
    const int s = sections(*this);
    double low = 0;
    for (int i = 0; i < s; ++i) low = low + 2 * std::atan(f / f_low[i]);
    double up = 0;
    for (int i = 0; i < s; ++i) up = up + 2 * std::atan(f / f_up[i]);
    return low - up;
}

double Design::phase_difference_degrees(double f) const {
    return 180 * phase_difference(f) / PAI;
}

double Design::centre_suppression() const {
    const double eps = std::abs(phase_difference(f_cent) - PAI / 2);
    const double q = (2 * std::sin(eps / 2)) / (2 * std::cos(eps / 2));
    return 20 * morvanex::log10(q);
}

DesignResult Design::tune_ratios() {
    if (!settings_valid()) return DesignResult::BadSettings;

    const RatioTable& table = *find_table(seido);
    k_ratio[0] = table.k0;
    for (int n = 1; n <= 4; ++n) k_ratio[n] = table.k0 * table.m[n - 1];
    iterations = {};

    const int s = stages();
    const double c = f_cent;
    const double k0 = k_ratio[0];
    const auto error = [&](double f) { return phase_difference(f) - PAI / 2; };

    for (int p = 0; p < 4; ++p) {
        const Pass& pass = kPasses[p];
        double f_a = c / whole_power(k0, s - pass.power_a);
        if (p == 0) f_a = f_a / 1.075;
        const double f_b = c / whole_power(k0, s - pass.power_b);
        double& ratio = k_ratio[pass.ratio];

        for (;;) {
            if (iterations[p] == kMaxIterationsPerPass) return DesignResult::RatioGuard;
            ++iterations[p];
            make_chain();
            const double sum = error(f_a) + error(f_b);
            const double step = std::abs(sum) >= 0.01 ? 0.005 : pass.fine_step;
            // A sum of exactly zero moves the ratio the way a positive sum does.
            const bool increase = (sum < 0) == pass.increase_when_negative;
            // The step is applied even on the iteration that meets the end test, so each
            // tuned ratio enters the later passes one step past its balancing value.
            ratio = increase ? ratio + step : ratio - step;
            if (ratio > 5 || ratio < -5) return DesignResult::RatioGuard;
            if (std::abs(sum) < pass.end_below) break;
        }
    }
    // The chain is deliberately not rebuilt after the final step: the poles stay those built
    // in the last balancing iteration, which are the ones the window draws and tabulates.
    return DesignResult::Ok;
}

void Design::set_default_resistors() {
    const int s = sections(*this);
    for (int i = 0; i < s; ++i) {
        R_up[i] = 10;
        R_low[i] = 10;
    }
}

void Design::calc_C() {
    const int s = sections(*this);
    for (int i = 0; i < s; ++i) {
        C_up[i] = 1000000 / (2 * PAI * f_up[i] * R_up[i]);
        C_low[i] = 1000000 / (2 * PAI * f_low[i] * R_low[i]);
    }
}

DesignResult Design::run() {
    const DesignResult result = tune_ratios();
    if (result != DesignResult::Ok) return result;
    set_default_resistors();
    calc_C();
    return DesignResult::Ok;
}

}  // namespace morvanex::afpsn
