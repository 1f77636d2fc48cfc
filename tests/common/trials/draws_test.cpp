// SPDX-License-Identifier: GPL-3.0-or-later
// The draws of a seed are pinned: a standard library, compiler or refactoring that moved them
// would move every published yield. Uniform draws and the generator's output are exact; a
// normal draw goes through the maths library's log and cos, so it is pinned to a few ulps.
#include "common/trials/draws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/trials/seed_text.h"

namespace morvanex::trials {
namespace {

TEST(TrialDraws, TheFirstDrawsOfASeedArePinned) {
    Generator raw = trial_generator(1, 0);
    EXPECT_EQ(raw(), 10276022874973721191ull);

    Generator g = trial_generator(1, 0);
    EXPECT_EQ(uniform_unit(g), 0.55706431627786235);
    EXPECT_EQ(uniform_unit(g), 0.68401394458958731);
    EXPECT_EQ(uniform_unit(g), 0.076003345861478833);
    for (const double expected : {0.24425842727875149, 1.4761048725181085, 0.18960231100110972}) {
        EXPECT_NEAR(standard_normal(g), expected, 1e-15);
    }

    Generator k = trial_generator(12345678901234567890ull, 7);
    EXPECT_EQ(tolerance(5, Spread::Uniform).factor(k), 1.0337137551322793);
    EXPECT_NEAR(tolerance(5, Spread::Gaussian).factor(k), 1.0193061642614867, 1e-15);
    // A spread in a unit of its own: a crystal's frequency, +-200 Hz.
    EXPECT_NEAR((PartSpread{200, Spread::Gaussian}.offset(k)), 56.724036665804022, 1e-12);
}

TEST(TrialDraws, EachTrialHasAGeneratorOfItsOwn) {
    Generator a = trial_generator(1, 0);
    Generator b = trial_generator(1, 1);
    Generator c = trial_generator(2, 0);
    const auto first = a();
    EXPECT_NE(first, b());
    EXPECT_NE(first, c());
}

// Both spreads stay within their half width (the Gaussian one truncated at three deviations,
// 0.27 % of its draws lying beyond), centred, with the spread each promises.
TEST(TrialDraws, SpreadsStayWithinTheirHalfWidthWithTheirPromisedDeviation) {
    for (const Spread spread : {Spread::Uniform, Spread::Gaussian}) {
        SCOPED_TRACE(static_cast<int>(spread));
        const PartSpread s{0.5, spread};
        Generator g = trial_generator(3, 0);
        double sum = 0;
        double squares = 0;
        const int n = 200000;
        for (int i = 0; i < n; ++i) {
            const double x = s.offset(g);
            ASSERT_LE(std::abs(x), 0.5);
            sum += x;
            squares += x * x;
        }
        const double mean = sum / n;
        const double deviation = std::sqrt(squares / n - mean * mean);
        EXPECT_NEAR(mean, 0, 0.005);
        // Uniform over +-w: w / sqrt(3); normal with w as three deviations: w / 3 (a little
        // less, truncated).
        const double expected = spread == Spread::Uniform ? 0.5 / std::sqrt(3.0) : 0.5 / 3 * 0.986;
        EXPECT_NEAR(deviation, expected, 0.003);
    }
    Generator g = trial_generator(3, 0);
    EXPECT_EQ(tolerance(0, Spread::Gaussian).factor(g), 1);
}

TEST(SeedText, OneReadingForEveryBoxAndOption) {
    const struct {
        const char* text;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {" +5 ", 5},
        {"\t7\n", 7},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"++5", std::nullopt},
        {"-1", std::nullopt},
        {"+-1", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& k : cases) EXPECT_EQ(seed_from_text(k.text), k.seed) << '"' << k.text << '"';
}

}  // namespace
}  // namespace morvanex::trials
