// SPDX-License-Identifier: GPL-3.0-or-later
// The figures shown beside the plots, read from the engine: what a builder asks of each kind
// of filter (ripple, the -3 dB edge, the harmonics' attenuation; a bandpass's centre loss and
// band; an active filter's peak; the step's overshoot; a phase splitter's 90 degrees).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "filterresponse/filter_curves.h"
#include "filterresponse/filter_handover.h"

namespace morvanex::filterresponse {

// Each figure has a name of its own (the window's label, the driver's key).
struct FilterFigure {
    std::string key;      // "Ripple", "Edge", "Harmonic2" ...
    std::string caption;  // "Ripple", "-3 dB edge" ...
    std::string text;     // "0.10 dB"
};

// The numbers behind the figures, for tests and for comparing variants.
struct FigureValues {
    std::optional<double> reference_db;  // the passband level the edges are found from
    std::optional<double> ripple_db;     // max - min of the level in the passband
    std::vector<double> edges_hz;        // where the level is 3.0103 dB below the reference
    std::optional<double> harmonic2_db;  // attenuation below the reference
    std::optional<double> harmonic3_db;
    std::optional<double> centre_loss_db;        // a bandpass: -|S21| at the centre
    std::optional<double> peak_db;               // the highest level above the reference
    std::optional<double> phase_difference_deg;  // a phase splitter at its frequency
    std::optional<double> balance_db;
};

// For circuit `index` of `circuits` (whose sweep is `curves`).
FigureValues figure_values(const DesignedFilter& design, const std::vector<NamedCircuit>& circuits,
                           const Curves& curves, std::size_t index);

// The figures that apply to the design; `variants` holds the values of the ideal circuits
// first, then of each other variant shown, with its name ("Parts", "With losses"), and each
// figure's text lists them in that order. The step's overshoot and settling time come from
// `steps` (the ideal circuits').
struct NamedValues {
    std::string name;
    std::vector<FigureValues> per_circuit;
};
std::vector<FilterFigure> filter_figures(const DesignedFilter& design,
                                         const std::vector<NamedValues>& variants,
                                         const std::vector<StepCurve>& steps);

// A bandpass's passband, from its centre and width.
struct PassbandEdges {
    double low = 0;
    double high = 0;
};
PassbandEdges passband_edges(const DesignedFilter& design);

// Texts as the window shows them.
std::string db_text(double db);
std::string frequency_text(double hz);

}  // namespace morvanex::filterresponse
