// SPDX-License-Identifier: GPL-3.0-or-later
// The optimum window's exports written to real files: what lands in them, and a folder that
// cannot be written to. Behaviour seen by the user is in tests/scenarios/optimum_*.scn.
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "afpsn/optimum/optimum_form.h"
#include "common/ui/flex_grid.h"
#include "common/ui/window_names.h"
#include "support/window_fixture.h"

using namespace morvanex;

namespace {

// The helper's bytes are decoded as UTF-8, so the checks below compare text as written.
QString contents(const QString& path) {
    return QString::fromUtf8(testing::file_contents(path));
}

}  // namespace

class OptimumFormTest : public QObject {
    Q_OBJECT
  private:
    // open() resets this for each test. It holds the messages that the window shows to the user.
    RecordingMessageService* messages_ = nullptr;

    // The window is looked up only after the event loop has settled, once showing it has taken
    // effect.
    OptimumForm* open() {
        messages_ = testing::start_recorded_program().messages;
        WindowServices::get().show(window_names::optimum);
        testing::settle();
        return WindowServices::get().find_as<OptimumForm>(window_names::optimum);
    }

  private slots:
    // The CSV holds a pole table for each line, then a blank line and a suppression column by
    // frequency. Both it and the netlist show lower section 3 and no upper section 4 for the
    // design the window opens with.
    void exportsWriteTheShownDesign() {
        OptimumForm* form = open();
        QVERIFY(form);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        const QString csv_path = dir.filePath(QStringLiteral("optimum.csv"));
        QVERIFY(form->export_csv(csv_path));
        const QString csv = contents(csv_path);
        QVERIFY(csv.startsWith(QStringLiteral("line,section,pole_hz,r_kohm,c_nf\nupper,1,")));
        QVERIFY(csv.contains(QStringLiteral("\nlower,3,")));
        QVERIFY(!csv.contains(QStringLiteral("\nupper,4,")));
        QVERIFY(csv.contains(QStringLiteral("\n\nfrequency_hz,optimum_suppression_db\n")));

        const QString spice_path = dir.filePath(QStringLiteral("optimum.cir"));
        QVERIFY(form->export_spice(spice_path));
        const QString netlist = contents(spice_path);
        // Netlist part names end in u or l for the line and then the section number.
        QVERIFY(netlist.contains(QStringLiteral("\nRIu3 ")));
        QVERIFY(netlist.contains(QStringLiteral("\nRIl3 ")));
        QVERIFY(!netlist.contains(QStringLiteral("\nRIu4 ")));
        QVERIFY(netlist.contains(QStringLiteral("\n.ac ")));
        QVERIFY(messages_->take().empty());
    }

    // The table has a row per section and no leftovers of a larger design.
    void tableFollowsTheSectionCount() {
        // For n sections the grid has 2n + 1 rows: 5 gives 11 and 20 gives 41. The last row is the
        // lower line's last section: column 0 holds its number and column 1 holds the line.
        OptimumForm* form = open();
        auto* sections = form->findChild<QLineEdit*>(QStringLiteral("Sections"));
        auto* poles = form->findChild<FlexGrid*>(QStringLiteral("Poles"));
        QVERIFY(sections && poles);
        for (const auto& [typed, rows] :
             {std::pair{"5", 11}, std::pair{"2", 5}, std::pair{"20", 41}, std::pair{"1", 3}}) {
            sections->setText(QString::fromLatin1(typed));
            // The Return key applies the typed section count.
            QTest::keyClick(sections, Qt::Key_Return);
            QCOMPARE(poles->rowCount(), rows);
            QCOMPARE(poles->cell_text(rows - 1, 1), QStringLiteral("lower"));
            QCOMPARE(poles->cell_text(rows - 1, 0), QString::fromLatin1(typed));
        }
        QVERIFY(messages_->take().empty());
    }

    // A path inside a folder that does not exist makes both exports fail. Each failure shows one
    // message titled " Export", with its leading space, and no file is created.
    void unwritableFolderIsToldAndLeavesNothing() {
        OptimumForm* form = open();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no such folder/optimum.csv"));
        QVERIFY(!form->export_csv(path));
        QVERIFY(!form->export_spice(path));
        const auto shown = messages_->take();
        QCOMPARE(shown.size(), 2u);
        QCOMPARE(shown[0].title, QStringLiteral(" Export"));
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Could not write ")));
        QVERIFY(!QFile::exists(path));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test.
QTEST_MAIN(OptimumFormTest)
#include "optimum_form_test.moc"
