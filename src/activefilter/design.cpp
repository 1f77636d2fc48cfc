// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/design.h"

#include "common/numbers.h"

namespace morvanex::activefilter {

namespace {

// Used for most component values; the cutoff, the gain and the dB figure each pass their own
// pattern.
constexpr const char* kValuePattern = "###.###";
// The order-2 gain lowpass prints its resistors to four decimals.
constexpr const char* kFineValuePattern = "####.####";

// The unrounded value goes to the netlist and the response; the formatted text plus unit goes to
// the sheet.
Printed printed(double value, const char* pattern, const char* unit) {
    return {value, format(value, pattern) + unit};
}

Printed capacitor(double nf) {
    return printed(nf, kValuePattern, "n");
}

Printed resistor(double kohm, const char* unit = "K", const char* pattern = kValuePattern) {
    return printed(kohm, pattern, unit);
}

// Stage k is 1-based here. Its f and q come from the settings' tables through stage_index(order,
// k), and stages beyond stage_count keep their defaults.
FilterDesign start(DesignType type, const Settings& settings) {
    FilterDesign d;
    d.type = type;
    d.order = settings.pole_count;
    d.stage_count = stage_count(d.order);
    d.method_text = settings.method_text;
    d.cutoff = printed(settings.cutoff_hz, "####", "Hz");
    for (int k = 1; k <= d.stage_count; ++k) {
        StageDesign& s = d.stages[k - 1];
        s.f = settings.stage_f[stage_index(d.order, k)];
        s.q = settings.stage_q[stage_index(d.order, k)];
        s.first_order = first_order_section(d.order, k);
    }
    return d;
}

}  // namespace

FilterDesign design_lp_unity(const Settings& settings) {
    FilterDesign d = start(DesignType::LowpassUnity, settings);
    const double C = settings.key_cap_nf;
    const double f_c = settings.cutoff_hz;
    for (int k = 0; k < d.stage_count; ++k) {
        StageDesign& s = d.stages[k];
        // C_m is the geometric mean of C1 and C2; with Q = 0.5 (first order) it is C itself.
        const double C_m = C / (s.q * 2);
        // Continuing with f_c = 1000 Hz and f = 1: 1000000 / (7.07 · 1 · 1000 · 2π) ≈ 22.5 kOhm.
        s.series = resistor(1000000 / (C_m * s.f * f_c * PAI * 2));
        if (!s.first_order) s.feedback = capacitor(C);
        s.to_ground = capacitor(C_m / (s.q * 2));
    }
    return d;
}

FilterDesign design_lp_gain(const Settings& settings) {
    FilterDesign d = start(DesignType::LowpassGain, settings);
    const double C = settings.key_cap_nf;
    const double f_c = settings.cutoff_hz;
    // Order 2 alone prints its resistors with kFineValuePattern; every other order uses
    // kValuePattern.
    const char* pattern = d.order == 2 ? kFineValuePattern : kValuePattern;
    double gain_total = 1;
    for (int k = 0; k < d.stage_count; ++k) {
        StageDesign& s = d.stages[k];
        s.series = resistor(1000000 / (C * s.f * f_c * PAI * 2), "K", pattern);
        s.to_ground = capacitor(C);
        if (s.first_order) continue;
        s.feedback = capacitor(C);
        s.r_g_text = "10K";
        // With Q = 0.707, R_f = 10 · (2 − 1.414) = 5.86 kOhm and the stage gain is 1.586, which
        // equals 3 − 1/Q.
        s.r_f = resistor(10 * (2 - 1 / s.q), "K", pattern);
        s.gain = 1 + s.r_f.value / 10;
        // First-order sections skip this step, so their gain of 1 leaves the product unchanged.
        gain_total *= s.gain;
    }
    d.gain_total = printed(gain_total, "###.##", "");
    // For a gain_total of 1.586 this gives 20 · 0.200 ≈ 4.0 dB.
    d.gain_db = printed(20 * morvanex::log10(gain_total), "##.#", "dB");
    return d;
}

FilterDesign design_hp_unity(const Settings& settings) {
    FilterDesign d = start(DesignType::HighpassUnity, settings);
    const double C = settings.key_cap_nf;
    const double f_c = settings.cutoff_hz;
    // Two sheets print a lower-case unit: R_gnd of order 2 and the first-order R of order 5.
    const char* r_gnd_unit = d.order == 2 ? "k" : "K";
    const char* first_order_unit = d.order == 5 ? "k" : "K";
    for (int k = 0; k < d.stage_count; ++k) {
        StageDesign& s = d.stages[k];
        // The stage's natural frequency is f_c / f.
        const double base = (s.f * 1000000) / (C * f_c * PAI * 2);
        s.series = capacitor(C);
        if (s.first_order) {
            // Dividing by 0.5 · 2 = 1 leaves R = base, the same as Q = 0.5 in the second-order
            // formula.
            s.to_ground = resistor(base / (0.5 * 2), first_order_unit);
            continue;
        }
        s.feedback = resistor(base / (s.q * 2));
        s.to_ground = resistor((s.q * 2) * base, r_gnd_unit);
    }
    return d;
}

FilterDesign design_filter(DesignType type, const Settings& settings) {
    switch (type) {
        case DesignType::LowpassUnity:
            return design_lp_unity(settings);
        case DesignType::LowpassGain:
            return design_lp_gain(settings);
        case DesignType::HighpassUnity:
            return design_hp_unity(settings);
    }
    // Reached only for a DesignType value outside the three cases; it designs the A=1 lowpass.
    return design_lp_unity(settings);
}

}  // namespace morvanex::activefilter
