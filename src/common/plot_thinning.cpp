// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/plot_thinning.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace morvanex {

namespace {

struct Normalised {
    double x = 0;
    double y = 0;
};

// A zero, negative or non-finite span falls back to 1, so normalising never divides by zero or
// yields NaN everywhere.
double span_or_one(double span) {
    return std::isfinite(span) && span > 0 ? span : 1;
}

// Distance of p from the segment a-b, in normalised units.
double distance_from_segment(Normalised p, Normalised a, Normalised b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length_squared = dx * dx + dy * dy;
    double t = 0;
    // t is where p projects onto the segment, as a part of its length. A segment of zero length
    // keeps t at 0 and measures the distance to a.
    if (length_squared > 0) t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length_squared;
    // Clamping makes a point beyond either end measure to that end, not to the infinite line
    // through a and b.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Douglas-Peucker over [first, last] of a run of finite points, with an explicit stack: a
// curve of many thousand points must not recurse that deep.
void keep_needed(const std::vector<Normalised>& at, std::size_t first, std::size_t last,
                 double tolerance, std::vector<bool>& keep) {
    // Both ends of each span are already kept. The farthest inner point is kept only if it lies
    // beyond the tolerance, and then both halves are examined again. A span with no inner point
    // leaves farthest at -1 and is dropped.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{first, last}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        double farthest = -1;
        std::size_t index = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double d = distance_from_segment(at[i], at[from], at[to]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        if (farthest <= tolerance) continue;
        keep[index] = true;
        spans.push_back({from, index});
        spans.push_back({index, to});
    }
}

}  // namespace

std::vector<PlotPoint> thinned_for_drawing(const std::vector<PlotPoint>& points, const Plot& plot,
                                           double tolerance) {
    const std::size_t n = points.size();
    if (n <= 2) return points;
    // A log x axis is used only when both range ends are positive; otherwise x is normalised
    // linearly.
    const bool log_x = plot.log_x && plot.x_range.low > 0 && plot.x_range.high > 0;
    const double x_low = log_x ? std::log10(plot.x_range.low) : plot.x_range.low;
    const double x_span =
        span_or_one((log_x ? std::log10(plot.x_range.high) : plot.x_range.high) - x_low);
    const double y_span = span_or_one(plot.y_range.high - plot.y_range.low);

    std::vector<Normalised> at(n);
    std::vector<bool> finite(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PlotPoint& p = points[i];
        // A point at or below zero on a log axis becomes NaN, so it is treated as a gap like any
        // other non-finite point.
        const double x = log_x ? (p.x > 0 ? std::log10(p.x) : NAN) : p.x;
        at[i] = {(x - x_low) / x_span, (p.y - plot.y_range.low) / y_span};
        finite[i] = std::isfinite(at[i].x) && std::isfinite(at[i].y);
    }

    std::vector<bool> keep(n, false);
    // Safe to index, since n is at least 3 here.
    keep.front() = keep.back() = true;
    // Keeping both neighbours of a non-finite point makes the drawn curve end exactly at the edge
    // of the gap.
    for (std::size_t i = 0; i < n; ++i) {
        if (finite[i]) continue;
        keep[i] = true;
        if (i > 0) keep[i - 1] = true;
        if (i + 1 < n) keep[i + 1] = true;
    }
    // Thin each run of finite points between kept ends.
    std::size_t start = 0;
    while (start < n) {
        if (!finite[start]) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end + 1 < n && finite[end + 1]) ++end;
        // A run of one or two points has no inner point that could be dropped.
        if (end > start + 1) keep_needed(at, start, end, tolerance, keep);
        start = end + 1;
    }

    std::vector<PlotPoint> kept;
    for (std::size_t i = 0; i < n; ++i) {
        // The caller's own points are copied in their order, not the normalised ones.
        if (keep[i]) kept.push_back(points[i]);
    }
    return kept;
}

}  // namespace morvanex
