// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/design.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

// Sets only the three settings. Every result field keeps the value a default-constructed Design
// has.
Design settings(double seido, double stage, std::int16_t f_cent) {
    Design d;
    d.seido = seido;
    d.stage = stage;
    d.f_cent = f_cent;
    return d;
}

// Formats the first count values with a display pattern. The tests then compare printed digits, as
// the window shows them, instead of exact doubles. The auto parameter accepts both std::array and
// plain arrays.
std::vector<std::string> printed(const auto& values, int count, const char* pattern) {
    std::vector<std::string> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.push_back(format(values[i], pattern));
    return out;
}

// Everything a design may write; the settings are left out on purpose (a NaN setting would
// never compare equal to itself).
auto results(const Design& d) {
    // std::tie holds references. Comparing two such tuples compares each listed member with ==,
    // and the arrays element by element.
    return std::tie(d.k_ratio, d.f_chain, d.f_up, d.f_low, d.R_up, d.R_low, d.C_up, d.C_low,
                    d.iterations);
}

// Pins the full default design: four iteration counts, five k ratios, all seven poles of each line
// and the first capacitors. Any change in the tuning shows up here.
TEST(AfpsnDesign, DefaultDesignGivesTheKnownPolesAndIterationCounts) {
    Design d = settings(70, 7, 350);
    ASSERT_EQ(d.run(), DesignResult::Ok);

    EXPECT_EQ(d.iterations, (std::array<int, 4>{355, 191, 8, 10}));
    EXPECT_EQ(printed(d.k_ratio, 5, "0.#####"),
              (std::vector<std::string>{"1.76", "1.76666", "1.80832", "1.99582", "3.2934"}));
    EXPECT_EQ(printed(d.f_up, 7, "#####.000"),
              (std::vector<std::string>{"13.358", "48.211", "149.899", "464.327", "1438.301",
                                        "4594.790", "30201.710"}));
    EXPECT_EQ(printed(d.f_low, 7, "####.0000"),
              (std::vector<std::string>{"4.0561", "26.6606", "85.1699", "263.8224", "817.2163",
                                        "2540.9165", "9170.3741"}));
    EXPECT_EQ(format(d.C_up[0], "#####.000"), "1191.437");
    EXPECT_EQ(format(d.C_low[0], "#####.000"), "3923.879");
    EXPECT_EQ(d.R_up[6], 10);
    EXPECT_EQ(d.R_low[6], 10);
}

// Each case gives a setting, the printed suppression at the centre, and optionally some poles to
// check. The first and last case share 7 stages and 350 Hz, so they differ only in the dB class:
// -70.66 against -85.32.
TEST(AfpsnDesign, KnownDesignsPrintTheirSuppressionAndPoles) {
    enum Line { Up, Low };
    struct Pole {
        Line line;
        int index;
        const char* pattern;
        const char* text;
    };
    struct Case {
        double seido;
        double stage;
        std::int16_t f_cent;
        const char* suppression;
        std::vector<Pole> poles;
    };
    const Case cases[] = {
        {70, 7, 350, "-70.66", {}},
        {60, 6, 100, "-60.54", {{Low, 0, "####.0000", "1.4384"}, {Up, 5, "#####.000", "6952.219"}}},
        {80,
         10,
         1000,
         "-81.97",
         {{Low, 0, "####.0000", "4.3001"}, {Up, 9, "#####.000", "232554.656"}}},
        {80, 7, 350, "-85.32", {}},
    };
    // SCOPED_TRACE adds the case's settings to every failure inside this loop iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.seido << " dB, " << c.stage << " stages, " << c.f_cent << " Hz");
        Design d = settings(c.seido, c.stage, c.f_cent);
        ASSERT_EQ(d.run(), DesignResult::Ok);
        EXPECT_EQ(format(d.centre_suppression(), "###.00"), c.suppression);
        for (const Pole& p : c.poles) {
            const double f = p.line == Up ? d.f_up[p.index] : d.f_low[p.index];
            EXPECT_EQ(format(f, p.pattern), p.text) << "index " << p.index;
        }
    }
}

