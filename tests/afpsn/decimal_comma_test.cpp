// SPDX-License-Identifier: GPL-3.0-or-later
// The response and optimum windows under a language whose decimal mark is a comma
// (de_DE.UTF-8, set by the test's environment): every CSV row has as many fields as its
// header, and the figures the windows show keep "." as the point.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdio>

#include "afpsn/optimum/optimum_form.h"
#include "afpsn/response/response_form.h"
#include "common/ui/plot_panel.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "support/window_fixture.h"

using namespace morvanex;
using morvanex::testing::control;

namespace {

// Each table of a CSV (tables are parted by an empty line) has rows of its header's width.
// Returns the first row that breaks this, or an empty text.
QString row_of_wrong_width(const QByteArray& csv) {
    qsizetype columns = -1;
    for (const QByteArray& row : csv.split('\n')) {
        if (row.isEmpty()) {
            columns = -1;
            continue;
        }
        const qsizetype fields = row.count(',') + 1;
        if (columns < 0) {
            columns = fields;
        } else if (fields != columns) {
            return QString::fromUtf8(row);
        }
    }
    return {};
}

// A comma between digits: a number written with the language's decimal mark.
bool has_decimal_comma(const QString& text) {
    static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    return text.contains(comma);
}

}  // namespace

class DecimalCommaTest : public QObject {
    Q_OBJECT
  private slots:
    void theLanguageUsesADecimalComma() {
        // Without it every other case here would pass for nothing.
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        QVERIFY2(QByteArray(printed) == "1,5",
                 "de_DE.UTF-8 is not in force: the test set-up should have made it");
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }

    void responseCsvAndFiguresKeepThePoint() {
        RecordingMessageService* messages = testing::start_recorded_program().messages;
        Form* graph_window = WindowServices::get().find(window_names::afpsn);
        for (QAction* a : control<QWidget>(graph_window, "Picture1")->actions()) {
            if (a->text() == window_entries::response) a->trigger();
        }
        testing::settle();
        auto* form = WindowServices::get().find_as<ResponseForm>(window_names::response);
        QVERIFY(form);
        // Every column the CSV can have: the standard values and a finished run's curves.
        control<QCheckBox>(form, "StandardValues")->click();
        control<QLineEdit>(form, "Trials")->setText(QStringLiteral("200"));
        control<QPushButton>(form, "RunTolerance")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form->is_working(), 60000);
        testing::settle();

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("response.csv"));
        QVERIFY(form->export_csv(path));
        const QByteArray csv = testing::file_contents(path);
        QVERIFY(csv.startsWith("frequency_hz,"));
        QVERIFY(csv.contains(",standard_suppression_db,median_suppression_db,"));
        QCOMPARE(row_of_wrong_width(csv), QString());

        form->show();
        QWidget* viewport = qobject_cast<QAbstractScrollArea*>(
                                control<PlotPanel>(form, "SuppressionPlot")->canvas_widget())
                                ->viewport();
        const QPointF centre = viewport->rect().center();
        QMouseEvent move(QEvent::MouseMove, centre, viewport->mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        for (const char* figure : {"Readout", "WorstSuppression", "WorstFrequency", "StandardWorst",
                                   "Yield", "YieldDetail"}) {
            const QString text = control<QLabel>(form, figure)->text();
            QVERIFY2(!text.isEmpty() && !has_decimal_comma(text),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(figure), text)));
        }
        QVERIFY(control<QLabel>(form, "Readout")->text().contains(QStringLiteral(" Hz: ")));
        QVERIFY(messages->take().empty());
    }

    void optimumCsvAndFiguresKeepThePoint() {
        RecordingMessageService* messages = testing::start_recorded_program().messages;
        WindowServices::get().show(window_names::optimum);
        testing::settle();
        auto* form = WindowServices::get().find_as<OptimumForm>(window_names::optimum);
        QVERIFY(form);
        QTemporaryDir dir;
        for (const char* sections : {"3", "8", "20"}) {
            auto* box = control<QLineEdit>(form, "Sections");
            box->setText(QString::fromLatin1(sections));
            QTest::keyClick(box, Qt::Key_Return);
            const QString path = dir.filePath(QStringLiteral("optimum.csv"));
            QVERIFY(form->export_csv(path));
            const QByteArray csv = testing::file_contents(path);
            QVERIFY(csv.contains("\n\nfrequency_hz,optimum_suppression_db"));
            QCOMPARE(row_of_wrong_width(csv), QString());
            const QString worst = control<QLabel>(form, "WorstSuppression")->text();
            QVERIFY2(!has_decimal_comma(worst), qPrintable(worst));
        }
        QVERIFY(messages->take().empty());
    }
};

QTEST_MAIN(DecimalCommaTest)
#include "decimal_comma_test.moc"
