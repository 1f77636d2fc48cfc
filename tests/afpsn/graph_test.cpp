// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "designed.h"
#include "support/sheet_items.h"

namespace morvanex::afpsn {
namespace {

using testing::find_text;
using testing::has_text;
using testing::lines_of;
using testing::texts_of;

// The picture box after the window's resize: 0.7 x and 0.6 x a client width of 10575 twips.
Sheet graph_sheet() {
    // Static, so the metrics outlive every sheet that graph_sheet returns. The sheet is given only
    // its address.
    static const FixedTextMetrics metrics;
    // 7402.5 is 0.7 × 10575 and 6345 is 0.6 × 10575.
    Sheet sheet(7402.5, 6345, &metrics);
    set_graph_scale(sheet);
    return sheet;
}

// Rounds through float. Expected coordinates can then be compared exactly with values the sheet
// stored in single precision.
double single(double v) {
    return static_cast<float>(v);
}

// A segment of zero length is neither horizontal nor vertical, so the curve's first point is not
// taken for grid.
bool horizontal(const LineItem& l) {
    return l.y1 == l.y2 && l.x1 != l.x2;
}
bool vertical(const LineItem& l) {
    return l.x1 == l.x2 && l.y1 != l.y2;
}

// A drawing of the whole graph, as the window makes it.
struct Drawn {
    // axes_items records how many items the axes produced. Everything after that index was drawn
    // by draw_curve.
    Sheet sheet = graph_sheet();
    size_t axes_items = 0;
};

Drawn draw_all(const Design& d, const std::string& stage_text) {
    Drawn drawn;
    draw_axes(drawn.sheet);
    drawn.axes_items = drawn.sheet.items().size();
    draw_curve(drawn.sheet, d, stage_text);
    return drawn;
}

// The curve: the items after the axes, up to the first red line (the arrow).
std::vector<LineItem> curve_of(const Drawn& drawn) {
    // Stops at the first item that is not a line, as well as at the first red line, so the
    // annotation texts are never taken for curve.
    std::vector<LineItem> out;
    const auto& items = drawn.sheet.items();
    for (size_t i = drawn.axes_items; i < items.size(); ++i) {
        const auto* line = std::get_if<LineItem>(&items[i]);
        if (!line || line->color == colours::red) break;
        out.push_back(*line);
    }
    return out;
}

// The four sweeps visit 91 + 451 + 901 + 901 frequencies.
constexpr size_t kCurvePoints = 2344;

// x is log10(f / 1000 Hz) and y runs down from 0. phase_y is 50 per degree about 90: 90.6 degrees
// gives 50 − 30 = 20 (top of the plot), and 89 degrees gives 50 + 50 = 100 (bottom).
TEST(AfpsnGraph, ScaleMapsTheDecadesAndDegrees) {
    const Sheet sheet = graph_sheet();
    EXPECT_DOUBLE_EQ(sheet.scale_left(), single(-2.3));
    EXPECT_DOUBLE_EQ(sheet.scale_top(), 0);
    EXPECT_DOUBLE_EQ(sheet.scale_width(), single(2.2) - single(-2.3));
    EXPECT_DOUBLE_EQ(sheet.scale_height(), 110);
    EXPECT_DOUBLE_EQ(phase_y(90), 50);
    EXPECT_DOUBLE_EQ(phase_y(90.6), 20);
    EXPECT_DOUBLE_EQ(phase_y(89), 100);
}

// Values past the plot are held at the edges. 88.5 degrees would give 125, which is held at 100,
// and 91 degrees would give 0, which is held at 20. Inside the plot the clamp changes nothing.
TEST(AfpsnGraph, ClampingKeepsTheCurveBetween20And100) {
    EXPECT_DOUBLE_EQ(clamped_phase_y(88.5), 100);
    EXPECT_DOUBLE_EQ(clamped_phase_y(91), 20);
    EXPECT_DOUBLE_EQ(clamped_phase_y(90.1), phase_y(90.1));
    EXPECT_DOUBLE_EQ(clamped_phase_y(89), 100);
    EXPECT_DOUBLE_EQ(clamped_phase_y(90.6), 20);
}

// The horizontal lines run from x = -2 to 2, which is 10 Hz to 100 kHz. The 17 black lines step by
// 5 from y = 20 to 100, and the one blue line marks 90 degrees at y = 50.
TEST(AfpsnGraph, AxesHaveSeventeenGridLinesAndTheBlueNinetyDegreeLine) {
    Sheet sheet = graph_sheet();
    draw_axes(sheet);
    std::vector<double> black_ys;
    int blue = 0;
    for (const auto& l : lines_of(sheet)) {
        if (!horizontal(l)) continue;
        EXPECT_EQ(l.x1, -2);
        EXPECT_EQ(l.x2, 2);
        if (l.color == colours::blue) {
            ++blue;
            EXPECT_EQ(l.y1, 50);
        } else {
            EXPECT_EQ(l.color, colours::black);
            black_ys.push_back(l.y1);
        }
    }
    ASSERT_EQ(black_ys.size(), 17u);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(black_ys[i], 20 + 5 * i);
    EXPECT_EQ(blue, 1);

    // The blue line lies over the black one at 50: it comes after the whole horizontal grid.
    const auto lines = lines_of(sheet);
    // Index 17 comes right after the 17 black lines, so the blue line is drawn last of the
    // horizontals and shows on top.
    EXPECT_EQ(lines[17].color, colours::blue);
}

// Each decade has ten vertical lines, at 1× to 10× its start. The decades meet at -1, 0 and 1, so
// 40 lines fall on 37 distinct x values.
TEST(AfpsnGraph, VerticalGridHasTenLinesEachOfFourDecades) {
    Sheet sheet = graph_sheet();
    draw_axes(sheet);
    std::vector<double> xs;
    for (const auto& l : lines_of(sheet)) {
        if (!vertical(l)) continue;
        EXPECT_EQ(l.y1, 20);
        EXPECT_EQ(l.y2, 100);
        EXPECT_EQ(l.color, colours::black);
        xs.push_back(l.x1);
    }
    // Neighbouring decades share their boundary: 40 lines drawn at 37 places.
    ASSERT_EQ(xs.size(), 40u);
    EXPECT_EQ(std::set<double>(xs.begin(), xs.end()).size(), 37u);
    EXPECT_EQ(xs.front(), -2);
    EXPECT_EQ(xs.back(), 2);
    EXPECT_EQ(xs[9], -1);   // 10 x 10 Hz
    EXPECT_EQ(xs[10], -1);  // 1 x 100 Hz
    // The second line is 20 Hz: -2 + log10(2), about -1.699, after rounding to float.
    EXPECT_EQ(xs[1], single(-2 + morvanex::log10(2)));
    EXPECT_NEAR(xs[1], -1.69897, 1e-5);
    // 58 lines in all: 17 black horizontal, 1 blue and 40 vertical.
    EXPECT_EQ(lines_of(sheet).size(), 17u + 1u + 40u);
}

// The labels sit at y = 101, one unit below the bottom grid line at 100. The last label carries
// the unit, "100KHz".
TEST(AfpsnGraph, FrequencyLabelsSitUnderTheGrid) {
    Sheet sheet = graph_sheet();
    draw_axes(sheet);
    const auto texts = texts_of(sheet);
    struct Label {
        const char* text;
        double x;
    };
    for (const Label& label : {Label{"10", -2.03}, Label{"100", -1.1}, Label{"1K", -0.03},
                               Label{"10K", 0.96}, Label{"100KHz", 1.8}}) {
        const TextItem* t = find_text(texts, label.text);
        ASSERT_NE(t, nullptr) << label.text;
        EXPECT_EQ(t->x, single(label.x)) << label.text;
        EXPECT_EQ(t->y, 101) << label.text;
        EXPECT_EQ(t->color, colours::black);
    }
}

// The labels are at x = -2.24. The nth label has y = 5n + 19, so " 90.5 " is at 24, one unit above
// its line at phase_y(90.5) = 25. There are 15 phase labels, which with the 5 frequency labels
// makes 20 texts.
TEST(AfpsnGraph, PhaseLabelsAreCanvasNumbersAboveTheirGridLines) {
    Sheet sheet = graph_sheet();
    draw_axes(sheet);
    std::vector<std::string> labels;
    for (const auto& t : texts_of(sheet)) {
        if (t.x != single(-2.24)) continue;
        labels.push_back(t.text);
        EXPECT_EQ(t.y, 5 * static_cast<double>(labels.size()) + 19) << t.text;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{" 90.5 ", " 90.4 ", " 90.3 ", " 90.2 ", " 90.1 ",
                                                " 90 ", " 89.9 ", " 89.8 ", " 89.7 ", " 89.6 ",
                                                " 89.5 ", " 89.4 ", " 89.3 ", " 89.2 ", " 89.1 "}));
    EXPECT_EQ(texts_of(sheet).size(), 5u + 15u);
}

TEST(AfpsnGraph, CoordinatesGoThroughSinglePrecision) {
    Sheet sheet = graph_sheet();
    draw_axes(sheet);
    const auto texts = texts_of(sheet);
    const TextItem* ten = find_text(texts, "10");
    ASSERT_NE(ten, nullptr);
    EXPECT_NE(ten->x, -2.03);  // the double literal is not representable as a float
    EXPECT_EQ(ten->x, static_cast<double>(static_cast<float>(-2.03)));

    // Every coordinate of a full drawing, lines and texts alike, must equal its own float
    // rounding.
    const Drawn drawn = draw_all(designed(70, 7, 350), "7");
    for (const auto& item : drawn.sheet.items()) {
        std::visit(
            [](const auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, LineItem>) {
                    EXPECT_EQ(it.x1, single(it.x1));
                    EXPECT_EQ(it.y1, single(it.y1));
                    EXPECT_EQ(it.x2, single(it.x2));
                    EXPECT_EQ(it.y2, single(it.y2));
                } else if constexpr (std::is_same_v<T, TextItem>) {
                    EXPECT_EQ(it.x, single(it.x));
                    EXPECT_EQ(it.y, single(it.y));
                }
            },
            item);
    }
}

