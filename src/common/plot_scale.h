// SPDX-License-Identifier: GPL-3.0-or-later
// Scales and bars shared by the plots the core builds: steps of 1, 2 and 5 times a power of
// ten, the count axis of a histogram, and a histogram's bars.
#pragma once

#include <string>
#include <vector>

#include "common/plot.h"

namespace morvanex {

// The smallest of 1, 2 and 5 times a power of ten that is at least `value`.
double nice_step(double value);

// A histogram's count axis from 0 past `highest`: three counts at most, since a histogram sits
// low beside other plots and more labels than that crowd each other out to dots.
void set_count_axis(Plot& plot, int highest);

// Bars of `width` from `first_edge`, one per count; `highest` receives the largest count.
PlotSeries histogram_bars(std::string name, Rgb colour, double first_edge, double width,
                          const std::vector<int>& counts, int& highest);

}  // namespace morvanex
