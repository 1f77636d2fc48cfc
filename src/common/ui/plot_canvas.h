// SPDX-License-Identifier: GPL-3.0-or-later
// Plots are drawn by Qt Charts, a large library that start-up must not load: the drawing
// lives in the plot module (src/plot/), opened the first time a window shows a plot
// (see common/ui/module_loader.h). The program talks to it through this interface only.
#pragma once

#include <QString>
#include <functional>

#include "common/plot.h"

class QWidget;

namespace morvanex {

class PlotCanvas {
  public:
    virtual ~PlotCanvas() = default;
    // The chart's widget; it owns this canvas (deleting the widget deletes the canvas).
    virtual QWidget* widget() = 0;
    virtual void show_plot(const Plot& plot) = 0;
    // Called with the plot's coordinates as the pointer moves over the plot area.
    virtual void set_hover_handler(std::function<void(PlotPoint)> handler) = 0;
};

extern "C" {
// Makes a canvas whose widget is a child of `parent`.
using CreatePlotCanvasFunction = PlotCanvas* (*)(QWidget* parent);
}
inline constexpr char kCreatePlotCanvasSymbol[] = "morvanex_create_plot_canvas";
inline constexpr char kPlotModuleFile[] = "morvanex-plot.so";

// A canvas from the plot module in `directory`, or nothing and the reason in `error`.
PlotCanvas* create_plot_canvas(QWidget* parent, const QString& directory, QString* error);

}  // namespace morvanex
