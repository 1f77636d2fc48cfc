// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/plot_scale.h"

#include <algorithm>
#include <cmath>

namespace morvanex {

// Takes the power of ten at or below `value` and tries 1, 2, 5 and 10 times it, so 3 gives 5 and
// 10 gives 10. The 1e-12 slack lets a value a hair above a step, from rounding, still get that
// step. `value` must be above zero, or log10 yields no usable decade.
double nice_step(double value) {
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * decade >= value * (1 - 1e-12)) return step * decade;
    }
    return 10 * decade;
}

void set_count_axis(Plot& plot, int highest) {
    // Adds 5% headroom, and uses 1 when nothing was counted. Halving before nice_step keeps the
    // axis to at most two steps: highest 20 gives top 21, step 20, range 0 to 40 and 3 ticks.
    const double top_count = highest > 0 ? highest * 1.05 : 1;
    const double step = nice_step(top_count / 2);
    plot.y_range = {0, std::ceil(top_count / step - 1e-9) * step};
    plot.y_ticks = static_cast<int>(std::lround(plot.y_range.high / step)) + 1;
}

PlotSeries histogram_bars(std::string name, Rgb colour, double first_edge, double width,
                          const std::vector<int>& counts, int& highest) {
    PlotSeries bars{std::move(name), colour, PlotStyle::Bars, {}, width};
    // Reset first, so empty counts leave `highest` at 0.
    highest = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        bars.points.push_back(
            {first_edge + width * static_cast<double>(i), static_cast<double>(counts[i])});
        highest = std::max(highest, counts[i]);
    }
    return bars;
}

}  // namespace morvanex
