#include "common/ui/export_file.h"

#include <QIODevice>
#include <QImage>
#include <QWidget>

#include "common/ui/message_service.h"
#include "common/ui/save_file.h"
#include "common/ui/svg_export.h"

namespace morvanex {

namespace {

QString failure_text(SaveFailure failure) {
    switch (failure) {
        case SaveFailure::CannotCreate:
            return QStringLiteral("the folder cannot be written to.");
        case SaveFailure::CannotWrite:
            return QStringLiteral("writing failed (is the disk full?).");
        case SaveFailure::CannotReplace:
            return QStringLiteral("the file cannot be replaced.");
        case SaveFailure::None:
            break;
    }
    return {};
}

bool refuse(const QString& path, const QString& why) {
    message_box(QStringLiteral("Could not write %1: %2").arg(path, why), kExportTitle);
    return false;
}

bool export_file(const QString& path, const std::function<bool(QIODevice& file)>& fill) {
    const SaveFailure failure = save_file(path, fill);
    return failure == SaveFailure::None || refuse(path, failure_text(failure));
}

}  // namespace

bool write_export(const QString& path, const std::string& text) {
    return export_file(path, [&text](QIODevice& file) {
        return file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
    });
}

bool write_png_export(QWidget* widget, const QString& path) {
    const QImage image = widget->grab().toImage();
    return export_file(path, [&image](QIODevice& file) { return image.save(&file, "PNG"); });
}

bool write_svg_export(QWidget* widget, const QString& path) {
    QString module_error;
    const SaveFailure failure = save_file(
        path, [&](QIODevice& file) { return write_widget_svg(widget, file, &module_error); });
    if (failure == SaveFailure::None) return true;
    // Without its module there was nothing to write the drawing with: that is the reason.
    return refuse(path, module_error.isEmpty() ? failure_text(failure) : module_error);
}

}  // namespace morvanex
