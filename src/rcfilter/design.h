// SPDX-License-Identifier: GPL-3.0-or-later
// The passive RC filters of one cutoff frequency and one key capacitor: a one-section lowpass
// (and its mirror, the one-section highpass), and two- and three-section lowpass ladders whose
// impedance rises tenfold from section to section. Every section of the two-section ladder has
// 0.604 times the single section's time constant, every section of the three-section ladder
// 0.458 times: with the loading of each section by the next one, both ladders are then 3 dB
// down at the cutoff frequency, as the single section is.
#pragma once

#include <string>
#include <vector>

namespace morvanex::rcfilter {

// A value as printed: its number in the unit chosen for it, and the unit text (with its
// leading blank) printed right behind it.
struct Value {
    double value = 0;
    std::string unit;
};

// Ohms below 1000 stay in ohms ("Ω"); from 1000 up they are printed in kilohms ("KΩ").
Value resistor_in_unit(double ohms);
// A capacitance whose whole number of nanofarads (halves to the even neighbour) is above 999
// is printed in microfarads ("uF"), otherwise in nanofarads ("nF"). The whole number is taken
// in double precision, so any key capacitor chooses its unit the same way.
Value capacitor_in_unit(double nanofarads);

// A figure of the notes as a whole number ("###"). A value below one half has no whole-number
// digits and would leave the note without a figure: it is printed with one decimal instead.
std::string whole_figure(double value);

// The note printed under the cutoff frequency: the first resistor as a whole number in its
// unit.
std::string source_impedance_note(const Value& R0);

// All component values of the four filters, named as they are printed on the sheet.
struct Design {
    double f_cut = 0;              // Hz
    double C_base = 0;             // nF
    double R_base = 0;             // ohms
    Value R0, R1, R2;              // R_base, 10 R_base, 100 R_base
    Value C0, C1, C2, C3, C4, C5;  // 1, 0.604, 0.0604, 0.458, 0.0458, 0.00458 times C_base
    std::string message;           // the source-impedance note
};

// The design for a cutoff frequency in Hz and a key capacitor in nF, with `pi` as the value
// of pi (the first fill and the later redraws of the window use different copies of it).
// The frequency must not be 0.
Design design(double f_cut, double C_base, double pi);

// One value as the sheet prints it beside its part, in the sheet's order: which filter and
// part it belongs to, the value in its unit and its text (number by the part's pattern, then
// the unit text).
struct PrintedPart {
    const char* filter;  // "6dB/Oct", "12dB/Oct", "18dB/Oct", "highpass"
    const char* part;    // "R1", "C1" ... counted from the filter's input
    Value value;
    std::string text;
};
std::vector<PrintedPart> printed_parts(const Design& design);

// The cutoff as the notes print it after "Cutoff Freq =" ("1000 Hz").
std::string cutoff_text(const Design& design);

// The base resistance in ohms: 10^9 / (C_base * f_cut * pi * 2), in that order.
double base_resistance(double f_cut, double C_base, double pi);

}  // namespace morvanex::rcfilter
