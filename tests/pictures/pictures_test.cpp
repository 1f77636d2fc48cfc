// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/drawings.h"
#include "common/drawing/schematic_symbols.h"

namespace morvanex::pictures {

// The shared schematic vocabulary.
using namespace morvanex::drawing;
namespace {

// An axis-aligned rectangle in sheet units; y grows downward in these drawings, so top is the
// smaller y.
struct Box {
    double left, top, right, bottom;
};

// Places the text's top-left corner at its anchor and sizes it with text_width and text_height,
// which are in pixels; that matches the sheet's units only where the sheet runs at one unit per
// pixel, as the first test checks for these pictures.
Box text_box(const TextItem& t) {
    return {t.x, t.y, t.x + text_width(t.text, t.size), t.y + text_height(t.size)};
}

// Strict comparisons, so a point on the border is not inside: a wire that only touches a label's
// edge does not count as crossing it.
bool inside(const Box& box, double x, double y) {
    return x > box.left && x < box.right && y > box.top && y < box.bottom;
}

// Whether segment a-b passes through the box's interior (sampled finely: the parts are small).
bool crosses(const Box& box, double x1, double y1, double x2, double y2) {
    // The segment is sampled every quarter unit; a 10-unit wire gives 40 steps and 41 points, both
    // ends included. A zero-length segment still takes one step and tests its single point.
    const double length = std::hypot(x2 - x1, y2 - y1);
    const int steps = std::max(1, static_cast<int>(length * 4));
    for (int i = 0; i <= steps; ++i) {
        const double k = static_cast<double>(i) / steps;
        if (inside(box, x1 + (x2 - x1) * k, y1 + (y2 - y1) * k)) return true;
    }
    return false;
}

// Moves every edge inward by the given amount. With one pixel taken off each box, two labels may
// overlap by up to two pixels and still count as apart.
Box shrunk(Box b, double by) {
    return {b.left + by, b.top + by, b.right - by, b.bottom - by};
}

// One drawing under test: the function that draws it, the size of the window box it is drawn into,
// the part of that box that shows, and the labels it must print.
struct Picture {
    const char* name;
    void (*draw)(Sheet&);
    double box_width_twips, box_height_twips;  // the window's picture box
    // The visible width and height in sheet units; every item must fall within it.
    Extent extent;
    std::vector<std::string> labels;
};

// The list is built once, on the first call. Its order matters, because the divider timing test
// takes the quadrature divider by its index.
const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all{
        {"ssb generator",
         draw_ssb_generator,
         11175,
         9975,
         kSsbGeneratorExtent,
         {"MIC",
          "AF AMP",
          "AF PSN (6 stages)  line A",
          "AF PSN (6 stages)  line B",
          "fu0",
          "fu5",
          "fl0",
          "fl5",
          "AF 0°",
          "AF 90°",
          "BAL MOD 1",
          "BAL MOD 2",
          "CARRIER",
          "455 kHz",
          "RF PSN  0° / 90°",
          "RF 0°",
          "RF 90°",
          "R1",
          "C1",
          "R2",
          "C2",
          "Σ",
          "SUMMING AMP",
          "SSB OUT",
          "ALL-PASS SECTION (each box)"}},
        {"quadrature divider",
         draw_quadrature_divider,
         5175,
         4095,
         kQuadratureDividerExtent,
         {"FF1", "FF2", "D", "CK", "Q", "4f IN", "I (0°)", "Q (90°)", "4f", "f  0°", "f  90°"}},
        {"ssb detector",
         draw_ssb_detector,
         11295,
         10215,
         kSsbDetectorExtent,
         {"IF IN", "455 kHz", "PRODUCT DET 1", "PRODUCT DET 2", "BFO", "BFO 0°", "BFO 90°",
          "RF PSN  0° / 90°", "fu0", "fl5", "AF PSN (6 stages)  line A", "Σ", "SUMMING AMP",
          "AF OUT", "SPEAKER AMP", "AF AMP", "SP 8Ω", "ALL-PASS SECTION (each box)"}},
        {"chebyshev lowpass response",
         draw_chebyshev_lowpass_response,
         12135,
         7215,
         kChebyshevLowpassExtent,
         {"GAIN  (dB)", "FREQUENCY  (Hz)", "fc = 3400 Hz", "+10", "0", "-80", "10", "1k", "10k"}},
    };
    return all;
}

// Each call gives a fresh sheet the size of the box, so every test sees only the items of the one
// picture it draws.
Sheet drawn(const Picture& p) {
    Sheet sheet(p.box_width_twips, p.box_height_twips);
    p.draw(sheet);
    return sheet;
}

TEST(Pictures, DrawInPixelsAndStayInsideTheVisiblePartOfTheirBox) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.name);
        const Sheet sheet = drawn(p);
        // Fifteen twips to the pixel: an 11175-twip box gives 745 units across, so one sheet unit
        // is one pixel.
        EXPECT_NEAR(sheet.scale_width(), p.box_width_twips / 15, 1e-9);
        EXPECT_NEAR(sheet.scale_height(), p.box_height_twips / 15, 1e-9);
        ASSERT_FALSE(sheet.items().empty());
        // The visible part can be smaller than the scaled box. Its edges count as inside.
        const Box visible{0, 0, p.extent.width, p.extent.height};
        const auto in_view = [&](double x, double y) {
            return x >= visible.left && x <= visible.right && y >= visible.top &&
                   y <= visible.bottom;
        };
        for (const SheetItem& item : sheet.items()) {
            if (const auto* line = std::get_if<LineItem>(&item)) {
                // The view is a rectangle, so a line with both ends inside it lies wholly inside.
                EXPECT_TRUE(in_view(line->x1, line->y1) && in_view(line->x2, line->y2))
                    << line->x1 << "," << line->y1 << " - " << line->x2 << "," << line->y2;
            } else if (const auto* arc = std::get_if<ArcItem>(&item)) {
                // An arc is checked through the bounding square of its whole circle, even when
                // only part of the circle is drawn.
                EXPECT_TRUE(in_view(arc->x - arc->r, arc->y - arc->r) &&
                            in_view(arc->x + arc->r, arc->y + arc->r))
                    << arc->x << "," << arc->y;
            } else {
                // Any item that is neither a line nor an arc is taken to be text; std::get throws
                // if the variant holds something else.
                const Box box = text_box(std::get<TextItem>(item));
                EXPECT_TRUE(in_view(box.left, box.top) && in_view(box.right, box.bottom))
                    << std::get<TextItem>(item).text;
            }
        }
    }
}

