#include "common/ui/svg_export.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryFile>
#include <QWidget>
#include <cstdio>

#include "common/ui/module_loader.h"
#include "common/ui/output_module.h"

namespace morvanex {

bool write_widget_svg(QWidget* widget, const QString& path, QString* error) {
    const std::optional<OutputModule> module = load_output_module(module_directory(), error);
    if (!module) return false;
    QTemporaryFile partial(QFileInfo(path).absolutePath() + QStringLiteral("/.morvanex-XXXXXX"));
    if (!partial.open()) {
        if (error) *error = QStringLiteral("the folder cannot be written to.");
        return false;
    }
    partial.close();
    const QString partial_path = partial.fileName();
    const auto paint = [](QPainter* painter, void* context) {
        static_cast<QWidget*>(context)->render(painter);
    };
    if (!module->write_svg(&partial_path, widget->size(), paint, widget)) {
        if (error) *error = QStringLiteral("writing failed (is the disk full?).");
        return false;
    }
    // The temporary file is private; a saved image reads like any other file the user saves.
    QFile::setPermissions(partial_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(partial_path).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        if (error) *error = QStringLiteral("the file cannot be replaced.");
        return false;
    }
    partial.setAutoRemove(false);
    return true;
}

}  // namespace morvanex