// The four runs add up to 2344 points. 91 points is 10 to 100 Hz in 1 Hz steps and 451 is 100 to
// 1000 Hz in 2 Hz steps, as the 11 Hz and 102 Hz checks below show. The last two runs have 901
// points each.
TEST(AfpsnGraph, DefaultDesignCurveSweepsFourRunsWithBothEnds) {
    const Design d = designed(70, 7, 350);
    const Drawn drawn = draw_all(d, "7");
    const auto curve = curve_of(drawn);
    ASSERT_EQ(curve.size(), kCurvePoints);

    // Starts at 10 Hz, where the curve is on the bottom edge.
    EXPECT_EQ(curve.front().x1, -2);
    EXPECT_EQ(curve.front().y1, single(clamped_phase_y(d.phase_difference_degrees(10))));
    // At 10 Hz the phase difference is below 89 degrees, so it is held at the bottom edge, y =
    // 100.
    EXPECT_EQ(curve.front().y1, 100);
    // The first segment goes to 10 Hz itself; each next one starts where the last ended.
    EXPECT_EQ(curve.front().x2, -2);
    // Each segment starts exactly where the previous one ended, so the segments form one unbroken
    // polyline.
    for (size_t i = 1; i < curve.size(); ++i) {
        ASSERT_EQ(curve[i].x1, curve[i - 1].x2) << i;
        ASSERT_EQ(curve[i].y1, curve[i - 1].y2) << i;
    }
    // 100 Hz, 1 kHz and 10 kHz end one run and start the next: visited twice.
    EXPECT_EQ(curve[90].x2, -1);
    EXPECT_EQ(curve[91].x2, -1);
    EXPECT_EQ(curve[91 + 450].x2, 0);
    EXPECT_EQ(curve[91 + 451].x2, 0);
    EXPECT_EQ(curve[91 + 451 + 900].x2, 1);
    EXPECT_EQ(curve[91 + 451 + 901].x2, 1);
    EXPECT_EQ(curve.back().x2, 2);
    // Second point of the first run is 11 Hz; of the second run 102 Hz.
    EXPECT_EQ(curve[1].x2, single(morvanex::log10(11.0 / 1000)));
    EXPECT_EQ(curve[92].x2, single(morvanex::log10(102.0 / 1000)));
}

