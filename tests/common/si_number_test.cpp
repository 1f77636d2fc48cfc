// SPDX-License-Identifier: GPL-3.0-or-later
// Values typed with SI suffixes and units, and written back so that they read the same.
#include "common/si_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace morvanex {
namespace {

// One case: the text typed, the unit the field expects, and the value, or nullopt where the text
// must be refused.
struct Reading {
    const char* text;
    const char* unit;
    std::optional<double> value;
};

TEST(SiNumber, ReadsSuffixesAndUnitsAndRefusesTheRest) {
    // The suffix's case matters, M being mega and m milli (7.3mhz reads 7.3e-3), while meg is
    // mega. A unit other than the expected one, two suffixes, a stray word, a doubled sign,
    // infinities, NaN and an overflow such as 1e999 are all refused.
    const Reading cases[] = {
        {"30M", "Hz", 30e6},
        {"7.3M", "Hz", 7.3e6},
        {" 7.3 MHz ", "Hz", 7.3e6},
        {"7.3mhz", "Hz", 7.3e-3},
        {"14.6meg", "Hz", 14.6e6},
        {"200k", "Hz", 200e3},
        {"1e3k", "Hz", 1e6},
        {"50", "Ω", 50},
        {"50Ω", "Ω", 50},
        {"1.2kohm", "Ω", 1200},
        {"220p", "", 220e-12},
        {"4.7µ", "", 4.7e-6},
        {"+5", "", 5},
        {"-3", "", -3},
        {"0.1", "dB", 0.1},
        {"", "Hz", std::nullopt},
        {"M", "Hz", std::nullopt},
        {"7.3X", "Hz", std::nullopt},
        {"inf", "", std::nullopt},
        {"nan", "", std::nullopt},
        {"1e999", "", std::nullopt},
        {"7.3Mk", "Hz", std::nullopt},
        {"7.3 M Hz x", "Hz", std::nullopt},
        {"50Hz", "Ω", std::nullopt},
        {"+-5", "", std::nullopt},
        {"1.2.3", "", std::nullopt},
    };
    for (const Reading& c : cases) {
        const std::optional<double> v = parse_si_number(c.text, c.unit);
        // ASSERT stops at the first case whose acceptance is wrong, and the streamed text names
        // which case it was.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
        }
    }
}

// The second argument is the count of significant digits: 1.23456e-6 with 4 gives 1.235 µ, and a
// unit follows after a space. Below pico, 3e-15 is still written 0.003p, but 3e-16 falls back to
// an exponent.
TEST(SiNumber, WritesTheSuffixOfTheThousandsAndReadsBackTheSame) {
    EXPECT_EQ(si_text(7.3e6), "7.3M");
    EXPECT_EQ(si_text(200e3), "200k");
    EXPECT_EQ(si_text(50), "50");
    EXPECT_EQ(si_text(0), "0");
    EXPECT_EQ(si_text(1.23456e-6, 4, "H"), "1.235 µH");
    EXPECT_EQ(si_text(999.99996e3, 6), "1M");  // rounded first, then given its suffix
    EXPECT_EQ(si_text(50, 6, "Ω"), "50 Ω");
    EXPECT_EQ(si_text(2.5e-13, 4, "F"), "0.25 pF");
    EXPECT_EQ(si_text(3e-15), "0.003p");
    EXPECT_EQ(si_text(3e-16), "3e-16");
    for (double v : {7.3e6, 14.6e6, 0.5, 123456.0, 1e-12, 2.5e-13, 47e-9, 2e12}) {
        // Seventeen significant digits are enough for any double to read back exactly, so every
        // value must round-trip unchanged.
        EXPECT_DOUBLE_EQ(*parse_si_number(si_text(v, 17)), v) << v;
    }
}

}  // namespace
}  // namespace morvanex
