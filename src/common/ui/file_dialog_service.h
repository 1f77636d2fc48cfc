// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user chooses a file to save to, or one to read. Tests and the scenario driver answer
// the dialog themselves, so that nothing waits on a modal dialog.
#pragma once

#include <QString>
#include <deque>

class QWidget;

namespace morvanex {

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The path chosen, or empty when the user cancelled. `filter` as QFileDialog takes it
    // ("CSV files (*.csv)").
    virtual QString save_path(QWidget* parent, const QString& title, const QString& suggested,
                              const QString& filter) = 0;
    // An existing file to read (a measured batch); empty when cancelled.
    virtual QString open_path(QWidget* parent, const QString& title, const QString& filter) = 0;
};

class QtFileDialogService : public FileDialogService {
  public:
    QString save_path(QWidget* parent, const QString& title, const QString& suggested,
                      const QString& filter) override;
    QString open_path(QWidget* parent, const QString& title, const QString& filter) override;
};

// Answers each dialog with the next queued path; with none queued, as if cancelled.
class ScriptedFileDialogService : public FileDialogService {
  public:
    QString save_path(QWidget* parent, const QString& title, const QString& suggested,
                      const QString& filter) override;
    QString open_path(QWidget* parent, const QString& title, const QString& filter) override;
    void queue(const QString& path) { answers_.push_back(path); }

  private:
    std::deque<QString> answers_;
};

}  // namespace morvanex