TEST(AfpsnGraph, DefaultDesignCurveStaysNearNinetyDegreesInTheBand) {
    const Drawn drawn = draw_all(designed(70, 7, 350), "7");
    const double x20 = morvanex::log10(20.0 / 1000);
    const double x5k = morvanex::log10(5000.0 / 1000);
    const double x10k = morvanex::log10(10000.0 / 1000);
    int in_band = 0;
    bool falls_to_bottom = false;
    for (const auto& l : curve_of(drawn)) {
        ASSERT_GE(l.y2, 20);
        ASSERT_LE(l.y2, 100);
        // The band count is 81 + 451 + 401: 20 to 100 Hz in 1 Hz steps, all of 100 to 1000 Hz,
        // then 1000 to 5000 Hz in 10 Hz steps.
        if (l.x2 >= x20 - 1e-6 && l.x2 <= x5k + 1e-6) {  // x went through a float
            ++in_band;
            // The ripple of a 70 dB design is about +-0.04 degree: y 48 to 52, give or take
            // a hundredth.
            EXPECT_GE(l.y2, 47.95) << l.x2;
            EXPECT_LE(l.y2, 52.05) << l.x2;
        }
        // x10k + 0.05 is about 11.2 kHz. Beyond it every point must lie on the bottom edge.
        if (l.x2 > x10k + 0.05) {
            EXPECT_EQ(l.y2, 100) << l.x2;
            falls_to_bottom = true;
        }
    }
    EXPECT_EQ(in_band, 81 + 451 + 401);
    EXPECT_TRUE(falls_to_bottom);
}

