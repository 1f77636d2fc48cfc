// SPDX-License-Identifier: GPL-3.0-or-later
// The LC designer's exports written to real files (what the user sees is in
// tests/scenarios/lc_designer_*.scn): the SPICE netlist names every part, the Touchstone file
// reads back in either version with the plot's S21, and the design handed over by the LC
// filter window fills the boxes.
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "common/circuit/touchstone.h"
#include "common/ui/plot_panel.h"
#include "common/ui/window_names.h"
#include "lcfilter/designer/lc_designer_form.h"
#include "support/renormalised.h"
#include "support/window_fixture.h"

using namespace morvanex;

class LcDesignerFormTest : public QObject {
    Q_OBJECT
  private:
    // This is set afresh by each open(), and each test ends by requiring that nothing was
    // recorded.
    RecordingMessageService* messages_ = nullptr;

    // Starting the recorded program must come first, since it supplies the message recorder.
    // Settling lets the shown window exist before it is looked up, and the result is null if it
    // was not found.
    LcDesignerForm* open() {
        messages_ = testing::start_recorded_program().messages;
        WindowServices::get().show(window_names::lc_designer);
        testing::settle();
        return WindowServices::get().find_as<LcDesignerForm>(window_names::lc_designer);
    }

  private slots:
    void exportsWriteTheShownLadder() {
        LcDesignerForm* form = open();
        QVERIFY(form);
        lcfilter::synthesis::Settings s;
        s.family = lcfilter::synthesis::Family::Elliptic;
        s.order = 5;
        s.response = lcfilter::synthesis::ResponseType::Bandpass;
        s.center_hz = 7.1e6;
        s.bandwidth_hz = 300e3;
        s.source_ohms = 50;
        s.load_ohms = 200;
        // Handing over settings fills the form's boxes, and the LoadR text confirms the load came
        // through.
        form->design_from(s);
        QCOMPARE(testing::control<QLineEdit>(form, "LoadR")->text(), QStringLiteral("200"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        const QString cir = dir.filePath(QStringLiteral("ladder.cir"));
        QVERIFY(form->export_spice(cir));
        const QByteArray netlist = testing::file_contents(cir);
        // Each part is sought after a newline so it must begin a netlist line. The last entry is
        // the 200-ohm load resistor from node out to ground node 0.
        for (const char* part : {"\nL2s ", "\nC2s ", "\nC2p ", "\nL2p ", "\nRL out 0 200\n"}) {
            QVERIFY2(netlist.contains(part), part);
        }

        const QString s2p = dir.filePath(QStringLiteral("ladder.s2p"));
        // With index 1 selected, the file refers port 2 to the 200-ohm load, as the port checks
        // below show.
        testing::control<QComboBox>(form, "TouchstoneVersion")->setCurrentIndex(1);
        QVERIFY(form->export_touchstone(s2p));
        const auto data = circuit::read_touchstone(testing::file_contents(s2p).toStdString());
        QVERIFY(data);
        QCOMPARE(data->port1_ohms, 50.0);
        QCOMPARE(data->port2_ohms, 200.0);
        const Plot& plot = form->findChild<PlotPanel*>(QStringLiteral("InsertionLoss"))->plot();
        QCOMPARE(data->points.size(), plot.series[0].points.size());
        // This compares only the middle sample, for example index 100 of 201. Its frequency must
        // match exactly and its S21 in dB within 1e-9.
        const std::size_t middle = data->points.size() / 2;
        QCOMPARE(data->points[middle].frequency, plot.series[0].points[middle].x);
        QVERIFY(std::abs(data->points[middle].s21.db() - plot.series[0].points[middle].y) < 1e-9);
        // An empty take() means no message was raised during design or export.
        QVERIFY(messages_->take().empty());
    }

    // Version 1, the default, refers both ports to the source's 50 ohms; its S21 taken back
    // to 50 and 200 ohms is the plotted curve.
    void touchstoneVersionOneOfUnequalEndsRenormalisesToThePlot() {
        LcDesignerForm* form = open();
        QVERIFY(form);
        lcfilter::synthesis::Settings s;
        s.family = lcfilter::synthesis::Family::Butterworth;
        s.order = 5;
        s.response = lcfilter::synthesis::ResponseType::Lowpass;
        s.pass_edge_hz = 10e6;
        s.source_ohms = 50;
        s.load_ohms = 200;
        form->design_from(s);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString s2p = dir.filePath(QStringLiteral("ladder.s2p"));
        QVERIFY(form->export_touchstone(s2p));
        const std::string text = testing::file_contents(s2p).toStdString();
        // A Touchstone version 1 file carries no [Version] keyword.
        QVERIFY(text.find("[Version]") == std::string::npos);
        QVERIFY(text.find("! Both ports referred to 50 ohms; the filter is designed for a load "
                          "of 200 ohms\n") != std::string::npos);
        const auto data = circuit::read_touchstone(text);
        QVERIFY(data);
        QCOMPARE(data->port1_ohms, 50.0);
        QCOMPARE(data->port2_ohms, 50.0);
        const Plot& plot = form->findChild<PlotPanel*>(QStringLiteral("InsertionLoss"))->plot();
        QCOMPARE(data->points.size(), plot.series[0].points.size());
        double worst = 0;
        for (std::size_t i = 0; i < data->points.size(); ++i) {
            // The S21 read at 50/50 ohms is converted to the design's 50 and 200 ohm ends and put
            // in dB.
            const double db =
                20 * std::log10(std::abs(testing::renormalised_s21(data->points[i], 50, 50, 200)));
            // Deep in the stopband the plot stops at its floor.
            if (plot.series[0].points[i].y > plot.y_range.low + 1)
                worst = std::max(worst, std::abs(db - plot.series[0].points[i].y));
        }
        // The largest deviation in dB is printed if it reaches 0.01.
        QVERIFY2(worst < 0.01, QByteArray::number(worst));
        QVERIFY(messages_->take().empty());
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(LcDesignerFormTest)
#include "lc_designer_form_test.moc"
