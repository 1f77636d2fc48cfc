// SPDX-License-Identifier: GPL-3.0-or-later
// Curves thinned for drawing: nothing a person could see is lost, the ends and the gaps stay.
#include "common/plot_thinning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvanex {
namespace {

Plot log_plot(double low, double high, double y_low, double y_high) {
    Plot plot;
    plot.log_x = true;
    plot.x_range = {low, high};
    plot.y_range = {y_low, y_high};
    return plot;
}

// Distance of every dropped point from the drawn polyline, in parts of the axes' spans.
double worst_deviation(const std::vector<PlotPoint>& all, const std::vector<PlotPoint>& kept,
                       const Plot& plot) {
    // nx places x on the log axis as a fraction of its span, and ny does the same on the linear y
    // axis.
    const auto nx = [&](double x) {
        return (std::log10(x) - std::log10(plot.x_range.low)) /
               (std::log10(plot.x_range.high) - std::log10(plot.x_range.low));
    };
    const auto ny = [&](double y) {
        return (y - plot.y_range.low) / (plot.y_range.high - plot.y_range.low);
    };
    double worst = 0;
    std::size_t segment = 0;
    for (const PlotPoint& p : all) {
        while (segment + 1 < kept.size() && kept[segment + 1].x < p.x) ++segment;
        const PlotPoint& a = kept[segment];
        // Past the last kept point, b equals a, len2 is zero, and the distance is to that point.
        const PlotPoint& b = kept[std::min(segment + 1, kept.size() - 1)];
        const double ax = nx(a.x), ay = ny(a.y), bx = nx(b.x), by = ny(b.y);
        const double px = nx(p.x), py = ny(p.y);
        const double dx = bx - ax, dy = by - ay;
        const double len2 = dx * dx + dy * dy;
        // t is the projection of p onto the segment, clamped so the nearest point stays between a
        // and b.
        double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        worst = std::max(worst, std::hypot(px - (ax + t * dx), py - (ay + t * dy)));
    }
    return worst;
}

TEST(PlotThinning, KeepsAFilterCurveWithinTheToleranceWithFarFewerPoints) {
    // A fifth-order Butterworth lowpass's loss over four decades, 401 points.
    const Plot plot = log_plot(100, 1e6, -120, 5);
    std::vector<PlotPoint> curve;
    for (int i = 0; i <= 400; ++i) {
        // The 401 frequencies run from 100 Hz to 1 MHz, evenly spaced in log.
        const double f = 100 * std::pow(10.0, 4.0 * i / 400);
        // The cutoff is at 10 kHz. At 1 MHz, (f / 1e4)^10 is 1e20, giving 200 dB of loss, below
        // the axis floor.
        curve.push_back({f, -10 * std::log10(1 + std::pow(f / 1e4, 10))});
    }
    const std::vector<PlotPoint> kept = thinned_for_drawing(curve, plot);
    // 401 / 4 is 100 in integer division, so at most 99 points may be kept.
    EXPECT_LT(kept.size(), curve.size() / 4);
    EXPECT_EQ(kept.front().x, curve.front().x);
    EXPECT_EQ(kept.back().x, curve.back().x);
    EXPECT_LE(worst_deviation(curve, kept, plot), kThinningTolerance);
}

TEST(PlotThinning, AStraightLineNeedsOnlyItsEndsAndShortCurvesStayWhole) {
    Plot plot;
    plot.x_range = {0, 10};
    plot.y_range = {0, 10};
    std::vector<PlotPoint> line;
    for (int i = 0; i <= 10; ++i) line.push_back({double(i), 2.0 * i});
    // All eleven points are collinear, so only the two ends are needed.
    EXPECT_EQ(thinned_for_drawing(line, plot).size(), 2u);
    const std::vector<PlotPoint> two{{0, 0}, {1, 5}};
    EXPECT_EQ(thinned_for_drawing(two, plot).size(), 2u);
    // An empty curve gives an empty result.
    EXPECT_TRUE(thinned_for_drawing({}, plot).empty());
}

TEST(PlotThinning, AGapInTheCurveStaysWithTheNeighboursAroundIt) {
    Plot plot;
    plot.x_range = {0, 10};
    plot.y_range = {0, 10};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<PlotPoint> curve;
    // The NaN at x = 5 is a gap in the curve.
    for (int i = 0; i <= 10; ++i) curve.push_back({double(i), i == 5 ? nan : 1.0});
    const std::vector<PlotPoint> kept = thinned_for_drawing(curve, plot);
    std::vector<double> xs;
    for (const PlotPoint& p : kept) xs.push_back(p.x);
    // The kept points are the two ends, the gap itself and the points on either side of it, even
    // though y is flat everywhere else.
    EXPECT_EQ(xs, (std::vector<double>{0, 4, 5, 6, 10}));
    // kept[2] is the point at x = 5, still NaN, so the drawing still breaks there.
    EXPECT_TRUE(std::isnan(kept[2].y));
}

}  // namespace
}  // namespace morvanex