// The red shaft runs from (0, 63) to the curve's true value at the centre. For 350 Hz that is x =
// log10(0.35) ≈ -0.456. The two head strokes start 0.025 to each side and 2 units below the tip.
TEST(AfpsnGraph, DefaultDesignArrowAndAnnotation) {
    const Design d = designed(70, 7, 350);
    const Drawn drawn = draw_all(d, "7");
    const auto lines = lines_of(drawn.sheet);
    const auto red_begin = std::find_if(lines.begin(), lines.end(),
                                        [](const LineItem& l) { return l.color == colours::red; });
    ASSERT_EQ(lines.end() - red_begin, 3);
    const LineItem& shaft = red_begin[0];
    EXPECT_EQ(shaft.x1, 0);
    EXPECT_EQ(shaft.y1, 63);
    EXPECT_NEAR(shaft.x2, -0.456, 0.0005);
    EXPECT_EQ(shaft.x2, single(morvanex::log10(0.35)));
    EXPECT_EQ(shaft.y2, single(phase_y(d.phase_difference_degrees(350))));
    EXPECT_NEAR(shaft.y2, 48.32, 0.01);  // 90.034 degrees: a ripple peak
    // Arrowhead: up the left flank to the tip, down the right flank.
    EXPECT_EQ(red_begin[1].x1, single(shaft.x2 - 0.025));
    EXPECT_EQ(red_begin[1].y1, single(shaft.y2 + 2));
    EXPECT_EQ(red_begin[1].x2, shaft.x2);
    EXPECT_EQ(red_begin[1].y2, shaft.y2);
    EXPECT_EQ(red_begin[2].x1, shaft.x2);
    EXPECT_EQ(red_begin[2].y1, shaft.y2);
    EXPECT_EQ(red_begin[2].x2, single(shaft.x2 + 0.025));
    EXPECT_EQ(red_begin[2].y2, single(shaft.y2 + 2));

    const auto texts = texts_of(drawn.sheet);
    struct Expected {
        const char* text;
        double x, y;
        Rgb color;
    };
    // Six annotation texts: the suppression and "dB" in red near the shaft's foot, and the stage
    // count and centre at y = 10 in black.
    for (const Expected& e :
         {Expected{"-70.66", -0.02, 65, colours::red}, Expected{"dB", 0.32, 65, colours::red},
          Expected{"7", -1, 10, colours::black}, Expected{"stages", -0.9, 10, colours::black},
          Expected{"Center =", 0, 10, colours::black}, Expected{"350", 0.4, 10, colours::black}}) {
        const TextItem* t = find_text(texts, e.text);
        ASSERT_NE(t, nullptr) << e.text;
        EXPECT_EQ(t->x, single(e.x)) << e.text;
        EXPECT_EQ(t->y, e.y) << e.text;
        EXPECT_EQ(t->color, e.color) << e.text;
    }
    // The annotation is the last thing drawn, and the foreground ends black.
    EXPECT_EQ(std::get<TextItem>(drawn.sheet.items().back()).text, "350");
    EXPECT_EQ(drawn.sheet.fore_color(), colours::black);
    // The item count is the axes, then 2344 curve segments, then 3 red strokes, then 6 texts, with
    // nothing else drawn.
    EXPECT_EQ(drawn.sheet.items().size(), drawn.axes_items + kCurvePoints + 3 + 6);
}

