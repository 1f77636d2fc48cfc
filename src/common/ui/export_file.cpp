#include "common/ui/export_file.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QWidget>

#include "afpsn/network/spice_export.h"
#include "common/ui/file_dialog_service.h"
#include "common/ui/message_service.h"
#include "common/ui/named_controls.h"
#include "common/ui/svg_export.h"
#include "common/ui/window_services.h"

namespace morvanex {

namespace {

QString write_failure_text(const QString& path, afpsn::WriteResult result) {
    switch (result) {
        case afpsn::WriteResult::CannotCreate:
            return QStringLiteral("Could not write %1: the folder cannot be written to.").arg(path);
        case afpsn::WriteResult::CannotWrite:
            return QStringLiteral("Could not write %1: writing failed (is the disk full?).")
                .arg(path);
        case afpsn::WriteResult::CannotReplace:
            return QStringLiteral("Could not write %1: the file cannot be replaced.").arg(path);
        case afpsn::WriteResult::Ok:
            break;
    }
    return {};
}

}  // namespace

bool write_export(const QString& path, const std::string& text) {
    const afpsn::WriteResult result = afpsn::write_file_atomically(path.toStdString(), text);
    if (result == afpsn::WriteResult::Ok) return true;
    message_box(write_failure_text(path, result), kExportTitle);
    return false;
}

bool write_png_export(QWidget* widget, const QString& path) {
    // QSaveFile writes beside the destination and renames only when all went well.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        message_box(write_failure_text(path, afpsn::WriteResult::CannotCreate), kExportTitle);
        return false;
    }
    const QImage image = widget->grab().toImage();
    if (!image.save(&file, "PNG") || !file.commit()) {
        message_box(write_failure_text(path, afpsn::WriteResult::CannotWrite), kExportTitle);
        return false;
    }
    return true;
}

bool write_svg_export(QWidget* widget, const QString& path) {
    QString error;
    if (write_widget_svg(widget, path, &error)) return true;
    message_box(QStringLiteral("Could not write %1: %2").arg(path, error), kExportTitle);
    return false;
}

QPushButton* export_button(QWidget* parent, const ExportButtonSpec& spec, QLabel* status,
                           std::function<bool(const QString&)> write) {
    QPushButton* button = named_button(parent, spec.name, spec.caption);
    QObject::connect(button, &QPushButton::clicked, parent, [=] {
        const QString path = WindowServices::get().file_dialogs().save_path(
            parent->window(), spec.caption, spec.suggested, spec.filter);
        if (path.isEmpty()) return;
        if (write(path)) status->setText(QStringLiteral("Saved ") + path);
    });
    return button;
}

}  // namespace morvanex
