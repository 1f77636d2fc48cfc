// SPDX-License-Identifier: GPL-3.0-or-later
// Impedance measurement from two voltage readings, with and without a known resistor: the
// output impedance of a stage (the resistor loads its output) and its input impedance (the
// resistor sits in series between the signal source and the input).
#pragma once

#include <string>

namespace morvanex::handycalc {

struct Measurement {
    double r_loaded = 1000;  // ohms
    double v_open = 500;     // any voltage unit, the same for both readings
    double v_loaded = 300;
    double z_source = 50;  // the signal source's own output impedance, ohms

    double z_out() const;
    double z_in() const;
};

// The input impedance is shown only when it is a positive, finite figure; a stored set of
// readings that gives none (inconsistent readings, equal voltages) is unrealistic.
bool input_impedance_realistic(double z_in);

enum class MeasureBox { LoadedR, OpenVolt, LoadedVolt, Source };

// Which check an Enter fails, in the order each box makes its checks.
enum class MeasureRefusal {
    None,
    OwnEmpty,         // the box itself is empty (or holds no number)
    LoadedREmpty,     // the resistor's box
    OpenVoltEmpty,    // the open voltage's box
    LoadedVoltEmpty,  // the loaded voltage's box
    NotBelow,         // the loaded voltage, as a whole number, is not below the open one
    Zero,             // a voltage of 0, or a source of 0 ohms
    OutOfRange        // the output impedance would overflow
};

// The texts of the four boxes as they stand when Enter is pressed.
struct MeasureTexts {
    std::string loaded_r;
    std::string open_volt;
    std::string loaded_volt;
    std::string source;
};

struct MeasureEntry {
    MeasureRefusal refusal = MeasureRefusal::None;
    Measurement accepted;  // the stored readings with the box's new value
};

MeasureEntry accept_entry(MeasureBox box, const MeasureTexts& texts, const Measurement& stored);

}  // namespace morvanex::handycalc