// The band is swept in 1% steps from 20 Hz up to at most 5000 Hz.
TEST(AfpsnDesign, DefaultDesignHoldsNinetyDegreesOverTheVoiceBand) {
    Design d = settings(70, 7, 350);
    ASSERT_EQ(d.run(), DesignResult::Ok);
    // The ripple inside the band peaks at just over 0.04 degrees.
    for (double f = 20; f <= 5000; f *= 1.01) {
        EXPECT_NEAR(d.phase_difference_degrees(f), 90, 0.045) << f << " Hz";
    }
    // Outside the band the lower line no longer leads by a quarter turn.
    EXPECT_LT(d.phase_difference_degrees(10), 89);
    EXPECT_LT(d.phase_difference_degrees(20000), 89);
}

// A design at twice the centre frequency must be the same design scaled in frequency. The
// iteration counts and k ratios are identical, each pole is doubled, and the suppression is
// unchanged.
TEST(AfpsnDesign, DoublingTheCentreDoublesEveryPoleAndKeepsRatiosAndSuppression) {
    const std::array<std::tuple<double, double, std::int16_t>, 3> cases{{
        {70, 7, 350},
        {60, 6, 100},
        {80, 10, 500},
    }};
    for (const auto& [seido, stage, f_cent] : cases) {
        SCOPED_TRACE(testing::Message() << seido << " dB, " << stage << " stages, " << f_cent);
        Design base = settings(seido, stage, f_cent);
        // 2 * f_cent is an int, so it is cast back to int16. The largest case here, 1000, still
        // fits.
        Design twice = settings(seido, stage, static_cast<std::int16_t>(2 * f_cent));
        ASSERT_EQ(base.run(), DesignResult::Ok);
        ASSERT_EQ(twice.run(), DesignResult::Ok);
        EXPECT_EQ(twice.iterations, base.iterations);
        // EXPECT_DOUBLE_EQ allows a few units in the last place. The scaling need not be
        // bit-exact.
        for (int n = 0; n < 5; ++n) EXPECT_DOUBLE_EQ(twice.k_ratio[n], base.k_ratio[n]);
        for (int i = 0; i < base.stages(); ++i) {
            EXPECT_DOUBLE_EQ(twice.f_up[i], 2 * base.f_up[i]) << i;
            EXPECT_DOUBLE_EQ(twice.f_low[i], 2 * base.f_low[i]) << i;
        }
        EXPECT_DOUBLE_EQ(twice.centre_suppression(), base.centre_suppression());
    }
}

// What is wrong with a finished design, or "" when it holds its invariants.
std::string invariant_fault(const Design& d) {
    // Three rules are checked. First, the poles interleave as f_low[0] < f_up[0] < f_low[1] < …
    // Second, the chain is geometric about the centre: f_chain[j] * f_chain[2s+1-j] equals the
    // centre squared to 1e-12. For 7 stages, j=1 pairs with 14. Third, the suppression is below
    // -(seido - 2), for example below -68 for a 70 dB design.
    const int s = d.stages();
    const double c = d.f_cent;
    for (int i = 0; i < s; ++i) {
        // The negated < also fails on NaN, so a NaN pole counts as a fault instead of passing.
        if (!(d.f_low[i] < d.f_up[i])) return "f_low[" + std::to_string(i) + "] >= f_up";
        if (i + 1 < s && !(d.f_up[i] < d.f_low[i + 1])) {
            return "f_up[" + std::to_string(i) + "] >= next f_low";
        }
    }
    for (int j = 1; j <= 2 * s; ++j) {
        const double product = d.f_chain[j] * d.f_chain[2 * s + 1 - j];
        if (std::abs(product / (c * c) - 1) > 1e-12) {
            return "chain not symmetric about the centre at " + std::to_string(j);
        }
    }
    // The suppression stays near its class: 60 dB designs reach about -60.5 and the weakest
    // 70 dB one about -69.
    const double suppression = d.centre_suppression();
    if (!(suppression < -(d.seido - 2))) return "suppression " + std::to_string(suppression);
    return "";
}

