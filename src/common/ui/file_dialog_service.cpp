// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/file_dialog_service.h"

#include <QFileDialog>

namespace morvanex {

QString QtFileDialogService::save_path(QWidget* parent, const QString& title,
                                       const QString& suggested, const QString& filter) {
    // Blocks in Qt's modal save dialog. An empty string means the user cancelled.
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

QString QtFileDialogService::open_path(QWidget* parent, const QString& title,
                                       const QString& filter) {
    // No starting directory is given, so the dialog opens where Qt chooses by default.
    return QFileDialog::getOpenFileName(parent, title, {}, filter);
}

// Opening draws from the same queue as saving. A test therefore queues paths in the order the
// dialogs will appear, whichever kind they are.
QString ScriptedFileDialogService::open_path(QWidget* parent, const QString& title,
                                             const QString& filter) {
    return save_path(parent, title, {}, filter);
}

QString ScriptedFileDialogService::save_path(QWidget*, const QString&, const QString&,
                                             const QString&) {
    // An empty queue answers as a cancelled dialog.
    if (answers_.empty()) return {};
    QString path = answers_.front();
    answers_.pop_front();
    return path;
}

}  // namespace morvanex
