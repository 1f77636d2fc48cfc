// SPDX-License-Identifier: GPL-3.0-or-later
// The optimum window's rules without the window: it opens designed, settings entered are
// designed or refused as a whole, the rounding alone can change, and the classic curve beside
// the optimum follows the count and the classic design handed over.
#include "afpsn/optimum/optimum_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "afpsn/network/standard_values.h"

namespace morvanex::afpsn {
namespace {

using Refusal = OptimumSettings::Refusal;
using ClassicCurve = OptimumState::ClassicCurve;

TEST(AfpsnOptimumState, OpensDesignedForTheDefaults) {
    const OptimumState state;
    EXPECT_EQ(state.settings().band, (Band{300, 3000}));
    EXPECT_EQ(state.design().upper.size(), 3u);
    EXPECT_EQ(state.search().sections, 3);
    EXPECT_TRUE(state.search().reached);
    EXPECT_EQ(state.classic_reference().seido, 70);
    EXPECT_EQ(state.classic_reference().centre_hz, 350);
    EXPECT_EQ(state.classic_curve(), ClassicCurve::CountNotClassic);
}

TEST(AfpsnOptimumState, RefusedSettingsLeaveTheDesignAsItWas) {
    OptimumState state;
    const double worst = state.design().worst.suppression_db;
    OptimumSettings entered = state.settings();
    entered.band = {1, 200000};
    EXPECT_EQ(state.accept_settings(entered), Refusal::RatioTooLarge);
    entered.band = {300, 3000};
    entered.sections = 2.5;
    EXPECT_EQ(state.accept_settings(entered), Refusal::Sections);
    EXPECT_EQ(state.settings().band, (Band{300, 3000}));
    EXPECT_EQ(state.settings().sections, 3);
    EXPECT_EQ(state.design().worst.suppression_db, worst);

    entered.sections = 4;
    entered.target_db = 80;
    ASSERT_EQ(state.accept_settings(entered), Refusal::None);
    EXPECT_EQ(state.design().upper.size(), 4u);
    EXPECT_LT(state.design().worst.suppression_db, worst);
    EXPECT_EQ(state.search().sections, 4);
}

TEST(AfpsnOptimumState, OnlyTheRoundingChanges) {
    OptimumState state;
    const OptimumSection ideal = state.design().upper[0];
    state.round_to_standard_values(true);
    EXPECT_EQ(state.settings().sections, 3);
    const OptimumSection rounded = state.design().upper[0];
    EXPECT_EQ(rounded.pole_hz, ideal.pole_hz);  // the ideal pole stays
    EXPECT_EQ(rounded.c_nf, nearest_e24(rounded.c_nf));
    EXPECT_NE(rounded.c_nf, ideal.c_nf);
    // The search is for ideal parts whatever the rounding.
    EXPECT_EQ(state.search().sections, 3);
    state.round_to_standard_values(false);
    EXPECT_EQ(state.design().upper[0].c_nf, ideal.c_nf);
}

TEST(AfpsnOptimumState, TheClassicCurveFollowsTheCountAndTheDesignHandedOver) {
    OptimumState state;
    OptimumSettings entered = state.settings();
    entered.sections = 7;
    ASSERT_EQ(state.accept_settings(entered), Refusal::None);
    EXPECT_EQ(state.classic_curve(), ClassicCurve::Shown);
    const double classic_70 = state.view().classic->worst.suppression_db;

    EXPECT_FALSE(state.compare_with_classic({70, 350}));  // the same: nothing to redo
    EXPECT_TRUE(state.compare_with_classic({80, 350}));
    EXPECT_EQ(state.classic_curve(), ClassicCurve::Shown);
    EXPECT_LT(state.view().classic->worst.suppression_db, classic_70);

    EXPECT_TRUE(state.compare_with_classic({80, 0}));  // a centre the classic design refuses
    EXPECT_EQ(state.classic_curve(), ClassicCurve::NotDesignable);

    entered.sections = 11;
    ASSERT_EQ(state.accept_settings(entered), Refusal::None);
    EXPECT_EQ(state.classic_curve(), ClassicCurve::CountNotClassic);
    EXPECT_FALSE(state.view().classic);
}

}  // namespace
}  // namespace morvanex::afpsn
