// SPDX-License-Identifier: GPL-3.0-or-later
// The RC filter window: what a scenario dump cannot show (the value of pi each drawing used,
// the printed image).
#include <QPushButton>
#include <QTest>

#include "common/numbers.h"
#include "common/ui/entry_box.h"
#include "rcfilter/rc_filter_form.h"
#include "support/window_fixture.h"

using namespace morvanex;
using morvanex::testing::control;
using morvanex::testing::settle;

// Qt Test runs init before each private slot and cleanup after it, so every test starts with a
// newly opened window.
class RcFilterFormTest : public QObject {
    Q_OBJECT
  private:
    // Keeps the recorded program, whose printing side collects the print jobs the print test
    // inspects.
    morvanex::testing::StartedProgram program_;
    RcFilterForm* form_ = nullptr;

  private slots:
    void init() {
        program_ = morvanex::testing::start_recorded_program();
        // Each click is followed by settle so that the window it opens exists before the next
        // step.
        control<QPushButton>("Form4", "Command2")->click();
        settle();
        control<QPushButton>("Form1", "Command3")->click();
        settle();
        form_ = WindowServices::get().find_as<RcFilterForm>("Form6");
        // On failure QVERIFY returns from init, and the test slot does not run.
        QVERIFY(form_);
    }

    // Resets the window services so that the next init starts fresh.
    void cleanup() { WindowServices::get().reset(); }

    void first_fill_computes_with_the_programs_pi_and_redraws_with_the_windows_own() {
        // R = 1 / (2 pi f C) with C in nF, hence the 1e9. The first fill uses the program's PAI.
        QCOMPARE(form_->design().R_base, 1e9 / (100 * 1000.0 * PAI * 2));

        auto* cutoff = control<EntryBox>("Form6", "Text1");
        QTest::mouseClick(cutoff, Qt::LeftButton);
        QTest::keyClicks(cutoff, "1000");
        QTest::keyClick(cutoff, Qt::Key_Return);
        QCOMPARE(form_->design().R_base, 1e9 / (100 * 1000.0 * PAI_RC * 2));
        // The two values of pi differ enough to change R_base.
        QVERIFY(form_->design().R_base != 1e9 / (100 * 1000.0 * PAI * 2));
    }

    void print_prints_the_window() {
        control<QPushButton>("Form6", "Command3")->click();
        // One click must record exactly one job, tagged with the window it printed and carrying a
        // non-null image.
        QCOMPARE(program_.printing->jobs().size(), 1u);
        QCOMPARE(program_.printing->jobs()[0].window, QStringLiteral("Form6"));
        QVERIFY(!program_.printing->jobs()[0].image.isNull());
    }
};

// Generates main for this test class. The .moc include supplies the meta-object code for a
// Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(RcFilterFormTest)
#include "rc_filter_form_test.moc"
