// SPDX-License-Identifier: GPL-3.0-or-later
// A plot as data: what a chart shows, described without any drawing library, so the curves,
// ranges and markings of a response window are built and tested in the core, and the window
// hands the description to whatever draws it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/sheet.h"

namespace morvanex {

struct PlotPoint {
    double x = 0;
    double y = 0;
};

enum class PlotStyle {
    Line,
    Dashed,
    // A histogram: each point is a bar's left edge and its height; bars are `bar_width` wide.
    Bars,
};

struct PlotSeries {
    std::string name;
    Rgb colour;
    PlotStyle style = PlotStyle::Line;
    std::vector<PlotPoint> points;
    double bar_width = 0;
};

struct PlotRange {
    double low = 0;
    double high = 1;
};

// A vertical line across the plot, e.g. a target.
struct PlotMarker {
    std::string name;
    double x = 0;
    Rgb colour;
};

struct Plot {
    std::string title;
    std::string x_title;
    std::string y_title;
    bool log_x = false;
    PlotRange x_range;
    PlotRange y_range;
    // Labelled ticks along each axis (0: the drawing library chooses); a linear axis whose
    // range is a whole number of 1-2-5 steps reads well with one tick per step.
    int x_ticks = 0;
    int y_ticks = 0;
    // A span of x shaded behind the curves (the band of interest).
    std::optional<PlotRange> band;
    std::vector<PlotMarker> markers;
    std::vector<PlotSeries> series;
};

}  // namespace morvanex
