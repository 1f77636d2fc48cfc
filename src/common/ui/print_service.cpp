// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/print_service.h"

#include <QWidget>

#include "common/ui/message_service.h"
#include "common/ui/module_loader.h"
#include "common/ui/output_module.h"

namespace morvanex {

// `grab` renders the widget with all its children into a pixmap, which is converted to an image.
QImage window_image(QWidget* window) {
    return window->grab().toImage();
}

QtPrintService::QtPrintService(QString module_directory)
    : module_directory_(std::move(module_directory)) {}

void QtPrintService::print_window(QWidget* window) {
    const QImage image = window_image(window);
    QString error;
    // The output module is asked for on each call. An empty `module_directory_` means the
    // program's own module directory.
    const std::optional<OutputModule> module = load_output_module(
        module_directory_.isEmpty() ? module_directory() : module_directory_, &error);
    if (!module) {
        message_box(QStringLiteral("Printing is not available: ") + error,
                    QStringLiteral(" Print"));
        return;
    }
    // The module's raw result is cast to `PrintOutcome`. Only `PrinterFailed` gets a message; any
    // other outcome ends without one.
    const auto outcome = static_cast<PrintOutcome>(module->print_image(window, &image));
    if (outcome == PrintOutcome::PrinterFailed) {
        message_box(QStringLiteral("The printer could not be started."), QStringLiteral(" Print"));
    }
}

void RecordingPrintService::print_window(QWidget* window) {
    // Nothing is printed: the window's object name and its image are appended for a test or driver
    // to inspect.
    jobs_.push_back({window->objectName(), window_image(window)});
}

std::vector<RecordingPrintService::Job> RecordingPrintService::take() {
    std::vector<Job> out;
    // Swapping hands back every recorded job and leaves the list empty, so each job is returned by
    // exactly one `take` call.
    out.swap(jobs_);
    return out;
}

}  // namespace morvanex
