// SPDX-License-Identifier: GPL-3.0-or-later
// The R and C table window: what the scenario dump cannot show (the background of cells that
// are not current, the printed image, where the strip's texts land in the real font).
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

#include "afpsn/design.h"
#include "afpsn/rc_table.h"
#include "app/app_windows.h"
#include "common/ui/entry_box.h"
#include "common/ui/flex_grid.h"
#include "common/ui/form.h"
#include "common/ui/message_service.h"
#include "common/ui/print_service.h"
#include "common/ui/window_services.h"
#include "support/text_boxes.h"
#include "support/window_fixture.h"

using namespace morvanex;

namespace {

constexpr Rgb kCellWhite{255, 255, 255};

using testing::Box;
using testing::control;
using testing::line_box;
using testing::settle;
using testing::TextBoxes;

}  // namespace

class RcTableFormTest : public QObject {
    Q_OBJECT
  private:
    RecordingPrintService* printing_ = nullptr;
    FlexGrid* grid_ = nullptr;

    static void check_strip(const Sheet& sheet, TextBoxes& boxes, double min_gap,
                            const QString& design) {
        struct Placed {
            const TextItem* item;
            Box box;
        };
        std::vector<Placed> texts;
        std::vector<Box> lines;
        for (const SheetItem& item : sheet.items()) {
            if (const auto* t = std::get_if<TextItem>(&item)) texts.push_back({t, boxes.box(*t)});
            if (const auto* l = std::get_if<LineItem>(&item)) lines.push_back(line_box(*l));
        }
        // The message is built only for a failure: thousands of checks run per design.
        const auto fail = [&](const TextItem& t, const char* fault) {
            const QString text = QString::fromStdString(t.text);
            QFAIL(qPrintable(QStringLiteral("%1: \"%2\" at %3 pt %4")
                                 .arg(design, text)
                                 .arg(t.size)
                                 .arg(QString::fromUtf8(fault))));
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Placed& a = texts[i];
            // 7.5 pt is 10 pixels on a 96 dpi screen: the smallest that still reads easily.
            if (a.item->size < 7.5) return fail(*a.item, "is too small to read");
            if (a.box.right > sheet.width_twips()) return fail(*a.item, "leaves the window");
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (a.box.overlaps(texts[j].box)) return fail(*a.item, "runs into another text");
            }
            for (const Box& line : lines) {
                if (a.box.overlaps(line)) return fail(*a.item, "runs into the drawing");
            }
        }
        // Pole frequencies: the texts of a line from x 32 on, at y 24 (upper) and 84 (lower).
        for (const double row : {24.0, 84.0}) {
            std::vector<Placed> poles;
            std::copy_if(texts.begin(), texts.end(), std::back_inserter(poles),
                         [&](const Placed& p) { return p.item->y == row && p.item->x >= 32; });
            std::sort(poles.begin(), poles.end(),
                      [](const Placed& a, const Placed& b) { return a.item->x < b.item->x; });
            for (std::size_t k = 0; k + 1 < poles.size(); ++k) {
                if (poles[k + 1].box.left - poles[k].box.right < min_gap) {
                    return fail(*poles[k].item, "comes closer than a blank to the next pole");
                }
            }
        }
    }

  private slots:
    void init() {
        printing_ = testing::start_recorded_program().printing;
        control<QPushButton>("Form4", "Command5")->click();
        settle();
        grid_ = control<FlexGrid>("Form2", "MSFlexGrid1");
        QVERIFY(grid_);
    }

    void cleanup() { WindowServices::get().reset(); }

    void only_the_current_cell_is_dark_grey() {
        grid_->click_cell(3, 5);
        QCOMPARE(grid_->cell_background(3, 5), colours::dark_grey);
        QCOMPARE(grid_->cell_background(1, 1), kCellWhite);

        grid_->click_cell(1, 1);
        QCOMPARE(grid_->cell_background(3, 5), kCellWhite);

        // An edit moves the current cell to the computed partner, and the grey with it.
        auto* entry = control<EntryBox>("Form2", "Text1");
        QTest::keyClicks(entry, "20");
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(grid_->current_row(), 2);
        QCOMPARE(grid_->cell_background(2, 1), colours::dark_grey);
        QCOMPARE(grid_->cell_background(1, 1), kCellWhite);

        // So do the arrow keys; the fixed row and column stay out of reach.
        QTest::keyClick(grid_, Qt::Key_Right);
        QCOMPARE(grid_->cell_background(2, 2), colours::dark_grey);
        QCOMPARE(grid_->cell_background(2, 1), kCellWhite);
        QTest::keyClick(grid_, Qt::Key_Left);
        QTest::keyClick(grid_, Qt::Key_Left);
        QCOMPARE(grid_->current_col(), 1);
        QCOMPARE(grid_->cell_background(2, 1), colours::dark_grey);
    }

    // Every design the AF PSN window accepts, drawn on this window's canvas in its font: no
    // text of the strip runs into another or into the drawing, and neighbouring pole
    // frequencies keep at least a blank of the full-size font between them. Centres are
    // sampled every 9 Hz from 100 to 1000 (both ends included): the longest pole texts grow
    // with the centre, and a design takes a fraction of a millisecond.
    void pole_texts_stay_readable_and_apart_for_every_design() {
        Sheet sheet = WindowServices::get().find(QStringLiteral("Form2"))->sheet();
        sheet.set_on_change({});
        TextBoxes boxes;
        const double min_gap =
            boxes.blank_twips(sheet.font_face(), sheet.font_size(), sheet.font_bold());
        QVERIFY(min_gap > 0);
        int designs = 0;
        for (const double seido : {60.0, 70.0, 80.0}) {
            for (int stages = afpsn::kMinStages; stages <= afpsn::kMaxStages; ++stages) {
                for (int f_cent = 100; f_cent <= 1000; f_cent += 9) {
                    afpsn::Design d;
                    d.seido = seido;
                    d.stage = stages;
                    d.f_cent = static_cast<std::int16_t>(f_cent);
                    QCOMPARE(d.run(), afpsn::DesignResult::Ok);
                    sheet.cls();
                    afpsn::draw_rc_strip(sheet, d, stages);
                    check_strip(sheet, boxes, min_gap,
                                QStringLiteral("%1 dB, %2 stages, %3 Hz")
                                    .arg(seido)
                                    .arg(stages)
                                    .arg(d.f_cent));
                    if (QTest::currentTestFailed()) return;
                    ++designs;
                }
            }
        }
        QCOMPARE(designs, 3 * 5 * 101);
    }

    void print_prints_the_table_window() {
        control<QPushButton>("Form2", "Command3")->click();
        QCOMPARE(printing_->jobs().size(), 1u);
        QCOMPARE(printing_->jobs()[0].window, QStringLiteral("Form2"));
        QVERIFY(!printing_->jobs()[0].image.isNull());
    }
};

QTEST_MAIN(RcTableFormTest)
#include "rc_table_form_test.moc"
