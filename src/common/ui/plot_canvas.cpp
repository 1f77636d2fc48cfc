// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/plot_canvas.h"

#include "common/ui/module_loader.h"

namespace morvanex {

PlotCanvas* create_plot_canvas(QWidget* parent, const QString& directory, QString* error) {
    // A missing module or symbol leaves the reason in `error` and a null function.
    const auto create = reinterpret_cast<CreatePlotCanvasFunction>(
        resolve_in_module(directory, kPlotModuleFile, kCreatePlotCanvasSymbol, error));
    // The canvas is made only when the function was found. Its widget is a child of `parent`,
    // which owns it through that widget.
    return create ? create(parent) : nullptr;
}

}  // namespace morvanex
