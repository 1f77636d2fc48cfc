// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/scaling.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::lcfilter {

namespace {

// The cutoff (or passband width) in kHz as an angular frequency in units of 1e6 rad/s; the
// constants of the formulas below absorb the unit changes.
double angular(double f_band) {
    // The kHz figure is turned into rad/s and divided by 1e6, so 800 kHz gives 2·PAI·0.8 ≈ 5.0265.
    return 2 * PAI * f_band / 1000;
}

// Only positions 1 and n count as ends; for the bandpass they get the end patterns, and their
// capacitors are the ones split into dividers.
bool is_end(int k, int poles) {
    return k == 1 || k == poles;
}

}  // namespace

Quantity choose_capacitor_unit(double pF) {
    // For example, 22000 pF prints as 22 nF, while 9999 pF stays in pF.
    if (pF >= 10000) return {pF / 1000, " nF"};
    return {pF, " pF"};
}

Quantity choose_inductor_unit(double uH) {
    Quantity q{uH, " uH"};
    // The mH step comes first and leaves at least 1, so the nH step below only ever applies to
    // values under 1 uH (0.47 uH becomes 470 nH).
    if (q.number >= 1000) q = {q.number / 1000, " mH"};
    if (q.number < 1) q = {q.number * 1000, " nH"};
    return q;
}

Quantity choose_bandpass_capacitor_unit(double nF, bool nine_pole_middle) {
    // For example, 1.2 nF becomes 1200 pF; the 9-pole middle capacitor keeps 5 nF where any other
    // position would print 5000 pF.
    const bool to_pF = nine_pole_middle ? nF <= 1.5 : nF < 10;
    if (to_pF) return {nF * 1000, " pF"};
    return {nF, " nF"};
}

Quantity choose_bandpass_inductor_unit(double uH) {
    if (uH <= 1) return {uH * 1000, " nH"};
    return {uH, " uH"};
}

Value make_value(Quantity q, std::string_view pattern) {
    // The number is kept unrounded beside its text, so later steps such as the dividers compute
    // from it and not from the printed figure.
    return {q.number, format(q.number, pattern), std::string(q.unit)};
}

std::vector<Value> lowpass_values(const Prototype& p, double f_band, double z_circuit) {
    const double W = angular(f_band);
    const double R = z_circuit;
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(p.poles));
    for (int k = 1; k <= p.poles; ++k) {
        const double gk = p.g(k);
        // C = g/(R·ω) in farads is 1e6·g/(R·W) in pF and L = R·g/ω is R·g/W in uH; at 500 Ω, 800
        // kHz and g = 1 that gives 397.9 pF and 99.47 uH.
        const Quantity q = k % 2 == 1 ? choose_capacitor_unit(1e6 * gk / (R * W))
                                      : choose_inductor_unit(R * gk / W);
        values.push_back(make_value(q, patterns::lowpass_part));
    }
    return values;
}

std::vector<Value> highpass_values(const Prototype& p, double f_band, double z_circuit) {
    const double W = angular(f_band);
    const double R = z_circuit;
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(p.poles));
    for (int k = 1; k <= p.poles; ++k) {
        const double gk = p.g(k);
        const Quantity q = k % 2 == 1 ? choose_capacitor_unit(1e6 / (R * W * gk))
                                      : choose_inductor_unit(R / (W * gk));
        values.push_back(make_value(q, patterns::highpass_part));
    }
    return values;
}

BandpassValues bandpass_values(const Prototype& p, double f_band, double f_center, double z_circuit,
                               double z_change) {
    const double W = angular(f_band);
    // With the true ω0² being w0²·1e6 and C in nF, L = 1/(ω0²·C) comes out as 1e9/(w0²·C) in uH,
    // and the same holds for the series capacitor.
    const double w0 = 2 * PAI * f_center;  // kHz as entered: the 1e9 below absorbs the rest
    const double W0_squared = w0 * w0;
    const double R = z_circuit;
    const int n = p.poles;

    BandpassValues out;
    out.resonators.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const double gk = p.g(k);
        const bool nine_pole_middle = n == 9 && k == 5;
        double C = 0;  // nF
        double L = 0;  // uH
        if (k % 2 == 1) {
            C = 1000 * gk / (R * W);
            L = 1e9 / (W0_squared * C);
        } else {
            L = R * gk / W;
            C = 1e9 / (W0_squared * L);
        }
        const Quantity c = choose_bandpass_capacitor_unit(C, nine_pole_middle);
        const Quantity l = choose_bandpass_inductor_unit(L);
        if (k % 2 == 0) {
            out.resonators.push_back({make_value(c, patterns::series_capacitor),
                                      make_value(l, patterns::series_inductor)});
        } else if (is_end(k, n)) {
            out.resonators.push_back(
                {make_value(c, patterns::end_capacitor), make_value(l, patterns::end_inductor)});
        } else {
            out.resonators.push_back({make_value(c, patterns::inner_capacitor),
                                      make_value(l, patterns::inner_inductor)});
        }
    }
    // The dividers are built from the end Values already in their display unit, so both halves
    // print in that same unit.
    if (z_change != 0) {
        out.input_divider = capacitive_divider(out.resonators.front().capacitor, R, z_change);
        out.output_divider = capacitive_divider(out.resonators.back().capacitor, R, z_change);
    }
    return out;
}

Divider capacitive_divider(const Value& end_capacitor, double z_circuit, double z_change) {
    // This needs z_change below z_circuit so that k exceeds 1. With upper = k·Cp/(k−1) and lower =
    // k·Cp, the two in series give back Cp; for 500 Ω to 125 Ω, k = 2 and a 100 pF end capacitor
    // becomes 200 pF over 200 pF.
    const double k = std::sqrt(z_circuit / z_change);
    const double Cp = end_capacitor.number;
    const std::string_view unit = end_capacitor.unit;
    return {make_value({k * Cp / (k - 1), unit}, patterns::end_capacitor),
            make_value({k * Cp, unit}, patterns::end_capacitor)};
}

std::string impedance_text(double ohms) {
    return format(ohms, patterns::impedance) + " Ω";
}

std::string frequency_text(double kHz, std::string_view pattern) {
    return format(kHz, pattern) + " KHz";
}

}  // namespace morvanex::lcfilter
