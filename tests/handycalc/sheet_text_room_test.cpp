// SPDX-License-Identifier: GPL-3.0-or-later
// The handy calculator's sheet in the real font: the input impedance ("Unrealistic" or its
// figure) stands clear of the amplifier triangle and the rest of the measuring set-up.
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/ui/form.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "handycalc/handy_sheet.h"
#include "support/text_boxes.h"
#include "support/window_fixture.h"

using namespace morvanex;
using testing::Box;
using testing::kPixelTwips;
using testing::line_box;
using testing::TextBoxes;

class HandySheetTextRoomTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { testing::start_recorded_program(); }
    void cleanup() { WindowServices::get().reset(); }

    // Loaded voltages from 1 to 499 of an open 500 across three resistors, from a 50 ohm
    // source: "Unrealistic" and every figure below 1 MOhm (898150.0 at most), drawn on the
    // window's canvas, keep at least a pixel from every line and stay clear of every text.
    void the_input_impedance_stands_clear_of_the_drawing() {
        Form* window = WindowServices::get().load(window_names::handy_calc);
        QVERIFY(window);
        Sheet sheet = window->sheet();
        sheet.set_on_change({});
        TextBoxes boxes;
        std::set<std::size_t> lengths;  // of the figures, 0 for "Unrealistic"
        for (const double r_loaded : {100.0, 1000.0, 1800.0}) {
            for (int v_loaded = 1; v_loaded < 500; ++v_loaded) {
                handycalc::SheetInputs in;
                in.measurement = {r_loaded, 500, static_cast<double>(v_loaded), 50};
                handycalc::draw_sheet(sheet, in, true);
                const TextItem* z_in = nullptr;
                std::vector<Box> lines;
                std::vector<const TextItem*> texts;
                for (const SheetItem& item : sheet.items()) {
                    if (const auto* l = std::get_if<LineItem>(&item)) lines.push_back(line_box(*l));
                    if (const auto* t = std::get_if<TextItem>(&item)) {
                        if (t->x == 100 && t->y == 270) z_in = t;
                        texts.push_back(t);
                    }
                }
                QVERIFY(z_in);
                const QString what = QStringLiteral("\"%1\" at %2 pt (%3 ohms loaded, %4 mV)")
                                         .arg(QString::fromStdString(z_in->text))
                                         .arg(z_in->size)
                                         .arg(r_loaded)
                                         .arg(v_loaded);
                const bool unrealistic = z_in->text == "Unrealistic";
                lengths.insert(unrealistic ? 0 : z_in->text.find(' '));
                // 7.5 pt is 10 pixels on a 96 dpi screen: the smallest that still reads easily.
                QVERIFY2(z_in->size >= 7.5, qPrintable(what));
                const Box box = boxes.box(*z_in);
                for (const Box& line : lines) {
                    QVERIFY2(!box.grown(kPixelTwips).overlaps(line), qPrintable(what));
                }
                for (const TextItem* other : texts) {
                    if (other != z_in) QVERIFY2(!box.overlaps(boxes.box(*other)), qPrintable(what));
                }
            }
        }
        // "Unrealistic" and figures of every length from ".6" to "898150.0".
        QCOMPARE(lengths, (std::set<std::size_t>{0, 2, 3, 4, 5, 6, 7, 8}));
    }
};

QTEST_MAIN(HandySheetTextRoomTest)
#include "sheet_text_room_test.moc"
