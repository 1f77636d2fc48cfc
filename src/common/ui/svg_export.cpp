// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/svg_export.h"

#include <QBuffer>
#include <QPainter>
#include <QWidget>

#include "common/ui/module_loader.h"
#include "common/ui/output_module.h"

namespace morvanex {

std::optional<QByteArray> widget_svg(QWidget* widget, QString* error) {
    const std::optional<OutputModule> module = load_output_module(module_directory(), error);
    if (!module) return std::nullopt;
    const auto paint = [](QPainter* painter, void* context) {
        static_cast<QWidget*>(context)->render(painter);
    };
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    // The painter's end() is the only word on whether the generator finished the document;
    // its closing tag is checked as well, so that a cut drawing is never saved.
    if (!module->write_svg(&buffer, widget->size(), paint, widget) ||
        !svg.trimmed().endsWith("</svg>")) {
        if (error) *error = QStringLiteral("the drawing could not be made");
        return std::nullopt;
    }
    return svg;
}

}  // namespace morvanex
