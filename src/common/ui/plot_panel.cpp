// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/plot_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/module_loader.h"
#include "common/ui/plot_canvas.h"

namespace morvanex {

// An empty `module_directory` falls back to the program's module directory. When the canvas cannot
// be made, `create_plot_canvas` returns null and leaves its reason in `error`.
PlotPanel::PlotPanel(QWidget* parent, const QString& name, const QString& module_directory)
    : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QString error;
    canvas_ = create_plot_canvas(
        this, module_directory.isEmpty() ? morvanex::module_directory() : module_directory, &error);
    // Without a canvas the panel shows only a wrapped, centred label giving the reason.
    // `show_plot` still keeps the data, and `canvas_widget` returns null.
    if (!canvas_) {
        auto* unavailable = new QLabel(QStringLiteral("Plots are not available: ") + error, this);
        unavailable->setWordWrap(true);
        unavailable->setAlignment(Qt::AlignCenter);
        layout->addWidget(unavailable);
        return;
    }
    layout->addWidget(canvas_->widget());
    // Re-emits the canvas's pointer position, already in plot coordinates, as this panel's
    // `hovered` signal.
    canvas_->set_hover_handler([this](PlotPoint p) { emit hovered(p.x, p.y); });
}

void PlotPanel::show_plot(Plot plot) {
    // The plot is stored even when there is no canvas, so `plot()` always returns the last data
    // given.
    plot_ = std::move(plot);
    if (canvas_) canvas_->show_plot(plot_);
}

QWidget* PlotPanel::canvas_widget() const {
    return canvas_ ? canvas_->widget() : nullptr;
}

}  // namespace morvanex
