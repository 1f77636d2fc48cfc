// SPDX-License-Identifier: GPL-3.0-or-later
// A plot in a window: keeps the plot's data (what the scenario driver reports) and shows it
// on a canvas of the plot module, or a line saying why plots are not available.
#pragma once

#include <QWidget>

#include "common/plot.h"

class QLabel;

namespace morvanex {

class PlotCanvas;

class PlotPanel : public QWidget {
    Q_OBJECT
  public:
    // The canvas comes from the plot module in `module_directory` (the program's by default).
    PlotPanel(QWidget* parent, const QString& name, const QString& module_directory = {});

    void show_plot(Plot plot);
    const Plot& plot() const { return plot_; }
    // The chart's widget, or null when the plot module could not be opened.
    QWidget* canvas_widget() const;

  signals:
    // The pointer is over the plot area, at these plot coordinates.
    void hovered(double x, double y);

  private:
    Plot plot_;
    PlotCanvas* canvas_ = nullptr;  // owned by its widget, a child of this panel
};

}  // namespace morvanex
