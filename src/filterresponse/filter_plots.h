// SPDX-License-Identifier: GPL-3.0-or-later
// The plots of a designed filter as data (common/plot.h): which apply to which kind of
// filter, and each variant shown (ideal, parts, with losses) as a series of its own.
#pragma once

#include <string>
#include <vector>

#include "common/plot.h"
#include "filterresponse/filter_curves.h"
#include "filterresponse/filter_handover.h"
#include "filterresponse/yield_run.h"

namespace morvanex::filterresponse {

// One set of circuits as the engine answered for it.
struct VariantCurves {
    std::string name;  // "Ideal", "Parts", "With losses"
    Curves curves;
    std::vector<StepCurve> steps;
};

struct NamedPlot {
    std::string name;  // "InsertionLoss", "ReturnLoss", "Gain", "Phase", "GroupDelay", "Step"
    Plot plot;
};

// The unit a design's frequencies are plotted in: Hz, kHz or MHz by its design frequency.
struct FrequencyUnit {
    double hz = 1;  // one unit in Hz
    std::string name = "Hz";
};
FrequencyUnit frequency_unit(const DesignedFilter& design);

// Every plot name a window may show, in the order it shows them.
const std::vector<std::string>& all_plot_names();

// The plots that apply to the design, in the order of all_plot_names().
std::vector<NamedPlot> filter_plots(const DesignedFilter& design,
                                    const std::vector<VariantCurves>& variants);
// The same with frequencies in Hz and time in seconds, as the engine gives them.
std::vector<NamedPlot> plots_in_hz(const DesignedFilter& design,
                                   const std::vector<VariantCurves>& variants);

// The trials' median and 5 % curves on the level plot (InsertionLoss or Gain), named after
// `circuit` when it is not empty ("Median: 12dB/Oct"); a splitter's median, 5 % and 95 %
// curves on its phase difference plot.
void add_yield_curves(std::vector<NamedPlot>& plots, const YieldResult& result,
                      const DesignedFilter& design, const std::string& circuit = {});
// The trials' tightest margins against the mask, the mask's edge (0) marked.
Plot yield_histogram_plot(const YieldResult& result);

// The name a curve of `circuit` of `variant` carries: the variant's alone for a design of one
// circuit, "Ideal: 12dB/Oct" for one of several.
std::string series_name(const DesignedFilter& design, const std::string& variant,
                        const std::string& circuit);

}  // namespace morvanex::filterresponse
