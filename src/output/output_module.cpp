// SPDX-License-Identifier: GPL-3.0-or-later
// The module opened on demand for printing and SVG writing (see common/ui/output_module.h):
// the only code of the program that needs Qt's print support and SVG libraries.
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>
#include <QWidget>
#include <type_traits>

#include "common/ui/output_module.h"

namespace {

using morvanex::PrintOutcome;

PrintOutcome paint_on_page(QPrinter& printer, const QImage& image) {
    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::PrinterFailed;
    // The image keeps its size on paper as on a 96-dpi screen, shrunk only to fit the page.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double dpi_scale = printer.resolution() / 96.0;
    QSizeF size(image.width() * dpi_scale, image.height() * dpi_scale);
    if (size.width() > page.width() || size.height() > page.height()) {
        size.scale(page.size(), Qt::KeepAspectRatio);
    }
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
}

PrintOutcome print_image(QWidget* window, const QImage& image) {
    const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
    if (!default_printer.isNull()) {
        QPrinter printer(default_printer, QPrinter::HighResolution);
        return paint_on_page(printer, image);
    }
    // No printer configured: the dialog lets the user choose one or print to a PDF file, so
    // pressing PRINT never silently does nothing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(window->objectName() + QStringLiteral(".pdf"));
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(QStringLiteral("Print ") + window->windowTitle().trimmed());
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    return paint_on_page(printer, image);
}

}  // namespace

extern "C" Q_DECL_EXPORT int morvanex_print_image(QWidget* window, const QImage* image) {
    return static_cast<int>(print_image(window, *image));
}

extern "C" Q_DECL_EXPORT bool morvanex_write_svg(QIODevice* device, QSize size,
                                                 void (*paint)(QPainter* painter, void* context),
                                                 void* context) {
    QSvgGenerator svg;
    svg.setOutputDevice(device);
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paint(&painter, context);
    return painter.end();
}

// The host looks the entry points up by these names and calls them through these types.
static_assert(std::is_same_v<decltype(&morvanex_print_image), morvanex::PrintImageFunction>);
static_assert(std::is_same_v<decltype(&morvanex_write_svg), morvanex::WriteSvgFunction>);
