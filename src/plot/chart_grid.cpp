// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/chart_grid.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLogValueAxis>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

namespace morvanex::plot {

namespace {

// Within [low, high], forgiving the rounding of a value computed to land on an end.
bool within(double v, double low, double high) {
    // The slack is a billionth of the span: for a range of 10 to 100000 it is about 1e-4, so a
    // decade computed as 100000.00000001 still counts as inside.
    const double slack = (high - low) * 1e-9;
    return v >= low - slack && v <= high + slack;
}

// Decades for the major lines; 2..9 times each decade for the minor ones, as on log paper.
void log_lines(const QLogValueAxis& axis, std::vector<double>& major, std::vector<double>& minor) {
    const double low = axis.min();
    const double high = axis.max();
    // A non-positive low end or an empty or reversed range has no logarithm to work with, so no
    // lines are added.
    if (!(low > 0) || !(high > low)) return;
    // Flooring and ceiling take in every decade that touches the range. For 10 to 1e5, d runs from
    // 1 to 5: the majors are 10 to 1e5, and the minors are 20 to 90,000, with 2e5 and above
    // dropped by within.
    const int first = static_cast<int>(std::floor(std::log10(low)));
    const int last = static_cast<int>(std::ceil(std::log10(high)));
    for (int d = first; d <= last; ++d) {
        const double decade = std::pow(10.0, d);
        if (within(decade, low, high)) major.push_back(decade);
        if (axis.minorTickCount() <= 0) continue;
        for (int m = 2; m <= 9; ++m) {
            if (within(m * decade, low, high)) minor.push_back(m * decade);
        }
    }
}

std::vector<double> linear_lines(QAbstractAxis* axis) {
    std::vector<double> values;
    // The category axis branch must come first, because it is tried before the plain value axis.
    if (auto* category = qobject_cast<QCategoryAxis*>(axis)) {
        // The labels sit on their end values, and so do the lines.
        for (const QString& label : category->categoriesLabels()) {
            values.push_back(category->endValue(label));
        }
    } else if (const auto* value = qobject_cast<const QValueAxis*>(axis)) {
        const int ticks = value->tickCount();
        // The ticks > 1 guard keeps the divisor nonzero, so a tick count of 0 or 1 gives no lines.
        // From 0 to 10 with five ticks, the lines are at 0, 2.5, 5, 7.5 and 10.
        for (int k = 0; k < ticks && ticks > 1; ++k) {
            values.push_back(value->min() + (value->max() - value->min()) * k / (ticks - 1));
        }
    }
    return values;
}

void lines_of(QAbstractAxis* axis, std::vector<double>& major, std::vector<double>& minor) {
    if (const auto* log = qobject_cast<const QLogValueAxis*>(axis)) {
        log_lines(*log, major, minor);
    } else {
        // Linear axes get no minor lines; only the major vector is replaced.
        major = linear_lines(axis);
    }
    // Qt's own grid and axis lines are hidden here; paint_grid draws them instead.
    axis->setGridLineVisible(false);
    axis->setMinorGridLineVisible(false);
    axis->setLineVisible(false);
}

QPen hairline(QPen pen) {
    // A width of 0 makes a cosmetic pen: one device pixel wide at any scale.
    pen.setWidth(0);
    return pen;
}

}  // namespace

ChartGrid take_over_grid(QAbstractAxis* x_axis, QAbstractAxis* y_axis) {
    ChartGrid grid;
    // The pens of the x axis serve both axes.
    grid.major_pen = hairline(x_axis->gridLinePen());
    grid.minor_pen = hairline(x_axis->minorGridLinePen());
    grid.axis_pen = hairline(x_axis->linePen());
    lines_of(x_axis, grid.x_major, grid.x_minor);
    lines_of(y_axis, grid.y_major, grid.y_minor);
    return grid;
}

void paint_grid(QPainter& painter, QChart& chart, QAbstractSeries* anchor, const ChartGrid& grid) {
    // Without a series there is no mapping from values to positions, so nothing is painted.
    if (!anchor) return;
    const QRectF area = chart.mapRectToScene(chart.plotArea());
    if (area.isEmpty()) return;
    // A value's place along each axis: the other coordinate is any value inside the range.
    const QPointF inside = chart.mapToValue(chart.plotArea().center(), anchor);
    const auto scene_x = [&](double x) {
        return chart.mapToScene(chart.mapToPosition(QPointF(x, inside.y()), anchor)).x();
    };
    const auto scene_y = [&](double y) {
        return chart.mapToScene(chart.mapToPosition(QPointF(inside.x(), y), anchor)).y();
    };
    // Saving here lets restore undo both the antialiasing change and the clip below.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Tick marks stand out of the plot area, as long as Qt's.
    constexpr double kTick = 4;
    painter.setPen(grid.axis_pen);
    // The tick marks are drawn before the clip is set, because they lie outside the plot area.
    for (double x : grid.x_major) {
        const double at = scene_x(x);
        painter.drawLine(QPointF(at, area.bottom()), QPointF(at, area.bottom() + kTick));
    }
    for (double y : grid.y_major) {
        const double at = scene_y(y);
        painter.drawLine(QPointF(area.left() - kTick, at), QPointF(area.left(), at));
    }
    // The clip is grown by a pixel so that lines on the area's edges are not cut off.
    painter.setClipRect(area.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    const auto draw = [&](const QPen& pen, const std::vector<double>& xs,
                          const std::vector<double>& ys) {
        painter.setPen(pen);
        for (double x : xs) {
            const double at = scene_x(x);
            painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
        }
        for (double y : ys) {
            const double at = scene_y(y);
            painter.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
        }
    };
    // Minor lines go first so that major lines, and then the axis lines, paint over them.
    draw(grid.minor_pen, grid.x_minor, grid.y_minor);
    draw(grid.major_pen, grid.x_major, grid.y_major);
    painter.setPen(grid.axis_pen);
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.restore();
}

}  // namespace morvanex::plot
