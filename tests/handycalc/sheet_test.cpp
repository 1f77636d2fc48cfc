// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/handy_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers.h"
#include "support/sheet_items.h"

namespace morvanex::handycalc {
namespace {

using morvanex::testing::text_at;
using morvanex::testing::texts_of;

// The client area of the calculator window, in twips.
Sheet client_sheet() {
    // The drawing rescales this area to 640 × 480 units, the scale that all the positions below
    // use.
    return Sheet(11865, 9135);
}

// The sheet's texts, in the order they were drawn.
std::vector<std::string> texts(const Sheet& sheet) {
    std::vector<std::string> out;
    for (const TextItem& t : texts_of(sheet)) out.push_back(t.text);
    return out;
}

TEST(HandySheet, TheValuesAtLoadArePrintedInDrawingOrder) {
    Sheet sheet = client_sheet();
    // These are the default inputs with the source given. draw_sheet returns the resonance
    // capacitance, 89.7 pF here, the same figure the resonance tests get for 14.2 MHz and 1400 nH.
    const double c_pf = draw_sheet(sheet, SheetInputs{}, true);
    EXPECT_EQ(format(c_pf, "###.0"), "89.7");
    EXPECT_EQ(sheet.scale_width(), 640);
    EXPECT_EQ(sheet.scale_height(), 480);
    // The pi shunt and T series values appear twice, once beside each of the two like arms, and
    // the output impedance is drawn before the input impedance.
    EXPECT_EQ(texts(sheet), (std::vector<std::string>{"Loaded R",
                                                      "Open(direct) Volt.",
                                                      "Loaded Volt.",
                                                      "Signal source",
                                                      "0dBm = 1mW",
                                                      "0dBu = 1uV rms",
                                                      "0dBV = 1V rms",
                                                      "17.6 Ω",
                                                      "292.4 Ω",
                                                      "292.4 Ω",
                                                      "8.5 Ω",
                                                      "8.5 Ω",
                                                      "141.9 Ω",
                                                      "666.7 Ω",
                                                      "1450.0 Ω",
                                                      "43.3 Ω",
                                                      ".0 Ω",
                                                      "86.6 Ω",
                                                      "Z=",
                                                      "0.125KΩ"}));
}

TEST(HandySheet, ValuesStandBesideTheirPartsInTheirColours) {
    Sheet sheet = client_sheet();
    draw_sheet(sheet, SheetInputs{}, true);
    struct Placed {
        double x, y;
        const char* text;
        Rgb color;
        double size;
    };
    const Rgb black{0, 0, 0};
    // Positions are in the 640 × 480 scale. The output impedance is blue and the input impedance
    // magenta, both at 10 pt; every other value is black at 9 pt, and every one is bold.
    const Placed placed[] = {
        {100, 85, "17.6 Ω", black, 9},          {90, 120, "292.4 Ω", black, 9},
        {155, 120, "292.4 Ω", black, 9},        {220, 85, "8.5 Ω", black, 9},
        {270, 85, "8.5 Ω", black, 9},           {265, 120, "141.9 Ω", black, 9},
        {200, 270, "666.7 Ω", {0, 0, 255}, 10}, {100, 270, "1450.0 Ω", {255, 0, 255}, 10},
        {395, 85, "43.3 Ω", black, 9},          {450, 85, ".0 Ω", black, 9},
        {445, 120, "86.6 Ω", black, 9},         {510, 370, "Z=", black, 9},
        {530, 370, "0.125KΩ", black, 9},        {60, 331, "Loaded R", black, 9},
    };
    for (const Placed& p : placed) {
        const TextItem* t = text_at(sheet, p.x, p.y);
        ASSERT_NE(t, nullptr) << p.text;
        EXPECT_EQ(t->text, p.text);
        EXPECT_EQ(t->color, p.color) << p.text;
        EXPECT_EQ(t->size, p.size) << p.text;
        EXPECT_TRUE(t->bold) << p.text;
    }
    // The drawing ends in the window's font and colour.
    EXPECT_EQ(sheet.font_size(), 9);
    EXPECT_EQ(sheet.fore_color(), black);
}

TEST(HandySheet, TheInputImpedanceNeedsASourceUnlessItIsUnrealistic) {
    Sheet sheet = client_sheet();
    // At load with no source given, nothing is drawn at the input impedance's place, (100, 270).
    draw_sheet(sheet, SheetInputs{}, false);
    EXPECT_EQ(text_at(sheet, 100, 270), nullptr);

    // These readings give an input of −25 ohms, so "Unrealistic" prints whether or not the source
    // is given, and the output stays 400 ohms.
    SheetInputs inconsistent;
    inconsistent.measurement = {100, 500, 100, 50};
    for (const bool source_given : {true, false}) {
        draw_sheet(sheet, inconsistent, source_given);
        const TextItem* z_in = text_at(sheet, 100, 270);
        ASSERT_NE(z_in, nullptr);
        EXPECT_EQ(z_in->text, "Unrealistic");
        EXPECT_EQ(text_at(sheet, 200, 270)->text, "400.0 Ω");
    }

    SheetInputs equal_voltages;
    // Equal voltages make the input figure divide by zero and the output figure 0, so the input
    // reads "Unrealistic" and the output ".0 Ω".
    equal_voltages.measurement = {1000, 300, 300, 50};
    draw_sheet(sheet, equal_voltages, true);
    EXPECT_EQ(text_at(sheet, 100, 270)->text, "Unrealistic");
    EXPECT_EQ(text_at(sheet, 200, 270)->text, ".0 Ω");
}

// The input impedance has room before the amplifier triangle for a figure below 10 kOhm at
// 10 pt; "Unrealistic" and figures below 100 kOhm print at 9 pt, longer ones at 7.5 pt. The
// output impedance beside it keeps 10 pt.
TEST(HandySheet, TheInputImpedancePrintsSmallerWhereItWouldReachTheTriangle) {
    struct Case {
        Measurement readings;
        const char* text;
        double size;
    };
    // Input figures follow R·loaded/(open − loaded) − 50: 1000·400/100 − 50 = 3950 at 10 pt,
    // 1000·480/20 − 50 = 23950 at 9 pt, and 1000·499/1 − 50 = 498950 at 7.5 pt.
    const Case cases[] = {
        {{100, 500, 100, 50}, "Unrealistic", 9},
        {{1000, 500, 400, 50}, "3950.0 Ω", 10},
        {{1000, 500, 480, 50}, "23950.0 Ω", 9},
        {{1000, 500, 499, 50}, "498950.0 Ω", 7.5},
    };
    for (const Case& c : cases) {
        // Each case draws on a fresh sheet, and after each drawing the window font must be back at
        // 9 pt.
        Sheet sheet = client_sheet();
        SheetInputs in;
        in.measurement = c.readings;
        draw_sheet(sheet, in, true);
        const TextItem* z_in = text_at(sheet, 100, 270);
        ASSERT_NE(z_in, nullptr) << c.text;
        EXPECT_EQ(z_in->text, c.text);
        EXPECT_EQ(z_in->size, c.size) << c.text;
        EXPECT_EQ(text_at(sheet, 200, 270)->size, 10) << c.text;
        EXPECT_EQ(sheet.font_size(), 9) << c.text;
    }
}

TEST(HandySheet, EqualConvertorImpedancesLeaveThePadWithoutValues) {
    Sheet sheet = client_sheet();
    SheetInputs in;
    // With both converter impedances at 600 ohms, the three converter positions stay empty, while
    // the resonance figure at (530, 370) is still drawn.
    in.z_conv1 = in.z_conv2 = 600;
    draw_sheet(sheet, in, true);
    EXPECT_EQ(text_at(sheet, 395, 85), nullptr);
    EXPECT_EQ(text_at(sheet, 450, 85), nullptr);
    EXPECT_EQ(text_at(sheet, 445, 120), nullptr);
    EXPECT_NE(text_at(sheet, 530, 370), nullptr);
}

}  // namespace
}  // namespace morvanex::handycalc
