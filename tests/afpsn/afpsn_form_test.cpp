// SPDX-License-Identifier: GPL-3.0-or-later
// The AF PSN design window (Form4) with the real fonts: what it publishes to the R and C
// table after a design, the picture box's size, and a layout in which every caption can be
// read whole. Behaviour seen by the user is in tests/scenarios/afpsn_*.scn.
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "afpsn/afpsn_form.h"
#include "afpsn/graph.h"
#include "app/app_windows.h"
#include "common/numbers.h"
#include "common/ui/message_service.h"
#include "common/ui/sheet_view.h"
#include "common/ui/twips.h"
#include "common/ui/window_services.h"
#include "support/window_fixture.h"

using namespace morvanex;
using morvanex::testing::control;
using morvanex::testing::settle;

// Each test slot begins with start(), which runs start_recorded_program and then finds the window
// by its object name Form4. Every check goes through the window's real widgets, accessors or
// message recorder.
class AfpsnFormTest : public QObject {
    Q_OBJECT
  private:
    // Set again by each start(), so it always points at the recorder of the current run. A test
    // that expects no error checks that shown() is empty.
    RecordingMessageService* messages_ = nullptr;

    // Returns whatever find_as gives for Form4. Only the first slot checks the pointer; the other
    // slots use it at once.
    AfpsnForm* start() {
        messages_ = testing::start_recorded_program().messages;
        return WindowServices::get().find_as<AfpsnForm>(QStringLiteral("Form4"));
    }

    // Enters text as a user does: the click gives the box focus, the keys go in one at a time, and
    // Return ends the entry.
    static void enter(QWidget* form, const char* box, const QString& text) {
        auto* edit = control<QLineEdit>(form, box);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Command7 is the button that starts a design: after run() the published poles change.
    // settle() lets the queued work finish before the test reads any result.
    static void run(QWidget* form) {
        QTest::mouseClick(control<QPushButton>(form, "Command7"), Qt::LeftButton);
        settle();
    }

  private slots:
    // The window designs its start-up settings (70 dB, 7 stages, 350 Hz) by itself. Its fu and fl
    // arrays must equal the design's f_up and f_low in every one of the kMaxStages slots, unused
    // slots included.
    void startUpDesignIsPublishedForTheTable() {
        AfpsnForm* form = start();
        QVERIFY(form);
        QCOMPARE(form->seido(), 70.0);
        QCOMPARE(form->stage_text(), QStringLiteral("7"));
        QCOMPARE(form->f_cent(), std::int16_t(350));
        const afpsn::Design& d = form->design();
        QCOMPARE(d.stage, 7.0);
        for (int i = 0; i < afpsn::kMaxStages; ++i) {
            QCOMPARE(form->fu()[i], d.f_up[i]);
            QCOMPARE(form->fl()[i], d.f_low[i]);
        }
        // These are the same printed values that design_test gets for f_up[0] and f_low[6] at
        // these settings, so the window publishes the design without changing it.
        QCOMPARE(format(form->fu()[0], "#####.000"), std::string("13.358"));
        QCOMPARE(format(form->fl()[6], "####.0000"), std::string("9170.3741"));
        // A 7-stage design fills only slots 0 to 6. Nothing before it filled slot 7, so that slot
        // still reads zero.
        QCOMPARE(form->fu()[7], 0.0);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(d.R_up[i], 10.0);
            QCOMPARE(d.R_low[i], 10.0);
        }
        QCOMPARE(format(d.C_up[0], "#####.000"), std::string("1191.437"));
        QCOMPARE(format(d.C_low[0], "#####.000"), std::string("3923.879"));
        QVERIFY(QApplication::overrideCursor() == nullptr);  // the hourglass is gone
        QVERIFY(messages_->shown().empty());
    }

