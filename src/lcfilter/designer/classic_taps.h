// SPDX-License-Identifier: GPL-3.0-or-later
// The LC window's bandpass with an impedance change splits each end capacitor into a divider
// by the high-Q formula (tap ratio sqrt(z_change / z_circuit)), which holds only while the
// tap's own Q is high: with 50 Ω taps on the 500 Ω start design the ripple grows from 0.1 dB
// to over 1 dB and the centre loses 0.7 dB. Here the same ladder's end capacitors are split
// exactly (end_match.h), and both are measured with the engine for the figures.
#pragma once

#include <optional>

#include "common/circuit/filter_circuit.h"

namespace morvanex::lcfilter::designer {

// The bandpass ladder with its end capacitors (C1 and Cn from the ports to ground) split into
// C1T (from the resonator to the tap) and C1B (from the tap to ground), and likewise at the
// output, so that a termination of tap_ohms at the tap loads the resonator exactly as the
// ladder's own termination did at the centre; the end coil is retuned so that the end
// resonator keeps its susceptance slope there too (its loaded Q). An end that is no shunt
// capacitor beside a coil stays whole, and keeps its termination.
circuit::FilterCircuit with_exact_taps(const circuit::FilterCircuit& ladder, double tap_ohms,
                                       double centre_hz);

// What the engine says of a bandpass circuit between its terminations: the most loss less the
// least across the passband, and the loss at the centre (below the available power).
struct BandFigures {
    double ripple_db = 0;
    double centre_loss_db = 0;
};
std::optional<BandFigures> band_figures(const circuit::FilterCircuit& c, double centre_hz,
                                        double bandwidth_hz);

}  // namespace morvanex::lcfilter::designer
