// SPDX-License-Identifier: GPL-3.0-or-later
// The RF PSN worksheet: what a scenario dump cannot show (the printed image).
#include <QPushButton>
#include <QTest>

#include "support/window_fixture.h"

using namespace morvanex;
using morvanex::testing::control;
using morvanex::testing::settle;

class RfPsnFormTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this after every test function, so resetting the window services keeps one
    // test's windows and recorders out of the next.
    void cleanup() { WindowServices::get().reset(); }

    void print_prints_the_worksheet() {
        const auto program = morvanex::testing::start_recorded_program();
        control<QPushButton>("Form4", "Command2")->click();
        settle();
        control<QPushButton>("Form1", "Command1")->click();
        settle();
        // No settle follows this click, so the print job must already be recorded when the click
        // returns.
        control<QPushButton>("Form3", "Command1")->click();
        QCOMPARE(program.printing->jobs().size(), 1u);
        QCOMPARE(program.printing->jobs()[0].window, QStringLiteral("Form3"));
        // A null image would mean the one job from Form3 carried no drawing.
        QVERIFY(!program.printing->jobs()[0].image.isNull());
    }
};

QTEST_MAIN(RfPsnFormTest)
#include "rf_psn_form_test.moc"
