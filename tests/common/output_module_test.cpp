// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and SVG writing through the output module, which the program opens the first time
// they are used (and which the test finds in the build tree as the program does).
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "common/sheet.h"
#include "common/ui/message_service.h"
#include "common/ui/module_loader.h"
#include "common/ui/output_module.h"
#include "common/ui/print_service.h"
#include "common/ui/sheet_renderer.h"
#include "common/ui/window_services.h"

using namespace morvanex;

namespace {

// A file that cannot be opened gives an empty array, so the checks on its contents fail instead of
// crashing.
QByteArray file_contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first.
class OutputModuleTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    // The pointer owns nothing: the service itself passes to WindowServices in initTestCase and
    // stays readable through this pointer.
    RecordingMessageService* messages_ = nullptr;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        auto messages = std::make_unique<RecordingMessageService>();
        messages_ = messages.get();
        WindowServices::get().set_messages(std::move(messages));
    }

    void theModuleIsFoundBesideTheProgram() {
        QString error;
        // On failure the error text is filled in and shown by QVERIFY2.
        const auto module = load_output_module(module_directory(), &error);
        QVERIFY2(module, qPrintable(error));
        QVERIFY(module->print_image && module->write_svg);
    }

    void svgHasTheSheetsPixelSizeAndItsDrawing() {
        // 1500 sheet units over 100 pixels is 15 units per pixel.
        Sheet sheet(1500, 750);  // 100 x 50 pixels at 96 dpi
        // Drawing coordinates 0 to 100 by 0 to 50 are mapped onto the whole sheet.
        sheet.scale(0, 0, 100, 50);
        sheet.line(10, 10, 90, 40, {255, 0, 0});
        const QString path = dir_.filePath(QStringLiteral("sheet.svg"));
        // The background is white, so the only red in the file comes from the line.
        QVERIFY(save_sheet_svg(sheet, {255, 255, 255}, path));
        const QByteArray svg = file_contents(path);
        QVERIFY2(svg.contains("viewBox=\"0 0 100 50\""), svg.constData());
        QVERIFY2(svg.contains("#ff0000"), "the red line is missing");

        // Writing into a directory that does not exist must report failure.
        QVERIFY(!save_sheet_svg(sheet, {255, 255, 255}, dir_.filePath("no/such/dir/sheet.svg")));
    }

    void withoutAPrinterTheDialogPrintsTheWindowToPdf() {
        // With a real printer the dialog would not default to a PDF file, and paper would come
        // out.
        if (!QPrinterInfo::defaultPrinter().isNull()) {
            QSKIP("a default printer is configured: this would print on paper");
        }
        // The print dialog offers the PDF file in the home folder.
        const QByteArray home = qgetenv("HOME");
        // HOME is moved to the temporary directory so the PDF lands there; the old value is
        // restored after printing.
        qputenv("HOME", QFile::encodeName(dir_.path()));
        QWidget window;
        // The object name becomes the PDF file name, Form2.pdf, checked below.
        window.setObjectName(QStringLiteral("Form2"));
        window.setWindowTitle(QStringLiteral("RC Table"));
        window.resize(200, 100);
        window.show();

        QString dialog_title;
        // While print_window waits on the modal print dialog, the timer looks for it every 10 ms,
        // records its title and accepts it.
        QTimer accept_dialog;
        connect(&accept_dialog, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog_title = dialog->windowTitle();
                dialog->accept();
            }
        });
        accept_dialog.start(10);
        QtPrintService().print_window(&window);
        accept_dialog.stop();
        qputenv("HOME", home);

        // The dialog title is "Print " followed by the window title.
        QCOMPARE(dialog_title, QStringLiteral("Print RC Table"));
        QVERIFY(file_contents(dir_.filePath(QStringLiteral("Form2.pdf"))).startsWith("%PDF"));
        // take() empties the recorded messages; printing to PDF must have shown none.
        QVERIFY(messages_->take().empty());
    }

    void aMissingModuleIsReportedWhenPrinting() {
        // An empty directory holds no output module, so printing cannot load it.
        QTemporaryDir empty;
        QWidget window;
        window.setObjectName(QStringLiteral("Form2"));
        QtPrintService(empty.path()).print_window(&window);
        const auto shown = messages_->take();
        // Exactly one message is expected: the printing failure, with its " Print" title.
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].title, QStringLiteral(" Print"));
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("Printing is not available: ")),
                 qPrintable(shown[0].text));
    }
};

QTEST_MAIN(OutputModuleTest)
#include "output_module_test.moc"
