// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sheet.h"

#include <gtest/gtest.h>

namespace morvanex {
namespace {

// Each item stores the mapping in force when it was drawn. With 4500 twips across 4.5 units there
// are 1000 twips a unit, so x = -2 lies 0.3 units from the left edge at 300; 110 units down 1100
// twips give 10 twips a unit, so y = 50 is 500.
TEST(Sheet, ItemsKeepTheMappingTheyWereDrawnWith) {
    Sheet sheet(4500, 1100);
    sheet.scale(-2.3, 0, 2.2, 110);
    sheet.line(-2, 50, 2, 50);
    sheet.scale(0, 0, 4500, 1100);  // a drawing may change scale half-way
    sheet.line(0, 0, 450, 110);

    ASSERT_EQ(sheet.items().size(), 2u);
    const auto& first = std::get<LineItem>(sheet.items()[0]);
    EXPECT_EQ(first.x1, -2);
    EXPECT_NEAR(first.mapping.x_twips(-2), 300, 1e-9);
    EXPECT_NEAR(first.mapping.y_twips(50), 500, 1e-9);
    const auto& second = std::get<LineItem>(sheet.items()[1]);
    // Under the second scale, one unit is one twip, so 450 stays 450.
    EXPECT_NEAR(second.mapping.x_twips(450), 450, 1e-9);
}

// line_to starts where the last line ended, at (30, 40); a circle leaves the current point at its
// centre and is stored as an arc from 0 to two pi.
TEST(Sheet, LinesAndArcsMoveTheCurrentPoint) {
    Sheet sheet(1000, 1000);
    sheet.line(10, 20, 30, 40);
    sheet.line_to(50, 60);
    const auto& second = std::get<LineItem>(sheet.items()[1]);
    EXPECT_EQ(second.x1, 30);
    EXPECT_EQ(second.y1, 40);
    sheet.circle(100, 200, 5);
    EXPECT_EQ(sheet.current_x(), 100);
    EXPECT_EQ(sheet.current_y(), 200);
    const auto& circle = std::get<ArcItem>(sheet.items()[2]);
    EXPECT_EQ(circle.start, 0);
    EXPECT_NEAR(circle.end, 6.283185307179586, 1e-15);
}

TEST(Sheet, PrintMovesOneLineDownToTheLeftEdgeInUserUnits) {
    const FixedTextMetrics metrics;  // 9 pt: 216 twips a line
    Sheet sheet(2000, 1000, &metrics);
    sheet.scale(-10, 0, 10, 100);  // 10 twips a unit down
    sheet.set_font_size(9);
    // The 216 twips of a 9 pt line over 10 twips a unit give 21.6 units.
    EXPECT_NEAR(sheet.line_height(), 21.6, 1e-9);
    sheet.print_at(3, 20, "abc");
    // After printing, x goes back to the scale's left edge, -10, not to the x printed at.
    EXPECT_EQ(sheet.current_x(), -10);
    EXPECT_NEAR(sheet.current_y(), 20 + 21.6, 1e-9);

    // y growing upward: a line lower is a smaller y.
    sheet.scale(0, 100, 20, 0);
    // Height 1000 twips over a scale running from 100 down to 0 gives -10 twips a unit, so the
    // same line is -21.6 units.
    EXPECT_NEAR(sheet.line_height(), -21.6, 1e-9);
    sheet.print_at(5, 50, "up");
    EXPECT_NEAR(sheet.current_y(), 50 - 21.6, 1e-9);
}

TEST(Sheet, TextCarriesTheDrawingState) {
    Sheet sheet(1000, 1000);
    sheet.set_fore_color(rgb(300, 20, 20));
    sheet.set_font_size(8);
    sheet.set_font_bold(true);
    sheet.print_at(1800, 6900, "notice");
    const auto& text = std::get<TextItem>(sheet.items()[0]);
    EXPECT_EQ(text.color, (Rgb{255, 20, 20}));  // a component above 255 counts as 255
    EXPECT_EQ(text.size, 8);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.x, 1800);
}

// cls empties the item list and puts the current point at the scale's left and top values, here
// (-2.3, 0).
TEST(Sheet, ClsErasesAndSendsTheCurrentPointToTheTopLeft) {
    Sheet sheet(1000, 1000);
    sheet.scale(-2.3, 0, 2.2, 110);
    sheet.line(0, 0, 1, 1);
    sheet.cls();
    EXPECT_TRUE(sheet.items().empty());
    EXPECT_EQ(sheet.current_x(), -2.3);
    EXPECT_EQ(sheet.current_y(), 0);
}

// Until scale is called, the scale width follows the size in twips (2000 after resizing); once the
// user sets a scale, resizing leaves its width of 10 alone.
TEST(Sheet, ResizingKeepsAUserScaleButFollowsWithTwips) {
    Sheet sheet(1000, 500);
    sheet.set_size(2000, 1000);
    EXPECT_EQ(sheet.scale_width(), 2000);
    sheet.scale(0, 0, 10, 10);
    sheet.set_size(3000, 1000);
    EXPECT_EQ(sheet.scale_width(), 10);
}

TEST(Colours, WrittenBlueGreenRedAndShownAsHex) {
    // The lowest byte is red: 0x00FFC0C0 reads red C0 (192), green C0 (192), blue FF (255);
    // 0x000080FF gives red ff, green 80, blue 00, written #ff8000.
    EXPECT_EQ(from_bgr(0x00FFC0C0), (Rgb{192, 192, 255}));
    EXPECT_EQ(hex(from_bgr(0x000080FF)), "#ff8000");
    // rgb clamps each component to 0..255, so -5 becomes 0 and 256 becomes 255.
    EXPECT_EQ(rgb(-5, 256, 128), (Rgb{0, 255, 128}));
}

}  // namespace
}  // namespace morvanex