// The stage text is printed exactly as entered. "7.0" is not reduced to "7".
TEST(AfpsnGraph, StageTextIsPrintedAsEntered) {
    const Drawn drawn = draw_all(designed(70, 7, 350), "7.0");
    EXPECT_TRUE(has_text(drawn.sheet, "7.0"));
    EXPECT_FALSE(has_text(drawn.sheet, "7"));
}

// The 80 dB design stays within ±0.01 degree from 30 to 3000 Hz. The plotted points there number
// 71 + 451 + 201: 30 to 100 Hz in 1 Hz steps, all of 100 to 1000 Hz, and 1000 to 3000 Hz in 10 Hz
// steps.
TEST(AfpsnGraph, EightyDecibelSevenStagesPrintsItsSuppressionAndStaysFlat) {
    const Design d = designed(80, 7, 350);
    for (double f = 30; f <= 3000; f += 1) {
        const double deg = d.phase_difference_degrees(f);
        ASSERT_GE(deg, 89.99) << f;
        ASSERT_LE(deg, 90.01) << f;
    }
    const Drawn drawn = draw_all(d, "7");
    const auto texts = texts_of(drawn.sheet);
    const TextItem* s = find_text(texts, "-85.32");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->color, colours::red);
    const double x30 = morvanex::log10(30.0 / 1000);
    const double x3k = morvanex::log10(3000.0 / 1000);
    int points = 0;
    for (const auto& l : curve_of(drawn)) {
        if (l.x2 < x30 - 1e-6 || l.x2 > x3k + 1e-6) continue;
        ++points;
        EXPECT_GE(l.y2, single(phase_y(90.01))) << l.x2;
        EXPECT_LE(l.y2, single(phase_y(89.99))) << l.x2;
    }
    EXPECT_EQ(points, 71 + 451 + 201);
}

TEST(AfpsnGraph, CentreAtOneKilohertzPointsAtTheMiddleDecade) {
    const Drawn drawn = draw_all(designed(60, 10, 1000), "10");
    const auto lines = lines_of(drawn.sheet);
    const auto shaft = std::find_if(lines.begin(), lines.end(),
                                    [](const LineItem& l) { return l.color == colours::red; });
    ASSERT_NE(shaft, lines.end());
    // A 1000 Hz centre gives x = log10(1000 / 1000) = 0, so the arrow tip is on the middle decade
    // line.
    EXPECT_EQ(shaft->x2, 0);
    EXPECT_TRUE(has_text(drawn.sheet, "1000"));
    EXPECT_TRUE(has_text(drawn.sheet, "10"));
}

// A made-up network whose phase difference runs far above 90.6 degrees over the band: the
// curve is held on the top edge, while the arrow still points at the true, off-scale value.
TEST(AfpsnGraph, CurveIsClampedButTheArrowIsNot) {
    // The poles are set by hand and run() is never called. This puts the phase difference far off
    // scale in both directions without any tuning.
    Design d;
    d.seido = 70;
    d.stage = 6;
    d.f_cent = 350;
    for (int i = 0; i < 6; ++i) {
        d.f_low[i] = 1;
        d.f_up[i] = 1e6;
    }
    const Drawn drawn = draw_all(d, "6");
    // Every curve point is held at the top edge, y = 20.
    for (const auto& l : curve_of(drawn)) ASSERT_EQ(l.y2, 20) << l.x2;

    // Below 89 degrees everywhere: the bottom edge.
    for (int i = 0; i < 6; ++i) {
        d.f_low[i] = 1e6;
        d.f_up[i] = 1;
    }
    const Drawn low = draw_all(d, "6");
    for (const auto& l : curve_of(low)) ASSERT_EQ(l.y2, 100) << l.x2;

    const auto lines = lines_of(drawn.sheet);
    const auto shaft = std::find_if(lines.begin(), lines.end(),
                                    [](const LineItem& l) { return l.color == colours::red; });
    ASSERT_NE(shaft, lines.end());
    // The shaft is not clamped: its tip is taken straight from phase_y and lies far above the
    // plot.
    EXPECT_LT(shaft->y2, -40000);  // about 4550 - 50 * 1000 degrees
}

}  // namespace
}  // namespace morvanex::afpsn
