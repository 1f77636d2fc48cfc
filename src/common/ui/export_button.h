// SPDX-License-Identifier: GPL-3.0-or-later
// An export button of the windows of our own: it asks where to save through the window
// services' save dialog and writes there.
#pragma once

#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace morvanex {

struct ExportButtonSpec {
    QString name;       // the control's name, e.g. "ExportCsv"
    QString caption;    // also the save dialog's title
    QString suggested;  // the file name the dialog proposes
    QString filter;     // as QFileDialog takes it
};

// `write` writes the file (false after a message said why it could not); `written` hears of
// each file written. A cancelled dialog does nothing.
QPushButton* export_button(QWidget* parent, const ExportButtonSpec& spec,
                           std::function<bool(const QString& path)> write,
                           std::function<void(const QString& path)> written);

}  // namespace morvanex