    // A 10-stage run fills slots 0 to 9. The following 6-stage run writes only slots 0 to 5, so
    // slots 6 to 9 must still hold the 10-stage values.
    void aSmallerDesignLeavesTheUpperPublishedPolesAlone() {
        AfpsnForm* form = start();
        enter(form, "Text1", "10");
        run(form);
        const auto fu10 = form->fu();
        const auto fl10 = form->fl();
        // A non-zero last slot proves the 10-stage run really filled it. Otherwise the later
        // equality checks could pass on two sets of zeros.
        QVERIFY(fu10[9] > 0);
        enter(form, "Text1", "6");
        run(form);
        QVERIFY(messages_->shown().empty());
        for (int i = 6; i < afpsn::kMaxStages; ++i) {
            QCOMPARE(form->fu()[i], fu10[i]);
            QCOMPARE(form->fl()[i], fl10[i]);
        }
        // A changed first pole shows that the second run really designed something. A refused run
        // would have left fu as it was.
        QVERIFY(form->fu()[0] != fu10[0]);
        QCOMPARE(form->fu()[5], form->design().f_up[5]);
    }

    // The value 12 is outside the stage range (the tooltip says 6～10). The run is refused with
    // exactly one message. The box keeps the typed "12", but the published poles and the graph's
    // item count stay as they were.
    void refusedRunKeepsDesignAndPublishedValues() {
        AfpsnForm* form = start();
        const auto fu = form->fu();
        // The number of drawn items is how this test sees whether the graph was drawn again.
        const auto items = form->graph()->sheet().items().size();
        enter(form, "Text1", "12");
        run(form);
        QCOMPARE(messages_->shown().size(), size_t(1));
        QCOMPARE(form->stage_text(), QStringLiteral("12"));
        QCOMPARE(form->fu(), fu);
        QCOMPARE(form->graph()->sheet().items().size(), items);
    }

    // Both sides are taken from the client width, not the height. For example, a client width of
    // 10575 twips gives a 7402.5 by 6345 twip sheet, the size graph_test uses. The position 480,
    // 1200 twips is converted to pixels for this window.
    void pictureBoxIsSizedFromTheClientWidth() {
        AfpsnForm* form = start();
        const Sheet& sheet = form->graph()->sheet();
        QCOMPARE(sheet.width_twips(), 0.7 * form->client_width_twips());
        QCOMPARE(sheet.height_twips(), 0.6 * form->client_width_twips());
        QCOMPARE(sheet.font_size(), afpsn::kGraphFontPoints);
        QCOMPARE(form->graph()->pos(), QPoint(twips_to_px(form, 480), twips_to_px(form, 1200)));
        // The resized graph stays clear of the buttons right of it and below it.
        const QRect graph = form->graph()->geometry();
        // QRect::right() and bottom() are the last pixels inside the rectangle. The strict <
        // therefore means no overlap at all, not even a shared edge.
        QVERIFY(graph.right() < control<QPushButton>(form, "Command7")->x());
        QVERIFY(graph.bottom() < control<QPushButton>(form, "Command1")->y());
    }

    // Checks three things on the real fonts: every named direct child lies wholly inside the
    // client area, every label's text fits its width, and every radio caption fits the room beside
    // its indicator.
    void everyControlIsWholeInsideTheWindowAndItsCaptionFits() {
        AfpsnForm* form = start();
        const QRect client = form->rect();
        for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Children without an object name are skipped; only named controls are checked.
            if (w->objectName().isEmpty()) continue;
            QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
        }
        for (QLabel* label : form->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            const double needed = QFontMetricsF(label->font()).horizontalAdvance(label->text());
            QVERIFY2(needed <= label->width(), qPrintable(label->objectName()));
        }
        // Unlike the two searches above, this one is recursive. Radio buttons nested inside other
        // widgets are checked too.
        for (QRadioButton* option : form->findChildren<QRadioButton*>()) {
            const QStyle* style = option->style();
            // The room for the caption is the button width minus the style's indicator width and
            // the gap between the indicator and the text.
            const double room = option->width() -
                                style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
            const double needed = QFontMetricsF(option->font()).horizontalAdvance(option->text());
            QVERIFY2(needed <= room, qPrintable(option->objectName()));
        }
        // The tooltips give the accepted ranges: 6 to 10 stages for Text1 and 100 to 1000 for
        // Text2.
        QCOMPARE(control<QLineEdit>(form, "Text1")->toolTip(), QStringLiteral("6～10"));
        QCOMPARE(control<QLineEdit>(form, "Text2")->toolTip(), QStringLiteral("100～1000"));
    }
};

QTEST_MAIN(AfpsnFormTest)
#include "afpsn_form_test.moc"
