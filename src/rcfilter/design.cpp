// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter/design.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::rcfilter {

// The threshold is tested on the exact ohms, with no rounding first: 999.7 Ω stays in ohms, while
// 1000 Ω becomes 1 KΩ.
Value resistor_in_unit(double ohms) {
    if (ohms >= 1000) return {ohms / 1000, " KΩ"};
    return {ohms, " Ω"};
}

// Example: 999.5 nF rounds to 1000 and is printed as 0.9995 uF, while 998.5 nF rounds to 998 and
// stays 998.5 nF.
Value capacitor_in_unit(double nanofarads) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (std::nearbyint(nanofarads) > 999) return {nanofarads / 1000, " uF"};
    return {nanofarads, " nF"};
}

std::string whole_figure(double value) {
    std::string figure = format(value, "###");
    if (figure.empty()) figure = format(value, "###.0");
    return figure;
}

// The figure comes from R0's already scaled number, so it reads in R0's unit: at 1591.55 Ω it is
// formed from 1.59155 and followed by " KΩ".
std::string source_impedance_note(const Value& R0) {
    return "Make sure Zs << " + whole_figure(R0.value) + R0.unit;
}

// R = 1 / (2 pi f C) with C in nanofarads, hence the 10^9. Example: 1000 Hz and 100 nF give 10^9 /
// 628318.5..., about 1591.55 Ω.
double base_resistance(double f_cut, double C_base, double pi) {
    return 1e9 / (C_base * f_cut * pi * 2);
}

Design design(double f_cut, double C_base, double pi) {
    Design d;
    d.f_cut = f_cut;
    d.C_base = C_base;
    d.R_base = base_resistance(f_cut, C_base, pi);
    d.C0 = capacitor_in_unit(C_base);
    // Each tenfold resistor step pairs with a tenfold smaller capacitor, so every section of a
    // ladder keeps one time constant: 10 R_base times 0.0604 C_base equals R_base times 0.604
    // C_base.
    d.C1 = capacitor_in_unit(0.604 * C_base);
    d.C2 = capacitor_in_unit(0.0604 * C_base);
    d.C3 = capacitor_in_unit(0.458 * C_base);
    d.C4 = capacitor_in_unit(0.0458 * C_base);
    d.C5 = capacitor_in_unit(0.00458 * C_base);
    d.R0 = resistor_in_unit(d.R_base);
    d.R1 = resistor_in_unit(d.R_base * 10);
    d.R2 = resistor_in_unit(d.R_base * 100);
    d.message = source_impedance_note(d.R0);
    return d;
}

namespace {

PrintedPart part(const char* filter, const char* name, const Value& v, const char* pattern) {
    return {filter, name, v, format(v.value, pattern) + v.unit};
}

}  // namespace

// print_values places these entries by position, so their order and their count of 14 must match
// its kPlaces table.
std::vector<PrintedPart> printed_parts(const Design& d) {
    // The smallest capacitors of the ladders get more decimals.
    return {
        part("6dB/Oct", "R1", d.R0, "###.0"),  part("6dB/Oct", "C1", d.C0, "###.0"),
        part("12dB/Oct", "R1", d.R0, "###.0"), part("12dB/Oct", "C1", d.C1, "###.0"),
        part("12dB/Oct", "R2", d.R1, "###.0"), part("12dB/Oct", "C2", d.C2, "###.00"),
        part("18dB/Oct", "R1", d.R0, "###.0"), part("18dB/Oct", "C1", d.C3, "###.0"),
        part("18dB/Oct", "R2", d.R1, "###.0"), part("18dB/Oct", "C2", d.C4, "###.00"),
        part("18dB/Oct", "R3", d.R2, "###.0"), part("18dB/Oct", "C3", d.C5, "###.000"),
        part("highpass", "C1", d.C0, "###.0"), part("highpass", "R1", d.R0, "###.0"),
    };
}

std::string cutoff_text(const Design& design) {
    return whole_figure(design.f_cut) + " Hz";
}

}  // namespace morvanex::rcfilter
