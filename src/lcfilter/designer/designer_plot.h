// SPDX-License-Identifier: GPL-3.0-or-later
// The LC designer's response plot as data: S21 and S11 of the designed ladder between its
// terminations, as the circuit engine computes them, over the frequencies that show the
// passband and the stopband of its response type.
#pragma once

#include <vector>

#include "common/circuit/filter_circuit.h"
#include "common/plot.h"
#include "lcfilter/designer/coupled/coupled_design.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::designer {

// The deepest the plot goes: a transmission zero's S21 is drawn on the floor, not at -inf.
inline constexpr double kPlotFloorDb = -120;

// A lowpass or highpass from a tenth to ten times the cutoff on a logarithmic scale; a
// bandpass narrower than a third of its centre five bandwidths either side on a linear one,
// a wider one from a tenth to ten times the centre.
struct Sweep {
    std::vector<double> frequencies;  // Hz, ascending
    bool log = false;
};
Sweep response_sweep(const synthesis::Settings& s);

// "S21" and "S11" in dB; empty series when the engine has no solution.
Plot insertion_loss_plot(const synthesis::Settings& s, const circuit::FilterCircuit& ladder);

// A coupled-resonator filter's S21 and S11 with its parts' losses, three -3 dB widths either
// side of the centre; with losses, also the S21 of the same filter designed for lossless
// parts (the family's shape).
Plot coupled_plot(const CoupledSettings& s, const CoupledDesign& d);

}  // namespace morvanex::lcfilter::designer
