// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/resistor_choice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/e_series.h"
#include "afpsn/parts/owned_values.h"

namespace morvanex::afpsn {
namespace {

TEST(AfpsnResistorChoice, PartsComeFromTheirSeriesAndPairsComeCloser) {
    struct Case {
        ResistorMake make;
        ESeries series;
        // A bound on |ln(built/target)|, which for small errors is close to the relative error.
        double worst_ratio_error;  // over a sweep of targets
    };
    // One E96 part is within half its widest step (1.4 %); a pair within a small share of the
    // smaller part's step.
    for (const Case& k : {Case{ResistorMake::E96, ESeries::E96, 0.0145},
                          Case{ResistorMake::E96Pair, ESeries::E96, 0.0004},
                          Case{ResistorMake::E24Pair, ESeries::E24, 0.006}}) {
        double worst = 0;
        // About 338 targets from 1 k to 100 k ohm, each 1.37 % above the last, so they fall
        // between series values rather than on them.
        for (double target = 1000; target < 100000; target *= 1.0137) {
            const BuiltResistor r = choose_resistor(target, k.make);
            ASSERT_GT(r.first_ohm, 0);
            // A series value is its own nearest value, so this proves that the first part belongs
            // to the series.
            EXPECT_DOUBLE_EQ(nearest_in_series(r.first_ohm, k.series), r.first_ohm);
            // A second part of zero means a single resistor.
            if (r.second_ohm != 0) {
                EXPECT_DOUBLE_EQ(nearest_in_series(r.second_ohm, k.series), r.second_ohm);
                EXPECT_GE(r.second_ohm, kSmallestResistorOhm);
                // The second part is the smaller one and never falls below kSmallestResistorOhm.
                EXPECT_LE(r.second_ohm, r.first_ohm);
            }
            // The combined value from ohms() is what must come close to the target, not the first
            // part alone.
            worst = std::max(worst, std::abs(std::log(r.ohms() / target)));
        }
        EXPECT_LT(worst, k.worst_ratio_error) << static_cast<int>(k.make);
    }
    // A value of the series is one part; no value gives no parts.
    EXPECT_EQ(choose_resistor(4990, ResistorMake::E96Pair), (BuiltResistor{4990, 0}));
    // NaN and negative targets give a default BuiltResistor, with no parts.
    EXPECT_EQ(choose_resistor(NAN, ResistorMake::E96), BuiltResistor{});
    EXPECT_EQ(choose_resistor(-5, ResistorMake::E24Pair), BuiltResistor{});
}

TEST(AfpsnOwnedValues, ListsAreReadWithTheirUnitsOrRefusedNamingTheValue) {
    using Refusal = OwnedValues::Refusal;
    struct Case {
        const char* text;
        Refusal refusal;
        std::vector<double> nf;
        const char* offending;
    };
    // Values come back in nF, sorted and without duplicates; commas, semicolons and spaces all
    // separate, a bare number is read as nF, and suffixes may end in F or f; the offending text is
    // the token exactly as typed.
    const Case cases[] = {
        {"1n 2.2n 4.7n 10n 22n 47n", Refusal::None, {1, 2.2, 4.7, 10, 22, 47}, ""},
        {"470p, 1.5nF; 0.1u 10 2e-3uF 1u", Refusal::None, {0.47, 1.5, 2, 10, 100, 1000}, ""},
        {"10n 10n 4.7n", Refusal::None, {4.7, 10}, ""},
        {"100pf 2.2\xC2\xB5", Refusal::None, {0.1, 2200}, ""},
        {"", Refusal::Empty, {}, ""},
        {" ,; ", Refusal::Empty, {}, ""},
        {"1n 2.2x", Refusal::UnknownSuffix, {}, "2.2x"},
        {"1n 10k", Refusal::UnknownSuffix, {}, "10k"},
        {"n10", Refusal::NotANumber, {}, "n10"},
        {"1n 0n", Refusal::NotPositive, {}, "0n"},
        {"-4.7n", Refusal::NotPositive, {}, "-4.7n"},
    };
    for (const Case& k : cases) {
        const OwnedValues v = parse_owned_values(k.text);
        EXPECT_EQ(v.refusal, k.refusal) << k.text;
        EXPECT_EQ(v.offending, k.offending) << k.text;
        ASSERT_EQ(v.nf.size(), k.nf.size()) << k.text;
        for (std::size_t i = 0; i < k.nf.size(); ++i) {
            // A relative tolerance, since the values range from 0.1 to 2200 nF.
            EXPECT_NEAR(v.nf[i], k.nf[i], 1e-12 * k.nf[i]) << k.text;
        }
    }
}

}  // namespace
}  // namespace morvanex::afpsn
