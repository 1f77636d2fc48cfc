// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's grid, axis lines and tick marks, drawn by its view under the chart's items instead
// of by Qt Charts.
//
// Qt Charts makes each of those lines a scene item; every redraw then asks each one for its
// shape through the path stroker and paints it antialiased through the scene, which took half
// the time of drawing the filter response window's plots. Drawn as plain one-pixel lines in
// the view's background, the same lines cost a fraction of a millisecond.
#pragma once

#include <QPen>
#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QPainter;

namespace morvanex::plot {

struct ChartGrid {
    std::vector<double> x_major;
    std::vector<double> x_minor;
    std::vector<double> y_major;
    std::vector<double> y_minor;
    QPen major_pen;
    QPen minor_pen;
    QPen axis_pen;  // the axis lines along the left and bottom edges and their tick marks
};

// The grid the axes would draw, in their values, with the theme's colours; the axes' own lines
// are turned off (their labels and titles stay). Call once the axes are on the chart (the theme has
// given them pens).
ChartGrid take_over_grid(QAbstractAxis* x_axis, QAbstractAxis* y_axis);

// Draws `grid` across the chart's plot area, with the axis lines and their ticks; `painter` is in
// scene coordinates, as in QGraphicsView::drawBackground, and `anchor` is a series on both axes.
void paint_grid(QPainter& painter, QChart& chart, QAbstractSeries* anchor, const ChartGrid& grid);

}  // namespace morvanex::plot
