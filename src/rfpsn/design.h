// SPDX-License-Identifier: GPL-3.0-or-later
// The two 90-degree splitting networks of the RF PSN worksheet, for one radio frequency.
//
// RC network: a transistor phase splitter drives two R-C branches between its collector and
// its emitter; each output is the junction of a branch's resistor and capacitor, and lags the
// collector by twice atan(wRC) at the full amplitude. Branch 1 has wRC = tan(22.5 degrees) and
// branch 2 wRC = tan(67.5 degrees), which puts the outputs 90 degrees apart.
//
// High-frequency network: two tightly coupled windings (one centre-tapped coil) with a
// capacitor from the tap to ground, fed through and terminated in the system impedance Z.
// With L the inductance of the two windings in series, L = Z / (pi f) and C = 1 / (pi f Z)
// split the input into two equal outputs 90 degrees apart at f.
//
// Units as the boxes take them: kHz, ohms, pF and uH.
#pragma once

namespace morvanex::rfpsn {

struct RcNetwork {
    double f_rfpsn = 455;  // kHz
    double R0 = 1000;      // branch 1 resistor (R1 on the worksheet), ohms
    double R1 = 1000;      // branch 2 resistor (R2), ohms
    double C0 = 0;         // branch 1 capacitor (C1), pF
    double C1 = 0;         // branch 2 capacitor (C2), pF
};

// Both capacitors from the resistors and the frequency.
void calc_c_from_r(RcNetwork& net);
// Both resistors from the capacitors and the frequency.
void calc_r_from_c(RcNetwork& net);
// Every value is a finite positive number (a result of extreme entries may not be).
bool is_computable(const RcNetwork& net);

struct HfNetwork {
    double f_hf = 3550;  // kHz
    double l_hf = 0;     // the two windings in series, uH
    double z_hf = 500;   // system impedance, ohms
};

// The inductance for the network's frequency and impedance, uH.
double hf_inductance(const HfNetwork& net);
// The capacitor at the tap, pF.
double hf_capacitance(const HfNetwork& net);
// The impedance the network's frequency and inductance make, ohms.
double hf_impedance(const HfNetwork& net);
// The inductance, the impedance and the capacitor are finite positive numbers.
bool is_computable(const HfNetwork& net);

}  // namespace morvanex::rfpsn
