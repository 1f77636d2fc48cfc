// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/schematic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/sheet_items.h"

namespace morvanex::activefilter {
namespace {

constexpr DesignType kTypes[] = {DesignType::LowpassUnity, DesignType::LowpassGain,
                                 DesignType::HighpassUnity};

// The window's client area: 11910 x 9420 twips less the frame.
Sheet drawn(DesignType type, int order, Method method = Method::ButterWorth) {
    Settings s;
    s.select_method(method);
    s.pole_count = static_cast<std::int16_t>(order);
    Sheet sheet(11790, 8910);
    EXPECT_EQ(draw_design(sheet, s, type), RunCheck::Ready);
    return sheet;
}

using morvanex::testing::lines_of;
using morvanex::testing::texts_of;

bool has_line(const Sheet& sheet, double x1, double y1, double x2, double y2) {
    for (const LineItem& l : lines_of(sheet)) {
        if ((l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2) ||
            (l.x1 == x2 && l.y1 == y2 && l.x2 == x1 && l.y2 == y1)) {
            return true;
        }
    }
    return false;
}

bool has_text_at(const Sheet& sheet, const std::string& text, double x, double y) {
    for (const TextItem& t : texts_of(sheet)) {
        if (t.text == text && t.x == x && t.y == y) return true;
    }
    return false;
}

double distance_to_segment(const LineItem& l, double x, double y) {
    const double dx = l.x2 - l.x1;
    const double dy = l.y2 - l.y1;
    const double length2 = dx * dx + dy * dy;
    const double k =
        length2 == 0 ? 0 : std::clamp(((x - l.x1) * dx + (y - l.y1) * dy) / length2, 0.0, 1.0);
    return std::hypot(l.x1 + k * dx - x, l.y1 + k * dy - y);
}

TEST(ActiveFilterSchematic, DrawsTheSymbolsWhereTheyBelong) {
    // Unity lowpass of order 2: input, op-amp, output and the feedback wire below the stage.
    const Sheet lowpass = drawn(DesignType::LowpassUnity, 2);
    EXPECT_TRUE(has_line(lowpass, 224, 300, 244, 300));
    EXPECT_TRUE(has_line(lowpass, 396, 310, 396, 260));
    EXPECT_TRUE(has_line(lowpass, 396, 260, 436, 285));
    EXPECT_TRUE(has_line(lowpass, 436, 285, 396, 310));
    EXPECT_TRUE(has_line(lowpass, 446, 300, 476, 300));
    EXPECT_TRUE(has_line(lowpass, 300, 406, 446, 406));

    // Highpass of order 3: the first section's capacitor plates and its resistor to ground.
    const Sheet highpass = drawn(DesignType::HighpassUnity, 3);
    EXPECT_TRUE(has_line(highpass, 235, 290, 235, 310));
    EXPECT_TRUE(has_line(highpass, 241, 290, 241, 310));
    EXPECT_TRUE(has_line(highpass, 276, 300, 276, 330));
    EXPECT_TRUE(has_line(highpass, 268, 386, 284, 386));
    EXPECT_TRUE(has_line(highpass, 273, 390, 279, 390));

    // Gain lowpass of order 2: the gain network along y = 240 from its side ground at 306.
    const Sheet gain = drawn(DesignType::LowpassGain, 2);
    EXPECT_TRUE(has_line(gain, 376, 270, 376, 240));
    EXPECT_TRUE(has_line(gain, 306, 232, 306, 248));
    EXPECT_TRUE(has_line(gain, 301, 237, 301, 243));
    EXPECT_TRUE(has_line(gain, 306, 240, 323, 240));
    EXPECT_TRUE(has_line(gain, 429, 240, 446, 240));
    EXPECT_TRUE(has_line(gain, 446, 240, 446, 300));
    EXPECT_TRUE(has_text_at(gain, "10K", 320, 220));
    EXPECT_TRUE(has_text_at(gain, "5.8579K", 400, 220));
}

// Every sheet is a wired circuit: the only loose line ends are those of capacitor plates and
// earth bars (both ends each), the input at the left of each row and the output at its right.
// A stage placed a few units off, or a wire drawn short, leaves ends in the air; an end
// touches a line only when it lies on it.
TEST(ActiveFilterSchematic, EverySheetIsWiredWithoutLooseEnds) {
    for (DesignType type : kTypes) {
        for (int n = kMinOrder; n <= kMaxOrder; ++n) {
            SCOPED_TRACE(std::string(design_caption(type)) + ", order " + std::to_string(n));
            const std::vector<LineItem> lines = lines_of(drawn(type, n));
            int loose = 0;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                for (const auto& [x, y] :
                     {std::pair{lines[i].x1, lines[i].y1}, std::pair{lines[i].x2, lines[i].y2}}) {
                    bool touches = false;
                    for (std::size_t j = 0; j < lines.size() && !touches; ++j) {
                        touches = j != i && distance_to_segment(lines[j], x, y) <= 1e-9;
                    }
                    if (!touches) ++loose;
                }
            }
            const int second_order = n / 2;
            const int first_order = n % 2;
            // Plates and bars: two capacitors and an earth per second-order stage (the gain
            // lowpass adds the side earth), a capacitor and an earth per first-order section.
            int bars = 0;
            if (type == DesignType::LowpassGain) {
                bars = second_order * (4 + 2 + 2) + first_order * (2 + 2);
            } else {
                bars = second_order * (4 + 2) + first_order * (2 + 2);
            }
            const int rows = n >= 7 ? 2 : 1;
            EXPECT_EQ(loose, 2 * bars + 2 * rows);
        }
    }
}

// No wire runs into a part: a straight horizontal wire stops where a resistor's zigzag (or
// the op-amp's slanted side) begins and never passes a capacitor's plate. A first-order
// section's output line overlaps the next stage's lead, which is drawn on the same row, but
// ends before that part's body.
TEST(ActiveFilterSchematic, NoWireRunsIntoAPart) {
    for (DesignType type : kTypes) {
        for (int n = kMinOrder; n <= kMaxOrder; ++n) {
            SCOPED_TRACE(std::string(design_caption(type)) + ", order " + std::to_string(n));
            const std::vector<LineItem> lines = lines_of(drawn(type, n));
            for (const LineItem& wire : lines) {
                if (wire.y1 != wire.y2) continue;
                const double y = wire.y1;
                const double left = std::min(wire.x1, wire.x2);
                const double right = std::max(wire.x1, wire.x2);
                for (const LineItem& part : lines) {
                    const double top = std::min(part.y1, part.y2);
                    const double bottom = std::max(part.y1, part.y2);
                    const double part_left = std::min(part.x1, part.x2);
                    const double part_right = std::max(part.x1, part.x2);
                    // A slanted stroke reaching the wire's height, under the wire.
                    const bool into_stroke = part.x1 != part.x2 && part.y1 != part.y2 && top <= y &&
                                             y <= bottom && left < part_right && part_left < right;
                    // An upright line (a plate, a triangle's side) the wire crosses.
                    const bool across_upright = part.x1 == part.x2 && top < y && y < bottom &&
                                                left < part.x1 && part.x1 < right;
                    EXPECT_FALSE(into_stroke || across_upright)
                        << "the wire " << left << "-" << right << " at " << y
                        << " runs into the line (" << part.x1 << ", " << part.y1 << ")-(" << part.x2
                        << ", " << part.y2 << ")";
                }
            }
        }
    }
}

// Each value stands by its part: a series value above its row's wire, a shunt value right of
// the part hanging 50 above it, a gain-network value above that network's wire. Checked
// against the drawn lines, for every sheet.
TEST(ActiveFilterSchematic, EveryValueStandsByItsPart) {
    for (DesignType type : kTypes) {
        for (int n = kMinOrder; n <= kMaxOrder; ++n) {
            SCOPED_TRACE(std::string(design_caption(type)) + ", order " + std::to_string(n));
            Settings settings;
            settings.pole_count = static_cast<std::int16_t>(n);
            const FilterDesign d = design_filter(type, settings);
            const Sheet sheet = drawn(type, n);
            const std::vector<LineItem> lines = lines_of(sheet);
            const std::vector<TextItem> texts = texts_of(sheet);
            // A part's lead, zigzag or plate crossing the row under the text's first characters
            // (the op-amp's taller lines do not count).
            const auto wire_below = [&](const TextItem& t, double drop) {
                const double row = t.y + drop;
                return std::any_of(lines.begin(), lines.end(), [&](const LineItem& l) {
                    const double top = std::min(l.y1, l.y2);
                    const double bottom = std::max(l.y1, l.y2);
                    return top <= row && bottom >= row && bottom - top <= 20 &&
                           std::max(l.x1, l.x2) >= t.x && std::min(l.x1, l.x2) <= t.x + 20;
                });
            };
            const auto part_left_of = [&](const TextItem& t) {
                return std::any_of(lines.begin(), lines.end(), [&](const LineItem& l) {
                    return l.x1 == l.x2 && l.x1 >= t.x - 15 && l.x1 <= t.x - 3 &&
                           std::min(l.y1, l.y2) == t.y - 50;
                });
            };
            const double series_drop = type == DesignType::HighpassUnity ? 25 : 20;
            std::size_t next = 0;
            const auto take = [&](const std::string& wanted) -> const TextItem& {
                static const TextItem none{};
                if (next >= texts.size() || texts[next].text != wanted) {
                    ADD_FAILURE() << "expected text " << wanted;
                    return none;
                }
                return texts[next++];
            };
            for (int k = 0; k < d.stage_count; ++k) {
                SCOPED_TRACE("stage " + std::to_string(k + 1));
                const StageDesign& s = d.stages[k];
                EXPECT_TRUE(wire_below(take(s.series.text), series_drop));
                if (!s.first_order) {
                    EXPECT_TRUE(wire_below(take(s.series.text), series_drop));
                    EXPECT_TRUE(part_left_of(take(s.feedback.text)));
                }
                EXPECT_TRUE(part_left_of(take(s.to_ground.text)));
                if (type == DesignType::LowpassGain && !s.first_order) {
                    EXPECT_TRUE(wire_below(take("10K"), 20));
                    EXPECT_TRUE(wire_below(take(s.r_f.text), 20));
                }
            }
            EXPECT_EQ(texts.size() - next, type == DesignType::LowpassGain ? 7u : 3u);
            for (const TextItem& t : texts) EXPECT_TRUE(t.bold) << t.text;
        }
    }
}

TEST(ActiveFilterSchematic, ClosingTextsFollowTheValues) {
    struct Case {
        DesignType type;
        int order;
        std::vector<std::pair<std::string, std::pair<double, double>>> texts;
    };
    const Case cases[] = {
        {DesignType::LowpassUnity,
         5,
         {{"Butter Worth", {400, 450}}, {"Cutoff Freq=", {400, 480}}, {"3400Hz", {500, 480}}}},
        {DesignType::HighpassUnity,
         7,
         {{"Butter Worth", {300, 550}}, {"Cutoff Freq=", {500, 550}}, {"3400Hz", {600, 550}}}},
        {DesignType::HighpassUnity,
         8,
         {{"Butter Worth", {600, 450}}, {"Cutoff Freq=", {600, 480}}, {"3400Hz", {700, 480}}}},
        {DesignType::LowpassGain,
         2,
         {{"Butter Worth", {400, 450}},
          {"Cutoff Freq=", {400, 480}},
          {"3400Hz", {500, 480}},
          {"Amplitude=", {400, 510}},
          {"1.59", {490, 510}},
          {"(          )", {530, 510}},
          {"4.dB", {550, 510}}}},
        {DesignType::LowpassGain, 3, {{"(          )", {530, 510}}}},
        {DesignType::LowpassGain, 4, {{"(           )", {530, 510}}}},
        {DesignType::LowpassGain, 5, {{"(          )", {530, 510}}, {"10.3dB", {550, 510}}}},
        {DesignType::LowpassGain, 6, {{" (          )", {530, 510}}}},
        {DesignType::LowpassGain,
         7,
         {{"Butter Worth", {200, 550}},
          {"Cutoff Freq=", {400, 550}},
          {"3400Hz", {500, 550}},
          {"Amplitude=", {600, 550}},
          {" (          )", {730, 550}}}},
        {DesignType::LowpassGain,
         8,
         {{"Butter Worth", {600, 450}},
          {"Amplitude=", {600, 510}},
          {"6.84", {690, 510}},
          {" (           )", {730, 510}},
          {"16.7dB", {750, 510}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(design_caption(c.type)) + ", order " + std::to_string(c.order));
        const Sheet sheet = drawn(c.type, c.order);
        for (const auto& [text, at] : c.texts) {
            EXPECT_TRUE(has_text_at(sheet, text, at.first, at.second)) << text;
        }
    }
}

TEST(ActiveFilterSchematic, EachDrawingReplacesTheLastOnTheWindowScale) {
    Settings s;
    Sheet sheet(11790, 8910);
    sheet.print_at(1, 1, "earlier");
    ASSERT_EQ(draw_design(sheet, s, DesignType::HighpassUnity), RunCheck::Ready);
    const std::size_t highpass_items = sheet.items().size();
    ASSERT_EQ(draw_design(sheet, s, DesignType::HighpassUnity), RunCheck::Ready);
    EXPECT_EQ(sheet.items().size(), highpass_items);
    EXPECT_FALSE(has_text_at(sheet, "earlier", 1, 1));
    EXPECT_EQ(sheet.scale_width(), 1024);
    EXPECT_EQ(sheet.scale_height(), 768);
    for (const auto& item : sheet.items()) {
        std::visit([](const auto& i) { EXPECT_EQ(i.color, colours::black); }, item);
    }

    // Settings no box would accept leave the sheet alone.
    s.pole_count = 9;
    EXPECT_EQ(draw_design(sheet, s, DesignType::LowpassUnity), RunCheck::BadPoleCount);
    EXPECT_EQ(sheet.items().size(), highpass_items);
}

}  // namespace
}  // namespace morvanex::activefilter
