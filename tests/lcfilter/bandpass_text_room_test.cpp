// SPDX-License-Identifier: GPL-3.0-or-later
// The LC window's bandpass sheet in the real font: the numbers of the input end's capacitor
// (or of its divider, with an impedance change) stand clear of the drawing and of the other
// texts before the first coil, for every method and order over a range of designs.
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/form.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "lcfilter/prototypes.h"
#include "lcfilter/scaling.h"
#include "lcfilter/sheets.h"
#include "support/text_boxes.h"
#include "support/window_fixture.h"

using namespace morvanex;
using testing::arc_box;
using testing::Box;
using testing::kPixelTwips;
using testing::line_box;
using testing::TextBoxes;

namespace {

// The longest input-end number the sheet keeps clear: seven characters at orders 3 and 9,
// eight at orders 5 and 7 ("18023.3", "105910.7"). Longer ones come only with an impedance
// step under about 1.2 or beyond 100, or a 10 uF end capacitor.
std::size_t longest_kept_clear(int poles) {
    return poles == 5 || poles == 7 ? 8 : 7;
}

// The first coil's node: everything printed left of it belongs to the input end.
double first_coil_x(int poles) {
    return poles == 3 ? 3000 : 2000;
}

struct Design {
    lcfilter::Method method;
    int poles;
    double f_center, f_band, z_circuit, z_change;
};

QString described(const Design& d) {
    return QStringLiteral("method %1, %2 poles, %3/%4 kHz, %5 to %6 ohms")
        .arg(static_cast<int>(d.method))
        .arg(d.poles)
        .arg(d.f_center)
        .arg(d.f_band)
        .arg(d.z_circuit)
        .arg(d.z_change);
}

}  // namespace

class BandpassTextRoomTest : public QObject {
    Q_OBJECT
  private:
    // Checks the input end's numbers of one design drawn on `sheet` and notes their lengths in
    // `lengths`; numbers longer than the sheet keeps clear are not checked.
    static void check(const Sheet& sheet, const Design& d, TextBoxes& boxes,
                      std::set<std::size_t>& lengths) {
        const lcfilter::BandpassValues values = lcfilter::bandpass_values(
            lcfilter::prototype(d.method, d.poles), d.f_band, d.f_center, d.z_circuit, d.z_change);
        std::vector<std::string> numbers;
        if (values.input_divider) {
            numbers = {values.input_divider->upper.number_text,
                       values.input_divider->lower.number_text};
        } else {
            numbers = {values.resonators.front().capacitor.number_text};
        }
        for (const std::string& n : numbers) {
            if (n.size() > longest_kept_clear(d.poles)) return;
        }

        std::vector<Box> drawing;
        std::vector<const TextItem*> texts;  // in the order they were printed
        for (const SheetItem& item : sheet.items()) {
            if (const auto* l = std::get_if<LineItem>(&item)) drawing.push_back(line_box(*l));
            if (const auto* a = std::get_if<ArcItem>(&item)) drawing.push_back(arc_box(*a));
            if (const auto* t = std::get_if<TextItem>(&item)) texts.push_back(t);
        }
        const auto fail = [&](const TextItem& t, const char* fault) {
            QFAIL(qPrintable(QStringLiteral("%1: \"%2\" at %3 pt %4")
                                 .arg(described(d), QString::fromStdString(t.text))
                                 .arg(t.size)
                                 .arg(QString::fromUtf8(fault))));
        };
        // The upper divider's number is printed before the lower's (a step of 4 gives both the
        // same text).
        auto from = texts.begin();
        for (const std::string& text : numbers) {
            lengths.insert(text.size());
            const auto at = std::find_if(from, texts.end(), [&](const TextItem* t) {
                return t->text == text && t->x < first_coil_x(d.poles);
            });
            // Its unit is printed next, a line lower.
            if (at == texts.end() || at + 1 == texts.end()) {
                QFAIL(qPrintable(described(d) + QStringLiteral(": a number is missing")));
            }
            const TextItem& number = **at;
            const TextItem* unit = *(at + 1);
            from = at + 1;
            // 7.5 pt is 10 pixels on a 96 dpi screen: the smallest that still reads easily.
            if (number.size < 7.5) return fail(number, "is too small to read");
            const Box box = boxes.box(number);
            for (const Box& line : drawing) {
                if (box.grown(kPixelTwips).overlaps(line)) {
                    return fail(number, "comes within a pixel of the drawing");
                }
            }
            for (const TextItem* other : texts) {
                if (other == &number) continue;
                // The unit and the number share only the blank strip between their lines, so
                // they are compared by their ink.
                const bool touch = other == unit
                                       ? boxes.ink_box(number).overlaps(boxes.ink_box(*other))
                                       : box.overlaps(boxes.box(*other));
                if (touch) {
                    const std::string fault = "runs into \"" + other->text + "\"";
                    return fail(number, fault.c_str());
                }
            }
        }
    }

  private slots:
    void init() { testing::start_recorded_program(); }
    void cleanup() { WindowServices::get().reset(); }

    // Every method and order, with and without an impedance change, from 455 kHz to 145 MHz
    // and 50 to 1000 ohms: where a number is too long for its room it prints smaller, and it
    // never comes within a pixel of the first coil, of its own capacitor or of another text.
    void input_end_numbers_stand_clear_for_every_design() {
        Form* window = WindowServices::get().load(window_names::lc_filter);
        QVERIFY(window);
        Sheet sheet = window->sheet();
        sheet.set_on_change({});
        TextBoxes boxes;
        const std::pair<double, double> bands[] = {{455, 10},    {3600, 800},   {7050, 100},
                                                   {14200, 500}, {50000, 5000}, {145000, 2000}};
        // Impedance steps (z_circuit over z_change); 0 for none.
        const double steps[] = {0, 1.2, 1.5, 2, 4, 10, 25, 100};
        std::map<int, std::set<std::size_t>> lengths_seen;
        for (const lcfilter::Method method : lcfilter::kMethods) {
            for (const int poles : {3, 5, 7, 9}) {
                for (const double z : {50.0, 75.0, 300.0, 500.0, 1000.0}) {
                    for (const double step : steps) {
                        for (const auto& [centre, band] : bands) {
                            const Design d{method, poles, centre, band, z, step ? z / step : 0};
                            lcfilter::Settings s;
                            s.method = d.method;
                            s.poles = d.poles;
                            s.f_center = d.f_center;
                            s.f_band = d.f_band;
                            s.z_circuit = d.z_circuit;
                            s.z_change = d.z_change;
                            QVERIFY(lcfilter::draw_design(sheet, s));
                            check(sheet, d, boxes, lengths_seen[poles]);
                            if (QTest::currentTestFailed()) return;
                        }
                    }
                }
            }
        }
        // The designs reach the longest numbers each order keeps clear, and the one before.
        for (const int poles : {3, 5, 7, 9}) {
            QVERIFY(lengths_seen[poles].count(longest_kept_clear(poles)));
            QVERIFY(lengths_seen[poles].count(longest_kept_clear(poles) - 1));
        }
    }
};

QTEST_MAIN(BandpassTextRoomTest)
#include "bandpass_text_room_test.moc"
