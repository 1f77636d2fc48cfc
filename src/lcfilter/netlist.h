// SPDX-License-Identifier: GPL-3.0-or-later
// The LC ladders as circuits, built from the values the scaling computes (not their printed,
// rounded texts), in farads and henries. Parts are named by position: C1, L2, C3 ... for the
// lowpass and highpass; the bandpass resonator at position k has Ck and Lk, and a split end
// capacitor becomes CkT (from the resonator to the tap) and CkB (from the tap to ground).
#pragma once

#include "common/circuit/filter_circuit.h"
#include "lcfilter/prototypes.h"
#include "lcfilter/settings.h"

namespace morvanex::lcfilter {

// A pi ladder (shunt capacitors at odd positions) between two z_circuit terminations.
circuit::FilterCircuit lowpass_circuit(const Prototype& p, double f_band, double z_circuit);
// A T ladder (series capacitors at odd positions) between two z_circuit terminations.
circuit::FilterCircuit highpass_circuit(const Prototype& p, double f_band, double z_circuit);
// Parallel resonators to ground at odd positions, series resonators at even ones, between two
// z_circuit terminations; with a z_change (not 0) the end capacitors are split into dividers
// whose taps are the ports, terminated in z_change as the design means it.
circuit::FilterCircuit bandpass_circuit(const Prototype& p, double f_band, double f_center,
                                        double z_circuit, double z_change);

// The filter the window draws for settings that pass check().
circuit::FilterCircuit filter_circuit(const Settings& s);

}  // namespace morvanex::lcfilter
