// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/export_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QWidget>

#include "common/ui/message_service.h"
#include "common/ui/save_file.h"
#include "common/ui/svg_export.h"

namespace morvanex {

namespace export_file_detail {

// Shows the reason in a message box titled kExportTitle and returns false, so a caller can return
// its result directly.
bool refuse(const QString& path, const QString& why) {
    message_box(QStringLiteral("Could not write %1: %2.").arg(path, why), kExportTitle);
    return false;
}

bool export_bytes(const QString& path, const QByteArray& contents) {
    const SaveOutcome outcome = save_file(path, contents);
    // The || short-circuits, so refuse runs only when nothing was saved. save_reason turns the
    // failed outcome into the message's reason.
    return outcome.saved || refuse(path, save_reason(outcome));
}

}  // namespace export_file_detail

bool write_export(const QString& path, const std::string& text) {
    return export_file_detail::export_bytes(path, QByteArray::fromStdString(text));
}

bool write_png_export(QWidget* widget, const QString& path) {
    // Grabs the widget as it is painted now, then encodes the PNG into memory. The file is written
    // only after encoding has succeeded.
    const QImage image = widget->grab().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A null image, a failed encode and empty output all end in the same message.
    if (image.isNull() || !image.save(&buffer, "PNG") || png.isEmpty()) {
        return export_file_detail::refuse(path, QStringLiteral("the image could not be made"));
    }
    return export_file_detail::export_bytes(path, png);
}

bool write_svg_export(QWidget* widget, const QString& path) {
    QString why;
    const std::optional<QByteArray> svg = widget_svg(widget, &why);
    // widget_svg fills why when it returns nothing, and that text goes straight into the message.
    if (!svg) return export_file_detail::refuse(path, why);
    return export_file_detail::export_bytes(path, *svg);
}

}  // namespace morvanex
