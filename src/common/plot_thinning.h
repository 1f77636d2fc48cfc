// SPDX-License-Identifier: GPL-3.0-or-later
// Fewer points for drawing a curve: a chart strokes every segment of a series to find what the
// pointer is over, so a 401-point curve costs its drawing library four times a 100-point one.
// Points that lie on the straight line between their neighbours, within a small part of the
// axes' spans, add nothing a person can see and are left out. Only the drawing thins; the
// plot's data (dumps, files, read-outs) keep every point.
#pragma once

#include <vector>

#include "common/plot.h"

namespace morvanex {

// How far a dropped point may lie from the thinned curve, as a part of each axis's span (of
// its decades on a log axis): 1/2000 is a quarter of a pixel on a 500-pixel plot.
inline constexpr double kThinningTolerance = 1.0 / 2000;

// The points of `points` to draw on axes of `plot`'s ranges and scales. The first and the last
// points stay, and so does every point that is not a finite number together with its
// neighbours, so that a gap in a curve stays a gap.
std::vector<PlotPoint> thinned_for_drawing(const std::vector<PlotPoint>& points, const Plot& plot,
                                           double tolerance = kThinningTolerance);

}  // namespace morvanex
