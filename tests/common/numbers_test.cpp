// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

namespace morvanex {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(Format, PatternsShowDigitsAsTheyShould) {
    const FormatCase cases[] = {
        // One example of each rule: "#" and "0" places, the point, sign, rounding.
        {0.5, "###.00", ".50"},
        {-61.234, "###.00", "-61.23"},
        {1191.437, "#####.00", "1191.44"},
        {0.527, "#####.000", ".527"},
        {4.0561, "####.0000", "4.0561"},
        {5, "#####.##", "5."},
        {1191.5, "#####.##", "1191.5"},
        {0, "###", ""},
        {0, "##0.###", "0."},
        {12.5, "###", "13"},
        // Halves go away from zero in the decimal form a reader sees, even where the binary
        // value lies just below the half.
        {2.675, "###.00", "2.68"},
        {1.0005, "##0.###", "1.001"},
        {-2.5, "###", "-3"},
        {0.125, "##.00", ".13"},
        // More integer digits than places are all shown; carries grow the integer part.
        {123456.7, "##.0", "123456.7"},
        {99.996, "##.00", "100.00"},
        {9.9999, "####.###", "10."},
        // Trailing "#" places drop zeros only from the end.
        {1.05, "###.###", "1.05"},
        {3.1, "#####.####", "3.1"},
        // Values that round to zero carry no sign.
        {-1e-16, "###.0", ".0"},
        {-0.004, "###.00", ".00"},
        {-0.0, "###", ""},
        {-0.4, "###", ""},
        {-0.0001, "##0.###", "0."},
        {-70.6551, "###.00", "-70.66"},
        {1e-300, "#####.##", "."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
    }
}

TEST(PlainText, ShortestFormWithFifteenDigits) {
    const std::pair<double, const char*> cases[] = {
        {350, "350"},
        {90.6 - 0.1, "90.5"},
        {90.6 - 0.1 * 6, "90"},
        {10, "10"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {1.5e-6, "1.5E-06"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(plain_text(value), text) << value;
}

TEST(PlainText, CanvasFormHasSignPlaceAndTrailingBlank) {
    EXPECT_EQ(canvas_text(90.5), " 90.5 ");
    EXPECT_EQ(canvas_text(-3), "-3 ");
    EXPECT_EQ(canvas_text(0), " 0 ");
}

TEST(ParseNumber, ReadsDecimalsAndRefusesWhatIsNoNumber) {
    const std::pair<const char*, double> good[] = {
        {"350", 350}, {"1.5", 1.5}, {".5", 0.5}, {"5.", 5}, {"-10", -10}, {"007", 7}, {"0", 0},
    };
    for (const auto& [text, value] : good) {
        ASSERT_TRUE(parse_number(text).has_value()) << text;
        EXPECT_EQ(*parse_number(text), value) << text;
    }
    for (const char* bad : {"", ".", "-", "-.", "1.2.3", "..", "1-", "12-3", "--1", "1e5", " 1",
                            "1 ", "a", "1,5", "+1"}) {
        EXPECT_FALSE(parse_number(bad).has_value()) << '"' << bad << '"';
    }
    // Too large to be a double at all.
    EXPECT_FALSE(parse_number(std::string(400, '9')).has_value());
}

TEST(Int16, HalvesGoToTheEvenNeighbourAndRangeIsChecked) {
    const std::pair<double, int> cases[] = {
        {350.5, 350}, {351.5, 352},   {349.4, 349},     {-0.5, 0},
        {-1.5, -2},   {32767, 32767}, {-32768, -32768}, {32767.4, 32767},
    };
    for (const auto& [value, whole] : cases) {
        ASSERT_TRUE(to_int16_half_even(value).has_value()) << value;
        EXPECT_EQ(*to_int16_half_even(value), whole) << value;
    }
    for (double out : {32767.5, 32768.0, -32768.6, 1e300}) {
        EXPECT_FALSE(to_int16_half_even(out).has_value()) << out;
    }
    EXPECT_EQ(parse_int16("350.5"), std::optional<std::int16_t>(350));
    EXPECT_FALSE(parse_int16("99999").has_value());
    EXPECT_FALSE(parse_int16("3..5").has_value());
}

TEST(DecimalText, FilesGetEveryDigitWithAPoint) {
    const std::pair<double, const char*> shortest[] = {
        {350, "350"},      {0.1, "0.1"},   {1e-9, "1e-09"},
        {100000, "1e+05"}, {-2.5, "-2.5"}, {1.0 / 3, "0.3333333333333333"},
        {0, "0"},
    };
    for (const auto& [value, text] : shortest) EXPECT_EQ(decimal_text(value), text);
    EXPECT_EQ(std::stod(decimal_text(0.1 + 0.2)), 0.1 + 0.2);  // reads back exactly
    EXPECT_EQ(decimal_text(1234.56789, 6), "1234.57");
    EXPECT_EQ(decimal_text(1.5e-7, 10), "1.5e-07");
    EXPECT_EQ(fixed_decimal_text(2.0 / 3, 3), "0.667");
    EXPECT_EQ(fixed_decimal_text(-1e300, 2).size(), 305u);  // no overflow of the buffer
    // A value that rounds to zero carries no sign; one that does not keeps it.
    EXPECT_EQ(fixed_decimal_text(-1e-7, 2), "0.00");
    EXPECT_EQ(fixed_decimal_text(-0.0, 0), "0");
    EXPECT_EQ(fixed_decimal_text(-0.004, 2), "0.00");
    EXPECT_EQ(fixed_decimal_text(-0.006, 2), "-0.01");
}

TEST(WholeIn, OnlyWholeNumbersWithinBothEndsCount) {
    for (double in : {1.0, 20.0, 7.0}) EXPECT_TRUE(whole_in(in, 1, 20)) << in;
    for (double out : {0.0, 21.0, 2.5, 0.999, -3.0, double(NAN), double(INFINITY), 1e300}) {
        EXPECT_FALSE(whole_in(out, 1, 20)) << out;
    }
    EXPECT_TRUE(whole_in(1e6, 1, 1e6));  // the largest count a window takes
}

TEST(Helpers, PaiIsTheProgramsOwnValue) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PAI), 0x400921FB54524550ull);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PAI_RC), 0x400921FB4D12D84Aull);
    EXPECT_NEAR(log10(1000), 3.0, 1e-15);
    EXPECT_NEAR(log10(0.01), -2.0, 1e-15);
}

}  // namespace
}  // namespace morvanex
