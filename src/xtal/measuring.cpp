// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/measuring.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::xtal {

Measured measure(const Readings& r) {
    Measured m;
    // The checks run in the order of the readings, and only the first that fails is reported.
    if (!positive_finite(r.f_alone)) {
        m.refusal = MeasureRefusal::FAlone;
    } else if (!positive_finite(r.f_with_cs) || !(r.f_with_cs > r.f_alone)) {
        m.refusal = MeasureRefusal::FWithCs;
    } else if (!positive_finite(r.series_c)) {
        m.refusal = MeasureRefusal::SeriesC;
    } else if (!(r.meter_cp >= 0) || !std::isfinite(r.meter_cp)) {
        m.refusal = MeasureRefusal::MeterCp;
    } else if (!(r.substitution_r >= 0) || !std::isfinite(r.substitution_r)) {
        m.refusal = MeasureRefusal::SubstitutionR;
    }
    if (m.refusal != MeasureRefusal::None) return m;
    const double ratio = r.f_with_cs / r.f_alone;
    // For example, fs 10 MHz, f2 10.001 MHz, Cs 30 pF and Cp 0 give a ratio of 1.0001 and Cm = 30
    // pF x 0.00020001, about 6.0 fF.
    const double cm = (r.series_c + r.meter_cp) * (ratio * ratio - 1);
    m.crystal.fs = r.f_alone;
    m.crystal.lm = lm_from_cm(r.f_alone, cm);
    m.crystal.cp = r.meter_cp;
    m.crystal.rm = r.substitution_r;
    return m;
}

// Feeding this frequency back into measure() with the same Cs and Cp gives the crystal's Cm again.
double frequency_with_series_c(const Crystal& c, double series_c) {
    // Xm(f2) = 1 / (w2 (Cs + Cp)) with Xm = w Lm - 1 / (w Cm): w2^2 = ws^2 (1 + Cm / (Cs + Cp)).
    return c.fs * std::sqrt(1 + c.cm() / (series_c + c.cp));
}

}  // namespace morvanex::xtal
