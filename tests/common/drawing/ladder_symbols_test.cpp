// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/drawing/ladder_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "lcfilter/sheet_reading.h"

namespace morvanex::drawing {
namespace {

using Lines = std::vector<std::string>;

// Each described line reads "L x1 y1 x2 y2" for a line or "A cx cy r start end" for an arc. Arc
// angles are printed in multiples of pi: 0.5 is a quarter turn, and the terminal's 0 to 2 is a
// full circle of radius 30.
TEST(LadderSymbols, EachSymbolHasItsGeometry) {
    const struct {
        const char* what;
        std::function<void(Sheet&)> draw;
        Lines expected;
    } cases[] = {
        {"terminal",
         [](Sheet& s) {
             // The terminal is only a small circle centred on the given point.
             ladder_terminal(s, {1185, 3000});
         },
         {"A 1185 3000 30 0 2"}},
        {"ground",
         [](Sheet& s) {
             // The ground symbol is three bars 300, 200 and 100 wide, stepping 50 down from the
             // given point.
             ladder_ground(s, {1000, 2000});
         },
         {"L 850 2000 1150 2000", "L 900 2050 1100 2050", "L 950 2100 1050 2100"}},
        {"shunt capacitor",
         [](Sheet& s) {
             // The capacitor has a 600 lead down to plates 300 wide and 100 apart, then a lead
             // down to a ground symbol at 4400.
             shunt_capacitor(s, {1500, 3000});
         },
         {"L 1500 3000 1500 3600", "L 1350 3600 1650 3600", "L 1350 3700 1650 3700",
          "L 1500 3700 1500 4400", "L 1350 4400 1650 4400", "L 1400 4450 1600 4450",
          "L 1450 4500 1550 4500"}},
        {"series capacitor",
         [](Sheet& s) {
             // The given point is the right end of the wire. The drawing starts 1200 to its left,
             // at 1300, with plates 400 tall at 1850 and 1950.
             series_capacitor(s, {2500, 3000});
         },
         {"L 1300 3000 1850 3000", "L 1850 2800 1850 3200", "L 1950 2800 1950 3200",
          "L 1950 3000 2500 3000"}},
        {"split shunt capacitor",
         [](Sheet& s) {
             // Two capacitors are stacked with a 600 lead between them, then a ground symbol at
             // 5400.
             split_shunt_capacitor(s, {2000, 4000});
         },
         {"L 2000 4000 2000 4300", "L 1850 4300 2150 4300", "L 1850 4400 2150 4400",
          "L 2000 4400 2000 5000", "L 1850 5000 2150 5000", "L 1850 5100 2150 5100",
          "L 2000 5100 2000 5400", "L 1850 5400 2150 5400", "L 1900 5450 2100 5450",
          "L 1950 5500 2050 5500"}},
        {"horizontal coil of pitch 150",
         [](Sheet& s) {
             // The coil has a lead of twice the pitch (300), five loops centred every 150 from
             // 1950 to 2550, and a closing lead to 3000. That is ten times the pitch, 1500 in all.
             // Each loop is drawn as two arcs.
             horizontal_coil(s, {1500, 3000}, 150);
         },
         {"L 1500 3000 1800 3000", "A 1950 3000 150 0 1", "A 1950 3000 150 1.667 0",
          "A 2100 3000 150 0 1.333", "A 2100 3000 150 1.667 0", "A 2250 3000 150 0 1.333",
          "A 2250 3000 150 1.667 0", "A 2400 3000 150 0 1.333", "A 2400 3000 150 1.667 0",
          "A 2550 3000 150 0 1.333", "L 2700 3000 3000 3000"}},
        {"vertical coil of pitch 120",
         [](Sheet& s) {
             // The same shape is drawn downwards with pitch 120: a 240 lead, loops centred from
             // 3360 to 3840, a lead to 4200, then a ground symbol.
             vertical_coil(s, {2500, 3000}, 120);
         },
         {"L 2500 3000 2500 3240", "A 2500 3360 120 0 0.5", "A 2500 3360 120 1.167 0",
          "A 2500 3480 120 0 0.8333", "A 2500 3480 120 1.167 0", "A 2500 3600 120 0 0.8333",
          "A 2500 3600 120 1.167 0", "A 2500 3720 120 0 0.8333", "A 2500 3720 120 1.167 0",
          "A 2500 3840 120 0 0.8333", "A 2500 3840 120 1.5 0", "L 2500 3960 2500 4200",
          "L 2350 4200 2650 4200", "L 2400 4250 2600 4250", "L 2450 4300 2550 4300"}},
        {"series resonator",
         [](Sheet& s) {
             // A coil of pitch 120 ends at 3200, followed by vertical capacitor plates at 3200 and
             // 3300.
             series_resonator(s, {2000, 4000});
         },
         {"L 2000 4000 2240 4000", "A 2360 4000 120 0 1", "A 2360 4000 120 1.667 0",
          "A 2480 4000 120 0 1.333", "A 2480 4000 120 1.667 0", "A 2600 4000 120 0 1.333",
          "A 2600 4000 120 1.667 0", "A 2720 4000 120 0 1.333", "A 2720 4000 120 1.667 0",
          "A 2840 4000 120 0 1.333", "L 2960 4000 3200 4000", "L 3200 3850 3200 4150",
          "L 3300 3850 3300 4150"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sheet for each case keeps one symbol's lines out of the next case's list.
        Sheet sheet(12000, 10000);
        c.draw(sheet);
        EXPECT_EQ(lcfilter::testing::described(sheet), c.expected);
    }
}

bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The elliptic resonators join the main wire where their length says, and reach ground.
TEST(LadderSymbols, ResonatorsOfEllipticLaddersMeetTheWireAndGround) {
    Sheet tank(12000, 10000);
    // The tank has a 200 lead at each end, between 2000 and 2200 and between 3000 and 3200.
    series_tank(tank, {2000, 4000});
    const Lines t = lcfilter::testing::described(tank);
    EXPECT_TRUE(has(t, "L 2000 4000 2200 4000"));
    EXPECT_TRUE(has(t, "L 3000 4000 3200 4000"));
    // This ties kSeriesTankLength to the drawing: 2000 + 1200 is where the right lead ends.
    EXPECT_EQ(2000 + kSeriesTankLength, 3200);
    // The rails: the coil's leads above, the capacitor's plates below, joined at both ends.
    EXPECT_TRUE(has(t, "L 2200 3700 2200 4300"));
    EXPECT_TRUE(has(t, "L 3000 3700 3000 4300"));
    EXPECT_TRUE(has(t, "L 2200 3700 2360 3700"));
    EXPECT_TRUE(has(t, "L 2550 4150 2550 4450"));

    Sheet shunt(12000, 10000);
    shunt_resonator(shunt, {2000, 4000});
    const Lines r = lcfilter::testing::described(shunt);
    // The first line is a 200 lead down from the node.
    EXPECT_EQ(r.front(), "L 2000 4000 2000 4200");
    EXPECT_TRUE(has(r, "L 2000 5000 2000 5300"));  // from the coil to the plates
    EXPECT_TRUE(has(r, "L 1850 5300 2150 5300"));
    EXPECT_TRUE(has(r, "L 1850 5700 2150 5700"));  // ground, 1700 below the node
}

// Arc angles are whole fractions of the program's pi, not of the exact one.
TEST(LadderSymbols, ArcAnglesAreFractionsOfPai) {
    Sheet sheet(12000, 10000);
    // The coil is drawn at the origin with pitch 120, so the arcs are those of the vertical coil
    // case above: five loops of two arcs each.
    vertical_coil(sheet, {0, 0}, 120);
    const auto arcs = lcfilter::testing::arcs_of(sheet);
    ASSERT_EQ(arcs.size(), 10u);
    // Equality is exact. These four are the 0.5, 1.167, 0.8333 and 1.5 printed in the vertical
    // coil case.
    EXPECT_EQ(arcs[0].end, PAI / 2);
    EXPECT_EQ(arcs[1].start, 7 * PAI / 6);
    EXPECT_EQ(arcs[2].end, 5 * PAI / 6);
    EXPECT_EQ(arcs[9].start, 3 * PAI / 2);
}

TEST(LadderSymbols, SplitCapacitorTapsHalfWayDown) {
    Sheet sheet(12000, 10000);
    // The returned point is the tap between the two capacitors, on the lead from 4400 to 5000.
    const Point tap = split_shunt_capacitor(sheet, {2000, 4000});
    EXPECT_EQ(tap.x, 2000);
    EXPECT_EQ(tap.y, 4700);
}

}  // namespace
}  // namespace morvanex::drawing
