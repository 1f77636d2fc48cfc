// SPDX-License-Identifier: GPL-3.0-or-later
// The RC filter designer's values as the sheet prints them and its entry checks.
#include "rcfilter/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "rcfilter/settings.h"
#include "rcfilter/sheet.h"
#include "support/sheet_items.h"

namespace morvanex::rcfilter {
namespace {

using testing::text_at;
using testing::texts_of;

Sheet drawn(double f_cut, double C_base, double pi = PAI_RC) {
    static const FixedTextMetrics metrics;
    Sheet sheet(9345, 8040, &metrics);
    draw_schematics(sheet);
    print_values(sheet, design(f_cut, C_base, pi));
    return sheet;
}

std::string printed_at(const Sheet& sheet, double x, double y) {
    const TextItem* t = text_at(sheet, x, y);
    return t ? t->text : "(nothing)";
}

// Where each value is printed, in the order of the table of expectations below.
struct Place {
    double x, y;
};
const Place kR0Places[] = {{45, 29}, {100, 29}, {45, 74}, {68, 130}};
const Place kC0Places[] = {{75, 45}, {50, 113}};
constexpr Place kC1{135, 45}, kR1a{135, 29}, kC2{165, 45}, kC3{75, 90}, kR1b{75, 74}, kC4{105, 90},
    kR2{110, 74}, kC5{135, 90}, kCutoff{147, 120}, kNote{110, 125};

struct Example {
    double f_cut, C_base;
    std::string R0, R1, R2, C0, C1, C2, C3, C4, C5, cutoff, note;
};

TEST(RcFilterSheet, PrintsTheWorkedExamples) {
    const Example examples[] = {
        {1000, 100, "1.6 KΩ", "15.9 KΩ", "159.2 KΩ", "100.0 nF", "60.4 nF", "6.04 nF", "45.8 nF",
         "4.58 nF", ".458 nF", "1000 Hz", "Make sure Zs << 2 KΩ"},
        {50, 1000, "3.2 KΩ", "31.8 KΩ", "318.3 KΩ", "1.0 uF", "604.0 nF", "60.40 nF", "458.0 nF",
         "45.80 nF", "4.580 nF", "50 Hz", "Make sure Zs << 3 KΩ"},
        {1000, 2200, "72.3 Ω", "723.4 Ω", "7.2 KΩ", "2.2 uF", "1.3 uF", "132.88 nF", "1.0 uF",
         "100.76 nF", "10.076 nF", "1000 Hz", "Make sure Zs << 72 Ω"},
        // The unit choice rounds to a whole number of nF, halves to the even neighbour.
        {1000, 999.4, "159.3 Ω", "1.6 KΩ", "15.9 KΩ", "999.4 nF", "603.6 nF", "60.36 nF",
         "457.7 nF", "45.77 nF", "4.577 nF", "1000 Hz", "Make sure Zs << 159 Ω"},
        {1000, 999.5, "159.2 Ω", "1.6 KΩ", "15.9 KΩ", "1.0 uF", "603.7 nF", "60.37 nF", "457.8 nF",
         "45.78 nF", "4.578 nF", "1000 Hz", "Make sure Zs << 159 Ω"},
        // A key capacitor beyond the 16-bit range still chooses its unit by its size.
        {1000, 47000, "3.4 Ω", "33.9 Ω", "338.6 Ω", "47.0 uF", "28.4 uF", "2.84 uF", "21.5 uF",
         "2.15 uF", "215.260 nF", "1000 Hz", "Make sure Zs << 3 Ω"},
        // A first resistor below half an ohm keeps one decimal in the note, and so does a
        // cutoff below half a hertz.
        {530000, 1000, ".3 Ω", "3.0 Ω", "30.0 Ω", "1.0 uF", "604.0 nF", "60.40 nF", "458.0 nF",
         "45.80 nF", "4.580 nF", "530000 Hz", "Make sure Zs << .3 Ω"},
        {0.25, 100, "6366.2 KΩ", "63662.0 KΩ", "636619.8 KΩ", "100.0 nF", "60.4 nF", "6.04 nF",
         "45.8 nF", "4.58 nF", ".458 nF", ".3 Hz", "Make sure Zs << 6366 KΩ"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(std::to_string(e.f_cut) + " Hz, " + std::to_string(e.C_base) + " nF");
        const Sheet sheet = drawn(e.f_cut, e.C_base);
        for (const Place& p : kR0Places) EXPECT_EQ(printed_at(sheet, p.x, p.y), e.R0);
        for (const Place& p : kC0Places) EXPECT_EQ(printed_at(sheet, p.x, p.y), e.C0);
        EXPECT_EQ(printed_at(sheet, kR1a.x, kR1a.y), e.R1);
        EXPECT_EQ(printed_at(sheet, kR1b.x, kR1b.y), e.R1);
        EXPECT_EQ(printed_at(sheet, kR2.x, kR2.y), e.R2);
        EXPECT_EQ(printed_at(sheet, kC1.x, kC1.y), e.C1);
        EXPECT_EQ(printed_at(sheet, kC2.x, kC2.y), e.C2);
        EXPECT_EQ(printed_at(sheet, kC3.x, kC3.y), e.C3);
        EXPECT_EQ(printed_at(sheet, kC4.x, kC4.y), e.C4);
        EXPECT_EQ(printed_at(sheet, kC5.x, kC5.y), e.C5);
        EXPECT_EQ(printed_at(sheet, kCutoff.x, kCutoff.y), e.cutoff);
        EXPECT_EQ(printed_at(sheet, kNote.x, kNote.y), e.note);
    }
}

TEST(RcFilterSheet, NothingPrintedReadsAsNoNumber) {
    // Entries at the edges of what can be typed and computed: nothing printed may read as
    // "nan" or "inf", and no value may show a negative zero.
    const double extremes[] = {1e-300, 1e-30, 1e-5, 0.4, 1, 32767.5, 1e20, 1e300};
    for (const double f : extremes) {
        for (const double c : extremes) {
            Settings settings{f, c};
            if (settings.check(PAI_RC) != Settings::Refusal::None) continue;
            for (const TextItem& t : texts_of(drawn(f, c))) {
                std::string lower = t.text;
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char ch) { return std::tolower(ch); });
                EXPECT_EQ(lower.find("nan"), std::string::npos) << f << " " << c << " " << t.text;
                EXPECT_EQ(lower.find("inf"), std::string::npos) << f << " " << c << " " << t.text;
                EXPECT_EQ(lower.find("-.0"), std::string::npos) << f << " " << c << " " << t.text;
            }
        }
    }
}

TEST(RcFilterSettings, EntryChecksRefuseWithoutChangingTheSettings) {
    struct Case {
        const char* text;
        bool cutoff;  // otherwise the key capacitor
        Settings::EntryRefusal refusal;
    };
    const Case cases[] = {
        {"", true, Settings::EntryRefusal::Empty},
        {"1..2", true, Settings::EntryRefusal::Empty},
        {".", true, Settings::EntryRefusal::Empty},
        {"", false, Settings::EntryRefusal::Empty},
        {"3.3.", false, Settings::EntryRefusal::Empty},
        {"0", false, Settings::EntryRefusal::Zero},
        {"0.00", false, Settings::EntryRefusal::Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings s{1234, 56};
        const auto refusal = c.cutoff ? s.accept_cutoff(c.text) : s.accept_key_capacitor(c.text);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(s.f_cut, 1234);
        EXPECT_EQ(s.C_base, 56);
    }
}

TEST(RcFilterSettings, ZeroCutoffIsStoredAndRefusedByTheRedraw) {
    Settings s;
    EXPECT_EQ(s.accept_cutoff("0"), Settings::EntryRefusal::None);
    EXPECT_EQ(s.f_cut, 0);
    EXPECT_EQ(s.check(PAI_RC), Settings::Refusal::ZeroFrequency);
    EXPECT_EQ(s.accept_cutoff(".5"), Settings::EntryRefusal::None);
    EXPECT_EQ(s.check(PAI_RC), Settings::Refusal::None);
}

TEST(RcFilterSettings, ProductTooCloseToZeroIsOutOfRange) {
    // The base resistance (or a hundred times it) would be infinite.
    EXPECT_EQ((Settings{1e-200, 1e-200}.check(PAI_RC)), Settings::Refusal::OutOfRange);
    EXPECT_EQ((Settings{1e-300, 1e-3}.check(PAI_RC)), Settings::Refusal::OutOfRange);
    // A huge product only makes the resistors tiny.
    EXPECT_EQ((Settings{1e300, 1e300}.check(PAI_RC)), Settings::Refusal::None);
}

}  // namespace
}  // namespace morvanex::rcfilter
