// SPDX-License-Identifier: GPL-3.0-or-later
// What the built ladder does, from the circuit engine: its centre, its -3, -6 and -60 dB
// bandwidths, the shape factor 60/6, the ripple, the insertion loss at the best point of the
// passband, and how far below it the far-off floor lies that the holder capacitance leaves
// below the passband (ten 3 dB widths down, where the crystals are capacitors).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/circuit/filter_circuit.h"

namespace morvanex::xtal {

struct LadderFigures {
    double centre_hz = 0;  // midway between the -3 dB points
    double bw3_hz = 0;
    double bw6_hz = 0;
    std::optional<double> bw60_hz;  // none where the floor below stays above -60 dB
    // Between the passband's edges, for a family with a ripple (none for the others, whose
    // loss rises smoothly to their edge).
    std::optional<double> ripple_db;
    double insertion_loss_db = 0;  // at the passband's best point
    double floor_below_db = 0;     // attenuation below the peak, ten 3 dB widths down
    std::optional<double> shape_factor() const;
};

// For a ladder around `near_hz` about `width_hz` wide (3 dB), its ripple read between
// `passband` edges when given; none where the engine has no answer.
std::optional<LadderFigures> ladder_figures(
    const circuit::FilterCircuit& c, double near_hz, double width_hz,
    std::optional<std::pair<double, double>> passband = std::nullopt);

// The figures as the window and the command line print them, one (caption, text) a line.
std::vector<std::pair<std::string, std::string>> figure_lines(const LadderFigures& f);

}  // namespace morvanex::xtal
