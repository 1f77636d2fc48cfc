// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the file of an export button in the windows of our own: made whole in memory, then
// written by the one file writer (common/ui/save_file.h), and a message saying why when it
// could not be written.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace morvanex {

// The title of the messages about exports.
inline const QString kExportTitle = QStringLiteral(" Export");

// Writes `text` to `path`; false after a message told why nothing was written.
bool write_export(const QString& path, const std::string& text);
// The image of `widget` as a PNG or SVG file, likewise.
bool write_png_export(QWidget* widget, const QString& path);
bool write_svg_export(QWidget* widget, const QString& path);

}  // namespace morvanex