// Runs every class, stage count and integer centre from 100 to 1000 Hz. A run that is not Ok
// counts as a fault, and so does a run that breaks an invariant.
TEST(AfpsnDesign, EverySettingOfTheWindowBalancesAndHoldsTheInvariants) {
    int failures = 0;
    for (double seido : {60, 70, 80}) {
        for (int stage = kMinStages; stage <= kMaxStages; ++stage) {
            for (int f_cent = 100; f_cent <= 1000; ++f_cent) {
                Design d = settings(seido, stage, static_cast<std::int16_t>(f_cent));
                const DesignResult result = d.run();
                const std::string fault =
                    result == DesignResult::Ok ? invariant_fault(d) : "did not finish";
                if (fault.empty()) continue;
                ADD_FAILURE() << seido << " dB, " << stage << " stages, " << f_cent
                              << " Hz: " << fault;
                // Stops after five reported failures, so a general breakage does not flood the log
                // with thousands of lines.
                if (++failures == 5) return;
            }
        }
    }
}

TEST(AfpsnDesign, SmallerDesignLeavesTheOuterSectionsOfALargerOne) {
    Design d = settings(80, 10, 1000);
    ASSERT_EQ(d.run(), DesignResult::Ok);
    // Copies the 10-stage result before d is reused, so its outer sections can be compared
    // afterwards.
    const Design large = d;

    d.seido = 60;
    d.stage = 6;
    d.f_cent = 100;
    ASSERT_EQ(d.run(), DesignResult::Ok);

    // The 6-stage result is exactly what a fresh window would design: no tuning carries over.
    Design fresh = settings(60, 6, 100);
    ASSERT_EQ(fresh.run(), DesignResult::Ok);
    EXPECT_EQ(d.k_ratio, fresh.k_ratio);
    EXPECT_EQ(d.iterations, fresh.iterations);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d.f_up[i], fresh.f_up[i]) << i;
        EXPECT_EQ(d.f_low[i], fresh.f_low[i]) << i;
        EXPECT_EQ(d.C_up[i], fresh.C_up[i]) << i;
    }
    for (int i = 6; i < kMaxStages; ++i) {
        EXPECT_EQ(d.f_up[i], large.f_up[i]) << i;
        EXPECT_EQ(d.f_low[i], large.f_low[i]) << i;
        EXPECT_EQ(d.C_up[i], large.C_up[i]) << i;
        EXPECT_EQ(d.C_low[i], large.C_low[i]) << i;
    }
}

// The cases cover stage counts that are outside the range, fractional or NaN, a dB value outside
// the classes, and zero or negative centres. Each case must be refused by settings_valid,
// tune_ratios and run, and no result field may change.
TEST(AfpsnDesign, BadSettingsChangeNothing) {
    struct Case {
        double seido;
        double stage;
        std::int16_t f_cent;
    };
    const Case cases[] = {
        {70, 5, 350},
        {70, 11, 350},
        {70, 7.5, 350},
        {70, 3, 350},
        {70, 0, 350},
        {70, 20, 350},
        {65, 7, 350},
        {0, 7, 350},
        {70, 7, 0},
        {70, 7, -350},
        {70, std::numeric_limits<double>::quiet_NaN(), 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.seido << " dB, " << c.stage << " stages, " << c.f_cent << " Hz");
        // Start from a full 10-stage design so that any stray write shows.
        Design d = settings(80, 10, 1000);
        // Starting from a full 10-stage design means a write to any slot, even slot 9, changes a
        // value and is caught.
        ASSERT_EQ(d.run(), DesignResult::Ok);
        d.seido = c.seido;
        d.stage = c.stage;
        d.f_cent = c.f_cent;
        const Design before = d;

        EXPECT_FALSE(d.settings_valid());
        EXPECT_EQ(d.tune_ratios(), DesignResult::BadSettings);
        EXPECT_EQ(d.run(), DesignResult::BadSettings);
        // The range test is negated, not written with > and <, so that a NaN stage, for which
        // every comparison is false, counts as outside.
        const bool stage_outside_arrays = !(c.stage >= kMinStages && c.stage <= kMaxStages);
        if (stage_outside_arrays) {
            // The window also calls the pieces on their own; they must not reach past the
            // ten-section arrays either.
            d.make_chain();
            d.set_default_resistors();
            d.calc_C();
        }
        // Settings are left out of the comparison. With the NaN case, before and after would
        // otherwise never compare equal.
        EXPECT_TRUE(results(d) == results(before));
    }
}

}  // namespace
}  // namespace morvanex::afpsn
