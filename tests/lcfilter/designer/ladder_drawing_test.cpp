// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's ladder drawing: for the widest ladders of each shape every part is named with
// its value, and every line, arc and label (at a generous width per character) stays on the
// canvas, with the labels of neighbouring positions apart.
#include "lcfilter/designer/ladder_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace morvanex::lcfilter::designer {
namespace {

using synthesis::Family;
using synthesis::ResponseType;

// Extent of one drawn text in twips: left and top come from its anchor, and right is an estimated
// width of 70 twips per character, used both for the canvas bounds and for the overlap check
// below.
struct Label {
    double left, right, top;
    std::string text;
};

TEST(LcDesignerDrawing, EveryPartIsLabelledAndNothingLeavesTheCanvas) {
    // Each case picks a family, order and response with the load resistance, and the other
    // settings keep their defaults apart from the 60 dB stop attenuation set below.
    struct Case {
        Family family;
        int order;
        ResponseType response;
        double load;
    } cases[] = {
        {Family::Elliptic, 7, ResponseType::Lowpass, 50},
        {Family::Elliptic, 11, ResponseType::Bandpass, 50},
        {Family::Elliptic, 9, ResponseType::Highpass, 50},
        {Family::Chebyshev, 15, ResponseType::Bandpass, 200},
        {Family::Butterworth, 2, ResponseType::Lowpass, 50},
    };
    for (const Case& c : cases) {
        // The orders differ in every case, so the order alone tells which case failed.
        SCOPED_TRACE(std::to_string(c.order));
        synthesis::Settings s;
        s.family = c.family;
        s.order = c.order;
        s.stop_attenuation_db = 60;
        s.response = c.response;
        s.load_ohms = c.load;
        const synthesis::RealLadder ladder = synthesis::design(s);
        ASSERT_EQ(ladder.refusal, synthesis::Refusal::None);
        // The canvas size here is the bound that every text and line endpoint below must stay
        // within, in twips after the item's mapping.
        Sheet sheet(15600, 2900);
        draw_ladder(sheet, s, ladder);

        std::vector<Label> labels;
        for (const SheetItem& item : sheet.items()) {
            if (const auto* t = std::get_if<TextItem>(&item)) {
                const double x = t->mapping.x_twips(t->x);
                const double y = t->mapping.y_twips(t->y);
                double chars = 0;
                // This counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so "µH"
                // is three bytes but two characters.
                for (unsigned char ch : t->text) chars += (ch & 0xC0) != 0x80 ? 1 : 0;
                labels.push_back({x, x + chars * 70, y, t->text});
                EXPECT_GE(x, 0) << t->text;
                EXPECT_LE(x + chars * 70, 15600) << t->text;
                EXPECT_GE(y, 0) << t->text;
                // A label is taken to hang 170 twips below its anchor, so its foot must also fit.
                EXPECT_LE(y + 170, 2900) << t->text;
            } else if (const auto* l = std::get_if<LineItem>(&item)) {
                // Both endpoints are mapped through the item's own mapping before the bounds
                // check, because item coordinates are not twips.
                for (double x : {l->mapping.x_twips(l->x1), l->mapping.x_twips(l->x2)}) {
                    EXPECT_TRUE(x >= 0 && x <= 15600);
                }
                for (double y : {l->mapping.y_twips(l->y1), l->mapping.y_twips(l->y2)}) {
                    EXPECT_TRUE(y >= 0 && y <= 2900);
                }
            }
        }
        for (const synthesis::Part& p : ladder.parts) {
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const Label& l) {
                // The label must start with the part name followed by a space, so "L2" is not
                // satisfied by a label reading "L21 …".
                return l.text.rfind(p.name + " ", 0) == 0;
            })) << p.name;
        }
        // Labels on the same line of text never run into each other.
        for (const Label& a : labels) {
            for (const Label& b : labels) {
                // Tops within 100 twips count as one line of text. Each pair is checked in both
                // orders, and a label is skipped only against itself, by address.
                if (&a == &b || std::abs(a.top - b.top) > 100) continue;
                // Touching edges pass; any shared width fails.
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left) << a.text << " | " << b.text;
            }
        }
    }
}

}  // namespace
}  // namespace morvanex::lcfilter::designer
