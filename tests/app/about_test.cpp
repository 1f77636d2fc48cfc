// SPDX-License-Identifier: GPL-3.0-or-later
// The About window, opened from the main menu's right-click: it shows the package's version
// (the one CMake builds the package with), the commit and the libraries, and copies the same
// text `--version --verbose` prints.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/app_windows.h"
#include "common/about/build_facts.h"
#include "common/ui/flex_grid.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "support/window_fixture.h"

using namespace morvanex;

namespace {

// The version CMake builds the package with (set by the test's environment).
QString package_version() {
    // Reads the variable on every call; an unset variable gives an empty string, which the version
    // test rejects before it compares anything.
    return QString::fromLocal8Bit(qgetenv("MORVANEX_PACKAGE_VERSION"));
}

}  // namespace

// Qt Test runs init before and cleanup after each private slot, so every test below starts from
// the same window set.
class AboutTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // Clearing the shared WindowServices first means no window left open by an earlier test is
        // found by find or show.
        WindowServices::get().reset();
        // Registration follows the reset so that the menu and About names resolve again for show
        // and find.
        register_program_windows();
    }
    // Resetting afterwards keeps the windows this test opened from reaching the next test.
    void cleanup() { WindowServices::get().reset(); }

    void theMenusRightClickOpensIt() {
        Form* menu = WindowServices::get().show(window_names::menu);
        QVERIFY(menu);
        // With ActionsContextMenu the widget's own actions() list is its right-click menu, so
        // triggering an entry stands in for choosing it there.
        QCOMPARE(menu->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(menu->toolTip().contains(window_entries::about));
        // The last entry, after the crystal filter's.
        const QList<QAction*> entries = menu->actions();
        // Guards the back() calls below, which need at least one action.
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.back()->text(), QStringLiteral("About Morvanex..."));
        // The window must be absent before the trigger, so finding it afterwards proves the
        // trigger opened it.
        QVERIFY(!WindowServices::get().find(window_names::about));
        entries.back()->trigger();
        // The lookup is made only after testing::settle returns.
        testing::settle();
        Form* about = WindowServices::get().find(window_names::about);
        QVERIFY(about);
        QVERIFY(about->isVisible());
    }

    void itShowsThePackagesVersionCommitAndLibraries() {
        Form* about = WindowServices::get().show(window_names::about);
        QVERIFY(about);
        // An empty version would still compare against just "Morvanex ", so it is rejected here to
        // keep the next check meaningful.
        QVERIFY(!package_version().isEmpty());
        QCOMPARE(testing::control<QLabel>(about, "Version")->text(),
                 QStringLiteral("Morvanex ") + package_version());
        const QString commit = testing::control<QLabel>(about, "Commit")->text();
        // Accepts "unknown" or exactly twelve lowercase hex digits, optionally followed by
        // "-modified": "0123456789ab-modified" passes, "0123456789AB" fails on the capitals; the
        // commit text is printed on failure.
        QVERIFY2(commit == QStringLiteral("unknown") ||
                     QRegularExpression(QStringLiteral("^[0-9a-f]{12}(-modified)?$"))
                         .match(commit)
                         .hasMatch(),
                 qPrintable(commit));
        QVERIFY(testing::control<QLabel>(about, "Licence")
                    ->text()
                    .contains(QStringLiteral("GPL-3.0-or-later")));
        auto* libraries = testing::control<FlexGrid>(about, "Libraries");
        QStringList names;
        // Starts at row 1, so row 0 is never read as a library name; column 0 holds the names.
        for (int r = 1; r < libraries->rowCount(); ++r) names << libraries->cell_text(r, 0);
        // Each name must be present somewhere in the list; their order is not checked.
        for (const char* wanted : {"Qt", "Qt Charts", "Eigen", "Boost (Math, Multiprecision)"}) {
            QVERIFY2(names.contains(QLatin1String(wanted)), wanted);
        }
        // The Qt the program runs with, and every library with a version and a licence.
        QCOMPARE(libraries->cell_text(1, 1), QString::fromLatin1(qVersion()));
        // Columns 1 and 2 must be non-empty in every row from 1 on.
        for (int r = 1; r < libraries->rowCount(); ++r) {
            QVERIFY(!libraries->cell_text(r, 1).isEmpty());
            QVERIFY(!libraries->cell_text(r, 2).isEmpty());
        }
    }

    void copyGivesTheVerboseVersionText() {
        Form* about = WindowServices::get().show(window_names::about);
        QVERIFY(about);
        // Clearing first keeps text left on the clipboard from an earlier run from satisfying the
        // comparison.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(testing::control<QPushButton>(about, "Copy"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        // The expected text comes from about::facts_text itself, so the test follows that
        // function's format instead of a fixed string.
        QCOMPARE(copied,
                 QString::fromStdString(about::facts_text(about::build_facts(), "Morvanex")));
        // Also pins the first line: "Morvanex ", the package version, then a newline.
        QVERIFY(copied.startsWith(QStringLiteral("Morvanex ") + package_version() + '\n'));
        QCOMPARE(testing::control<QLabel>(about, "Status")->text(),
                 QStringLiteral("Copied to the clipboard"));
        QTest::mouseClick(testing::control<QPushButton>(about, "Close"), Qt::LeftButton);
        testing::settle();
        // Close must destroy the window, not only hide it, since find has to return null
        // afterwards.
        QVERIFY(!WindowServices::get().find(window_names::about));
    }
};

// QTEST_MAIN supplies main, creates the application and runs every private slot; the .moc include
// is needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
