// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/response/matched_plots.h"

#include <algorithm>
#include <cmath>

#include "afpsn/response/response_plots.h"

namespace morvanex::afpsn {
namespace matched_plots {

// Pale grey for the independent bars, which are listed first so they sit behind the matched ones.
const Rgb kIndependentColour{205, 205, 205};
const Rgb kMatchedColour{60, 110, 180};

// A histogram over the bins of both (their edges lie on the same grid of bin widths), each bin
// as high as the higher of the two: the axes histogram_plot chooses for it hold both.
trials::Histogram spanning(const trials::Histogram& a, const trials::Histogram& b) {
    // If one histogram has no bins, the other is returned as it is, with its own width.
    if (a.counts.empty()) return b;
    if (b.counts.empty()) return a;
    // The width comes from a alone. b is taken to share it, since both come from the same grid of
    // bin widths.
    const double width = a.width;
    const auto last_edge = [](const trials::Histogram& h) {
        return h.first_edge + h.width * static_cast<double>(h.counts.size());
    };
    trials::Histogram h;
    h.width = width;
    h.first_edge = std::min(a.first_edge, b.first_edge);
    const double last = std::max(last_edge(a), last_edge(b));
    // Bins run from the lower first edge to the higher last edge. For example, a starting at 30
    // with width 2 and 5 bins ends at 40; b starting at 34 with 6 bins ends at 46. That gives
    // lround(16 / 2) = 8 bins, and lround absorbs a quotient like 7.9999.
    h.counts.assign(static_cast<std::size_t>(std::lround((last - h.first_edge) / width)), 0);
    for (const trials::Histogram* part : {&a, &b}) {
        // This is where the part's bins begin in h. For b above, that is lround(4 / 2) = 2, so its
        // six counts fill bins 2 to 7.
        const auto offset = std::lround((part->first_edge - h.first_edge) / width);
        for (std::size_t i = 0; i < part->counts.size(); ++i) {
            int& bin = h.counts[static_cast<std::size_t>(offset) + i];
            // The higher count is kept, not the sum. This histogram only sizes the axes; its bars
            // are never drawn.
            bin = std::max(bin, part->counts[i]);
        }
    }
    return h;
}

// Each bar is one point at its bin's left edge, with the count as its height. The bin width
// travels as the series' bar width.
PlotSeries bars_of(const trials::Histogram& h, const std::string& name, Rgb colour) {
    PlotSeries bars{name, colour, PlotStyle::Bars, {}, h.width};
    for (std::size_t i = 0; i < h.counts.size(); ++i) {
        bars.points.push_back(
            {h.first_edge + h.width * static_cast<double>(i), static_cast<double>(h.counts[i])});
    }
    return bars;
}

}  // namespace matched_plots

// A result with only its histogram filled is enough for histogram_plot to choose axes that hold
// both runs and to mark the target.
Plot matched_histogram_plot(const ToleranceResult& independent, const ToleranceResult& matched,
                            double target_db) {
    ToleranceResult both;
    both.histogram = matched_plots::spanning(independent.histogram, matched.histogram);
    Plot plot = histogram_plot(both, target_db);
    plot.title = "Matched parts over independent ones";
    // This replaces whatever series histogram_plot made with the two real histograms, independent
    // first.
    plot.series = {
        matched_plots::bars_of(independent.histogram, "Independent parts",
                               matched_plots::kIndependentColour),
        matched_plots::bars_of(matched.histogram, "Matched parts", matched_plots::kMatchedColour)};
    return plot;
}

}  // namespace morvanex::afpsn
