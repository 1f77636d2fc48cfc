// Series resonance of an inductor and a capacitor, 2 pi f = 1 / sqrt(L C), in the units of
// the boxes: MHz, nH and pF (the constant 1e9 makes them fit).
#pragma once

namespace morvanex::handycalc {

double capacitance_pf(double f_mhz, double l_nh);
double inductance_nh(double f_mhz, double c_pf);
// The figure printed after "Z=" (followed by "KΩ"): the square root of the inductance in nH
// over the capacitance in pF.
double lc_figure(double l_nh, double c_pf);

// Whether a frequency and an inductance give a capacitance and a "Z=" figure that can be
// shown: positive and finite, with nothing lost to underflow or overflow.
bool resonance_printable(double f_mhz, double l_nh);

}  // namespace morvanex::handycalc
