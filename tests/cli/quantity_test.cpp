// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line numbers reach a box as the text a user would type there: SI suffixes and unit
// names shift the decimal point, never round.
#include <gtest/gtest.h>

#include "cli/quantity.h"

namespace morvanex::cli {
namespace {

struct Case {
    const char* argument;
    Unit unit;
    const char* text;  // the box's text, or nullptr when refused
    NumberError error = NumberError::NotANumber;
};

TEST(Quantity, SuffixesAndUnitsMoveTheDecimalPointIntoTheBoxUnit) {
    const Case cases[] = {
        {"3600k", units::hertz(3), "3600"},  // kHz box
        {"3.6MHz", units::hertz(3), "3600"},
        {"3.6meg", units::hertz(3), "3600"},  // SPICE's mega
        {"14.2M", units::hertz(6), "14.2"},   // MHz box: exactly 14.2, no 14.200000000000001
        {"7M", units::hertz(6), "7"},
        {"350", units::hertz(0), "350"},
        {"350.5", units::hertz(0), "350.5"},
        {"1e3", units::hertz(0), "1000"},
        {"22n", units::farads(-9), "22"},
        {"22nF", units::farads(-9), "22"},
        {"1.5u", units::farads(-9), "1500"},
        {"1.5µF", units::farads(-9), "1500"},
        {"100p", units::farads(-9), "0.1"},
        {"1m", units::watts(-3), "1"},  // milli, not mega
        {"1M", units::ohms(0), "1000000"},
        {"4.7K", units::ohms(3), "4.7"},
        {"50ohm", units::ohms(0), "50"},
        {"0.5V", units::volts(-3), "500"},
        {"500m", units::volts(-3), "500"},
        {"-10", units::plain({"dB"}), "-10"},
        {"-10dB", units::plain({"dB"}), "-10"},
        {"007.50", units::plain(), "7.5"},
        {".5", units::plain(), "0.5"},
        {"0", units::plain(), "0"},
        {"abc", units::plain(), nullptr, NumberError::NotANumber},
        {"", units::plain(), nullptr, NumberError::NotANumber},
        {".", units::plain(), nullptr, NumberError::NotANumber},
        {"5k", units::plain(), nullptr, NumberError::UnknownSuffix},  // no suffix on a count
        {"3x", units::hertz(0), nullptr, NumberError::UnknownSuffix},
        {"3kF", units::hertz(0), nullptr, NumberError::UnknownSuffix},  // not this option's unit
        {"1.2.3", units::hertz(0), nullptr, NumberError::UnknownSuffix},
        {"2e", units::hertz(0), nullptr, NumberError::UnknownSuffix},
        {"1e999", units::hertz(0), nullptr, NumberError::NotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        const auto parsed = parse_quantity(c.argument, c.unit);
        if (!c.text) {
            ASSERT_TRUE(std::holds_alternative<NumberError>(parsed));
            EXPECT_EQ(std::get<NumberError>(parsed), c.error);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<BoxValue>(parsed));
        const BoxValue& v = std::get<BoxValue>(parsed);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.value, std::stod(c.text));  // the double the text itself reads as
    }
}

}  // namespace
}  // namespace morvanex::cli