TEST(Pictures, CarryTheirLabels) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.name);
        const Sheet sheet = drawn(p);
        // operator[] starts a missing label at zero, so an absent label fails the check. A label
        // printed twice still passes.
        std::map<std::string, int> printed;
        for (const SheetItem& item : sheet.items()) {
            if (const auto* t = std::get_if<TextItem>(&item)) ++printed[t->text];
        }
        for (const std::string& label : p.labels) EXPECT_GT(printed[label], 0) << label;
    }
}

// Readability: no text runs into another text or has a wire or part drawn through it.
TEST(Pictures, TextsStayClearOfEachOtherAndOfTheDrawing) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.name);
        const Sheet sheet = drawn(p);
        // Each pair of texts is compared once. Every text is then checked against every line; arcs
        // are not checked against text.
        std::vector<const TextItem*> texts;
        for (const SheetItem& item : sheet.items()) {
            if (const auto* t = std::get_if<TextItem>(&item)) texts.push_back(t);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The width is an estimate: allow a pixel of slack on every side.
            const Box box = shrunk(text_box(*texts[i]), 1);
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Box other = shrunk(text_box(*texts[j]), 1);
                // Boxes that are separated on either axis are apart, and boxes whose shrunk edges
                // only touch count as apart too.
                const bool apart = box.right <= other.left || other.right <= box.left ||
                                   box.bottom <= other.top || other.bottom <= box.top;
                EXPECT_TRUE(apart) << texts[i]->text << " / " << texts[j]->text;
            }
            for (const SheetItem& item : sheet.items()) {
                if (const auto* line = std::get_if<LineItem>(&item)) {
                    EXPECT_FALSE(crosses(box, line->x1, line->y1, line->x2, line->y2))
                        << texts[i]->text << " under " << line->x1 << "," << line->y1 << " - "
                        << line->x2 << "," << line->y2;
                }
            }
        }
    }
}

