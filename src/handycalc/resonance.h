// SPDX-License-Identifier: GPL-3.0-or-later
// Series resonance of an inductor and a capacitor, 2 pi f = 1 / sqrt(L C), in the units of
// the boxes: MHz, nH and pF (the constant 1e9 makes them fit).
#pragma once

namespace morvanex::handycalc {

double capacitance_pf(double f_mhz, double l_nh);
double inductance_nh(double f_mhz, double c_pf);
// The figure printed after "Z=" (followed by "KΩ"): sqrt(L / C) in kilohms, the reactance
// of either part at the pair's resonance (omega L = 1 / (omega C)).
double characteristic_kohms(double l_nh, double c_pf);

// Whether a frequency and an inductance give a capacitance and a "Z=" figure that can be
// shown: positive and finite, with nothing lost to underflow or overflow.
bool resonance_printable(double f_mhz, double l_nh);

}  // namespace morvanex::handycalc
