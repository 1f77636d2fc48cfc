// Writing the file of an export button in the AF PSN windows of our own: the whole file or
// nothing, and a message saying why when it could not be written.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace morvanex {

// The title of the messages about exports.
inline const QString kExportTitle = QStringLiteral(" Export");

// Writes `text` to `path`; false after a message told why nothing was written.
bool write_export(const QString& path, const std::string& text);
// The image of `widget` as a PNG or SVG file, likewise.
bool write_png_export(QWidget* widget, const QString& path);
bool write_svg_export(QWidget* widget, const QString& path);

struct ExportButtonSpec {
    QString name;       // the control's name, e.g. "ExportCsv"
    QString caption;    // also the save dialog's title
    QString suggested;  // the file name the dialog proposes
    QString filter;     // as QFileDialog takes it
};
// A button that asks where to save (the window services' save dialog) and writes there with
// `write`; a file written is named in `status`, a cancelled dialog does nothing.
QPushButton* export_button(QWidget* parent, const ExportButtonSpec& spec, QLabel* status,
                           std::function<bool(const QString&)> write);

}  // namespace morvanex
