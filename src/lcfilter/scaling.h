// SPDX-License-Identifier: GPL-3.0-or-later
// Frequency and impedance scaling of a prototype into real parts: a lowpass pi ladder, a
// highpass T ladder or a bandpass of alternating parallel and series resonators, each value
// brought into a readable unit and printed by its role's pattern. For the bandpass the end
// capacitors can also be split into a capacitive divider that steps the impedance down.
//
// Frequencies are in kHz and impedances in ohms, as typed into the window. Every formula
// uses PAI and keeps the order of its operations, so the printed figures are reproducible.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lcfilter/prototypes.h"

namespace morvanex::lcfilter {

// The patterns of the printed figures.
namespace patterns {
constexpr std::string_view lowpass_part = "###.00";
constexpr std::string_view lowpass_frequency = "###.0";
constexpr std::string_view highpass_part = "##.0";
constexpr std::string_view highpass_frequency = "###";
constexpr std::string_view impedance = "##";
// Bandpass: the end resonators (positions 1 and n) and their divider capacitors ...
constexpr std::string_view end_capacitor = "###.0";
constexpr std::string_view end_inductor = "###.00";
// ... the series resonators ...
constexpr std::string_view series_inductor = "###.0";
constexpr std::string_view series_capacitor = "##.00";
// ... and the parallel resonators between the ends.
constexpr std::string_view inner_capacitor = "##.0";
constexpr std::string_view inner_inductor = "##.00";
constexpr std::string_view bandpass_frequency = "###";
}  // namespace patterns

// A number in its chosen unit; the unit text starts with a blank (" pF", " uH").
struct Quantity {
    double number = 0;
    std::string_view unit;
};

// Lowpass and highpass parts. A capacitor (computed in pF) moves to nF from 10000 pF on and
// has no larger unit. An inductor (computed in uH) moves to mH from 1000 uH on, and then, if
// the result is below 1, to nH.
Quantity choose_capacitor_unit(double pF);
Quantity choose_inductor_unit(double uH);
// Bandpass parts. A capacitor (computed in nF) moves to pF below 10 nF; the middle capacitor
// of a 9-pole bandpass only at 1.5 nF or less, so that it keeps its nF where its neighbours
// would print thousands of pF. An inductor (computed in uH) moves to nH at 1 uH or less,
// so exactly 1 uH prints as 1000 nH; there is no mH.
Quantity choose_bandpass_capacitor_unit(double nF, bool nine_pole_middle);
Quantity choose_bandpass_inductor_unit(double uH);

// A printed part value: the number in its unit, its text by the role's pattern, and the unit
// text. The sheet prints number_text and unit together or, where space is short, apart.
struct Value {
    double number = 0;
    std::string number_text;
    std::string unit;
    std::string text() const { return number_text + unit; }
};

Value make_value(Quantity q, std::string_view pattern);

// Values of positions 1 ... n, element k - 1 for position k. Lowpass: shunt capacitors at odd
// positions, series inductors at even ones. Highpass: series capacitors at odd positions,
// shunt inductors at even ones. f_band is the cutoff; both must be non-zero.
std::vector<Value> lowpass_values(const Prototype& p, double f_band, double z_circuit);
std::vector<Value> highpass_values(const Prototype& p, double f_band, double z_circuit);

// One resonator of a bandpass: parallel (to ground) at odd positions, series at even ones.
struct Resonator {
    Value capacitor;
    Value inductor;
};

// An end capacitor split in two: `upper` from the resonator node to the tap, `lower` from
// the tap to ground. In series they make the end capacitor; the node sees z_circuit when the
// tap sees z_change. Both keep the end capacitor's unit.
struct Divider {
    Value upper;
    Value lower;
};

struct BandpassValues {
    std::vector<Resonator> resonators;  // element k - 1 for position k
    // Present when the ends are split (z_change not 0); each end from its own capacitor.
    std::optional<Divider> input_divider;
    std::optional<Divider> output_divider;
};

// f_band is the passband width, f_center the centre, both in kHz and non-zero. z_change is
// the impedance at the taps, 0 for none; when not 0 it must be below z_circuit.
BandpassValues bandpass_values(const Prototype& p, double f_band, double f_center, double z_circuit,
                               double z_change);

// An end capacitor split for an impedance step of z_circuit / z_change (> 1).
Divider capacitive_divider(const Value& end_capacitor, double z_circuit, double z_change);

// Impedance texts ("500 Ω") and frequency texts ("7000.0 KHz", "3600 KHz").
std::string impedance_text(double ohms);
std::string frequency_text(double kHz, std::string_view pattern);

}  // namespace morvanex::lcfilter
