// SPDX-License-Identifier: GPL-3.0-or-later
// The oscillator method with a switched series capacitor: the oscillator runs at the
// crystal's series resonance fs with the crystal alone, and higher, at f2, with a known
// capacitor Cs in series, where the crystal's reactance cancels that of Cs. Across Cp the
// motional arm then sees Cs + Cp in series, so that exactly
//     Cm = (Cs + Cp) ((f2 / fs)^2 - 1),   Lm = 1 / ((2 pi fs)^2 Cm),
// with no approximation (the usual Cm = 2 Cs (f2 - fs) / fs leaves Cp out and reads a
// 4 pF crystal with a 30 pF Cs about 12 % low). Rm is the resistor that, put in the
// crystal's place, gives the oscillator's or the test set's same level.
#pragma once

#include <optional>
#include <string>

#include "xtal/crystal.h"

namespace morvanex::xtal {

struct Readings {
    double f_alone = 0;         // Hz, the crystal alone
    double f_with_cs = 0;       // Hz, with Cs in series
    double series_c = 0;        // Cs, F
    double meter_cp = 0;        // Cp from a capacitance meter, F (0 when not measured)
    double substitution_r = 0;  // ohms (0 when not measured: lossless)
};

enum class MeasureRefusal { None, FAlone, FWithCs, SeriesC, MeterCp, SubstitutionR };

struct Measured {
    MeasureRefusal refusal = MeasureRefusal::None;
    Crystal crystal;  // when not refused
};

// Refused when a frequency is not positive, f2 is not above fs, Cs is not positive, or Cp or
// the resistor is negative or not finite.
Measured measure(const Readings& r);

// The frequency the oscillator shows with Cs in series, for a known crystal: the inverse of
// measure(), for tests and for the panel's preview.
double frequency_with_series_c(const Crystal& c, double series_c);

}  // namespace morvanex::xtal
