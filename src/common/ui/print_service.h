// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the image of a window, controls and drawing included.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

class QWidget;

namespace morvanex {

class PrintService {
  public:
    virtual ~PrintService() = default;
    virtual void print_window(QWidget* window) = 0;
};

// On the default printer; where none is configured, the print dialog lets the user choose
// one or print to a PDF file, so pressing PRINT never silently does nothing. The printing
// itself is done by the output module (common/ui/output_module.h), opened on the first print;
// a module that cannot be opened, or a printer that fails, is reported in a message box.
class QtPrintService : public PrintService {
  public:
    // The module from `module_directory`; by default from where the program finds it.
    explicit QtPrintService(QString module_directory = {});
    void print_window(QWidget* window) override;

  private:
    QString module_directory_;
};

// Keeps the images it was asked to print (tests, the scenario driver).
class RecordingPrintService : public PrintService {
  public:
    void print_window(QWidget* window) override;
    struct Job {
        QString window;
        QImage image;
    };
    const std::vector<Job>& jobs() const { return jobs_; }
    std::vector<Job> take();

  private:
    std::vector<Job> jobs_;
};

// The window as it is shown: its client area with every control.
QImage window_image(QWidget* window);

}  // namespace morvanex