// The divider's timing diagram: the outputs run at a quarter of the clock, the second one a
// clock period (90 degrees of the output) behind the first.
TEST(Pictures, DividerTimingShowsTheOutputsInQuadrature) {
    // Index 1 is the quadrature divider in the order pictures() lists them.
    const Picture& divider = pictures()[1];
    const Sheet sheet = drawn(divider);
    // Rising edges of each waveform row, found by the row's label.
    std::map<std::string, double> row_of;
    for (const SheetItem& item : sheet.items()) {
        // Each label is mapped to its y. If the same text is printed more than once, the last
        // one's y is kept.
        if (const auto* t = std::get_if<TextItem>(&item)) row_of[t->text] = t->y;
    }
    const auto rising_edges = [&](const std::string& row) {
        std::vector<double> xs;
        const double top = row_of.at(row);
        for (const SheetItem& item : sheet.items()) {
            const auto* line = std::get_if<LineItem>(&item);
            // A rising edge is a vertical line drawn upward (y2 < y1, since y grows downward)
            // whose top lies within 4 units of the row label's y and whose x is beyond 40.
            if (line && line->x1 == line->x2 && line->y2 < line->y1 &&
                std::abs(line->y2 - top) < 4 && line->x1 > 40) {
                xs.push_back(line->x1);
            }
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    const std::vector<double> clock = rising_edges("4f");
    const std::vector<double> in_phase = rising_edges("f  0°");
    const std::vector<double> quadrature = rising_edges("f  90°");
    ASSERT_GE(clock.size(), 8u);
    ASSERT_EQ(in_phase.size(), 2u);
    ASSERT_EQ(quadrature.size(), 2u);
    // The clock period comes from its first two edges. With clock edges at 100, 110 and onward,
    // the period is 10: the in-phase output must rise at 100 and 140, and the quadrature output at
    // 110 and 150.
    const double period = clock[1] - clock[0];
    EXPECT_NEAR(in_phase[0], clock[0], 1e-9);
    EXPECT_NEAR(in_phase[1] - in_phase[0], 4 * period, 1e-9);
    EXPECT_NEAR(quadrature[0] - in_phase[0], period, 1e-9);
    EXPECT_NEAR(quadrature[1] - quadrature[0], 4 * period, 1e-9);
}

// Returns the first text item that matches exactly. The reference points into the sheet and stays
// valid only while the sheet lives unchanged. A missing label throws, and gtest reports the throw
// as a failed test.
const TextItem& text_of(const Sheet& sheet, const std::string& wanted) {
    for (const SheetItem& item : sheet.items()) {
        const auto* t = std::get_if<TextItem>(&item);
        if (t && t->text == wanted) return *t;
    }
    throw std::runtime_error("no text " + wanted);
}

// The sample is a Chebyshev 0.25 dB lowpass of order 6 cut off at 3400 Hz: it ripples by
// 0.25 dB up to the cutoff, leaves the ripple band there, and a sixth order is about 50 dB down
// an octave higher (a fifth would be 39 dB).
TEST(Pictures, ChebyshevLowpassRipplesUpToItsCutoffAndFallsAsASixthOrder) {
    double peak = -1e9;
    double valley = 1e9;
    for (int i = 0; i <= 20000; ++i) {
        // 20001 log-spaced points, from 3400 Hz at i = 0 down to 3.4 Hz at i = 20000.
        const double f = 3400 * std::pow(10.0, -3.0 * i / 20000);  // three decades below
        peak = std::max(peak, chebyshev_lowpass_gain_db(f));
        valley = std::min(valley, chebyshev_lowpass_gain_db(f));
    }
    // The gain at the cutoff lies 0.25 dB below the peak, so the cutoff sits at the bottom of the
    // ripple band.
    EXPECT_NEAR(chebyshev_lowpass_gain_db(3400) - peak, -0.25, 0.005);
    EXPECT_NEAR(peak - valley, 0.25, 0.005);
    // Unity-gain stages: the passband stays within the ripple above 0 dB.
    EXPECT_NEAR(chebyshev_lowpass_gain_db(1), 0, 1e-6);
    EXPECT_NEAR(peak, 0.25, 0.005);
    // One octave above the cutoff the gain must be -50.3 dB, give or take 0.5 dB.
    EXPECT_NEAR(chebyshev_lowpass_gain_db(6800), -50.3, 0.5);
    double previous = chebyshev_lowpass_gain_db(3400);
    // Above the cutoff the gain must fall strictly at every 50 Hz step up to 10 kHz, starting from
    // its value at 3400 Hz.
    for (double f = 3450; f <= 10000; f += 50) {
        EXPECT_LT(chebyshev_lowpass_gain_db(f), previous) << f;
        previous = chebyshev_lowpass_gain_db(f);
    }
}

// The curve is plotted on its own axis labels: read the dB scale off the "0" and "-80"
// labels and the frequency scale off "10" and "10k", and every point of the curve must lie on
// the gain at its frequency.
TEST(Pictures, ChebyshevLowpassCurveFollowsTheLabelledAxes) {
    // The same twip size the picture list uses for this drawing.
    Sheet sheet(12135, 7215);
    draw_chebyshev_lowpass_response(sheet);
    // The middle of a label's height is taken as the height of its gridline.
    const double half = text_height(text_of(sheet, "0").size) / 2;
    const double zero_db_y = text_of(sheet, "0").y + half;
    // Sheet units per dB, positive because lower gains sit lower on the sheet. If "0" is centred
    // at y 50 and "-80" at y 450, per_db is 5, and -3 dB plots at y 65.
    const double per_db = (text_of(sheet, "-80").y + half - zero_db_y) / 80;
    const auto centre_x = [&](const std::string& label) {
        const TextItem& t = text_of(sheet, label);
        return t.x + text_width(t.text, t.size) / 2;
    };
    const double x_10 = centre_x("10");
    // "10" to "10k" spans three decades, so the x distance between their centres is divided by 3.
    const double per_decade = (centre_x("10k") - x_10) / 3;
    int points = 0;
    for (const SheetItem& item : sheet.items()) {
        const auto* line = std::get_if<LineItem>(&item);
        // The curve is told apart by its colour; only its segments are checked, each at its end
        // point (x2, y2). One decade right of x_10 reads as 100 Hz.
        if (!line || line->color != Rgb{0, 0, 192}) continue;
        const double f = 10 * std::pow(10.0, (line->x2 - x_10) / per_decade);
        EXPECT_NEAR(line->y2, zero_db_y - per_db * chebyshev_lowpass_gain_db(f), 1e-6) << f;
        ++points;
    }
    // More than 700 segments are required, so a nearly empty curve cannot pass.
    EXPECT_GT(points, 700);
}

// The inset shows the tool's own drawing of the sample filter, whole, undistorted and inside
// its box.
TEST(Pictures, ChebyshevLowpassSchematicFillsItsInsetWhole) {
    Sheet sheet(7215, 4095);
    draw_chebyshev_lowpass_schematic(sheet);
    // Equal width and height ratios mean the sheet has the same units per pixel both ways, so the
    // drawing is not stretched.
    EXPECT_NEAR(sheet.scale_width() / sheet.scale_height(), 7215.0 / 4095.0, 1e-9);
    // The box is 7215 / 15 = 481 pixels wide. This factor turns text sizes, measured in pixels,
    // into sheet units.
    const double units_per_pixel = sheet.scale_width() / (7215.0 / 15);
    // The scale need not start at zero, so the bounds come from its left and top.
    const double left = sheet.scale_left();
    const double top = sheet.scale_top();
    const double right = left + sheet.scale_width();
    const double bottom = top + sheet.scale_height();
    const auto inside = [&](double x, double y) {
        return x >= left && x <= right && y >= top && y <= bottom;
    };
    std::map<std::string, int> printed;
    for (const SheetItem& item : sheet.items()) {
        if (const auto* line = std::get_if<LineItem>(&item)) {
            EXPECT_TRUE(inside(line->x1, line->y1) && inside(line->x2, line->y2));
        } else if (const auto* t = std::get_if<TextItem>(&item)) {
            ++printed[t->text];
            // Every text in the inset must use the inset's own point size.
            EXPECT_EQ(t->size, kChebyshevLowpassSchematicPoints);
            EXPECT_TRUE(inside(t->x, t->y) &&
                        inside(t->x + text_width(t->text, t->size) * units_per_pixel,
                               t->y + text_height(t->size) * units_per_pixel))
                << t->text;
        }
    }
    EXPECT_EQ(printed["Chebyshev 0.25dB"], 1);
    EXPECT_EQ(printed["3400Hz"], 1);
    EXPECT_EQ(printed["22.n"], 3);  // the three feedback capacitors
}

// Lead-to-lead parts must join the wires they stand in, whatever their direction.
TEST(SchematicSymbols, TwoTerminalPartsReachBothEndsAndStayNearTheirAxis) {
    using Part = void (*)(Sheet&, Point, Point);
    // All three parts share one signature: they draw from one point to the other.
    const std::vector<std::pair<const char*, Part>> parts{
        {"resistor", resistor}, {"capacitor", capacitor}, {"diode", diode}};
    // The placements run left to right, bottom to top (y falling) and diagonally, so each
    // direction is covered.
    const std::vector<std::pair<Point, Point>> placements{
        {{10, 50}, {90, 50}}, {{50, 90}, {50, 10}}, {{20, 20}, {60, 60}}};
    for (const auto& [name, draw] : parts) {
        for (const auto& [a, b] : placements) {
            SCOPED_TRACE(std::string(name) + " from " + std::to_string(a.x) + "," +
                         std::to_string(a.y));
            // 1500 twips is 100 pixels, and the scale runs 0 to 100, so one unit is one pixel.
            Sheet sheet(1500, 1500);
            sheet.scale(0, 0, 100, 100);
            draw(sheet, a, b);
            bool reaches_a = false;
            bool reaches_b = false;
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            for (const SheetItem& item : sheet.items()) {
                // Every item these parts draw must be a line; any other item makes std::get throw.
                const auto& line = std::get<LineItem>(item);
                for (const Point end : {Point{line.x1, line.y1}, Point{line.x2, line.y2}}) {
                    reaches_a |= std::hypot(end.x - a.x, end.y - a.y) < 1e-9;
                    reaches_b |= std::hypot(end.x - b.x, end.y - b.y) < 1e-9;
                    // Distance along and across the part's axis.
                    const double along =
                        ((end.x - a.x) * (b.x - a.x) + (end.y - a.y) * (b.y - a.y)) / length;
                    const double across =
                        std::abs((end.x - a.x) * (b.y - a.y) - (end.y - a.y) * (b.x - a.x)) /
                        length;
                    // Nothing may reach past either terminal or stray more than 10 units from the
                    // axis.
                    EXPECT_GE(along, -1e-9);
                    EXPECT_LE(along, length + 1e-9);
                    EXPECT_LE(across, 10);
                }
            }
            EXPECT_TRUE(reaches_a);
            EXPECT_TRUE(reaches_b);
        }
    }
}

TEST(SchematicSymbols, AHopKeepsTheWireWholeAndArchesOverTheCrossing) {
    Sheet sheet(1500, 1500);
    sheet.scale(0, 0, 100, 100);
    // The checks below pin the result: a vertical wire at x 40 running from y 10 to y 80, with a
    // hop centred on y 50.
    wire_hopping(sheet, 40, 80, 10, 50);
    // Exactly three items, in order: the upper line, the arc and the lower line.
    ASSERT_EQ(sheet.items().size(), 3u);
    const auto& upper = std::get<LineItem>(sheet.items()[0]);
    const auto& hop = std::get<ArcItem>(sheet.items()[1]);
    const auto& lower = std::get<LineItem>(sheet.items()[2]);
    EXPECT_EQ(upper.y1, 10);
    // The lines end exactly at the arc's top and bottom, so the wire has no gap.
    EXPECT_EQ(upper.y2, hop.y - hop.r);
    EXPECT_EQ(lower.y1, hop.y + hop.r);
    EXPECT_EQ(lower.y2, 80);
    EXPECT_EQ(hop.x, 40);
    EXPECT_EQ(hop.y, 50);
}

}  // namespace
}  // namespace morvanex::pictures
