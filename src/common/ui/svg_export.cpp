#include "common/ui/svg_export.h"

#include <QPainter>
#include <QWidget>

#include "common/ui/module_loader.h"
#include "common/ui/output_module.h"

namespace morvanex {

bool write_widget_svg(QWidget* widget, QIODevice& device, QString* error) {
    const std::optional<OutputModule> module = load_output_module(module_directory(), error);
    if (!module) return false;
    const auto paint = [](QPainter* painter, void* context) {
        static_cast<QWidget*>(context)->render(painter);
    };
    return module->write_svg(&device, widget->size(), paint, widget);
}

}  // namespace morvanex
