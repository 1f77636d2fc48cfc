#include "common/ui/print_service.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "common/ui/message_service.h"

namespace morvanex {

QImage window_image(QWidget* window) {
    return window->grab().toImage();
}

namespace {
void paint_on_page(QPrinter& printer, const QImage& image) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        message_box(QStringLiteral("The printer could not be started."), QStringLiteral(" Print"));
        return;
    }
    // The image keeps its size on paper as on a 96-dpi screen, shrunk only to fit the page.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double dpi_scale = printer.resolution() / 96.0;
    QSizeF size(image.width() * dpi_scale, image.height() * dpi_scale);
    if (size.width() > page.width() || size.height() > page.height()) {
        size.scale(page.size(), Qt::KeepAspectRatio);
    }
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    painter.end();
}
}  // namespace

void QtPrintService::print_window(QWidget* window) {
    const QImage image = window_image(window);
    const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
    if (!default_printer.isNull()) {
        QPrinter printer(default_printer, QPrinter::HighResolution);
        paint_on_page(printer, image);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(window->objectName() + QStringLiteral(".pdf"));
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(QStringLiteral("Print ") + window->windowTitle().trimmed());
    if (dialog.exec() == QDialog::Accepted) paint_on_page(printer, image);
}

void RecordingPrintService::print_window(QWidget* window) {
    jobs_.push_back({window->objectName(), window_image(window)});
}

std::vector<RecordingPrintService::Job> RecordingPrintService::take() {
    std::vector<Job> out;
    out.swap(jobs_);
    return out;
}

}  // namespace morvanex
