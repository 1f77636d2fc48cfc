// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "afpsn/designed.h"
#include "afpsn/rc_table.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

TEST(AfpsnResponse, CircuitPhaseDifferenceIsTheDesignsFormula) {
    const std::vector<double> fs = log_frequencies(10, 100000, 41);
    for (double seido : {60.0, 70.0, 80.0}) {
        for (int stages = kMinStages; stages <= kMaxStages; ++stages) {
            SCOPED_TRACE(testing::Message() << seido << " dB, " << stages << " stages");
            const Design d = designed(seido, stages, 350);
            const Network net = network_from_table(rc_table_of(d));
            const NetworkStages fitted = network_stages(net);
            for (double f : fs) {
                const auto p = circuit_response(net, f);
                ASSERT_TRUE(p.has_value());
                EXPECT_NEAR(p->phase_difference_deg, d.phase_difference_degrees(f), 1e-6) << f;
                EXPECT_NEAR(p->amplitude_ratio, 1, 1e-9);
                EXPECT_NEAR(cascade_response(fitted, f).phase_difference_deg,
                            d.phase_difference_degrees(f), 1e-6);
            }
        }
    }
}

TEST(AfpsnResponse, CascadeAgreesWithTheCircuitForUnequalParts) {
    Network net = network_from_design(designed(70, 7, 350));
    // Feedback pairs off by a few per cent make the lines' gains differ from one.
    for (std::size_t k = 0; k < net.upper.size(); ++k) {
        net.upper[k].r_fb_kohm = 10.3 - 0.1 * static_cast<double>(k);
        net.lower[k].r_in_kohm = 9.8 + 0.05 * static_cast<double>(k);
        net.lower[k].c_nf *= 1.01;
    }
    for (double f : log_frequencies(10, 100000, 41)) {
        const ResponsePoint fast = cascade_response(net, f);
        const auto solved = circuit_response(net, f);
        ASSERT_TRUE(solved.has_value());
        const double wrapped = std::remainder(fast.phase_difference_deg, 360.0);
        EXPECT_NEAR(wrapped, solved->phase_difference_deg, 1e-7) << f;
        // Degrees are 180 / PAI per radian, so a whole turn of wrapping is not exactly 360.
        EXPECT_NEAR(std::remainder(fast.phase_upper_deg - solved->phase_upper_deg, 360.0), 0, 1e-6);
        EXPECT_NEAR(fast.amplitude_ratio, solved->amplitude_ratio, 1e-9);
        EXPECT_NE(fast.amplitude_ratio, 1.0);
        EXPECT_NEAR(fast.suppression_db, solved->suppression_db, 1e-6);
        EXPECT_NEAR(fast.suppression_db, cascade_suppression(net, f), 1e-9);
    }
}

TEST(AfpsnResponse, SuppressionOfEqualLinesIsTheCentreFigure) {
    const Design d = designed(70, 7, 350);
    const ResponsePoint p = cascade_response(network_from_design(d), 350);
    EXPECT_NEAR(p.suppression_db, d.centre_suppression(), 1e-6);
    EXPECT_NEAR(suppression_db(p.phase_difference_deg, 1), d.centre_suppression(), 1e-6);
    // A gain error alone limits the suppression: a = 0.9 at exactly 90 degrees.
    EXPECT_NEAR(suppression_db(90, 0.9), 10 * std::log10(0.01 / 3.61), 1e-9);
}

TEST(AfpsnResponse, WorstSuppressionIsTheTrueMaximumInTheBand) {
    const Design d = designed(70, 7, 350);
    const Network net = network_from_design(d);
    const WorstSuppression worst = worst_suppression(net, 300, 3000);
    EXPECT_EQ(format(worst.suppression_db, "###.00"), "-69.07");
    EXPECT_NEAR(worst.frequency, 615, 5);
    EXPECT_TRUE(std::isnan(worst_suppression(net, 3000, 300).suppression_db));

    // What the in-band points of a 200-point graph sweep over 100 Hz-10 kHz would report.
    const NetworkStages stages = network_stages(net);
    double coarse = -INFINITY;
    for (double f : log_frequencies(100, 10000, 200)) {
        if (f >= 300 && f <= 3000) coarse = std::max(coarse, cascade_suppression(stages, f));
    }
    EXPECT_EQ(format(coarse, "###.00"), "-69.09");

    // An edited table: RU of column 1 to 20 kOhm, its CU recomputed for the same pole.
    RcTable t = rc_table_of(d);
    ASSERT_TRUE(std::holds_alternative<RcEdit>(edit_cell(t, kRowRU, 1, 20)));
    const Network edited = network_from_table(t);
    const WorstSuppression e = worst_suppression(edited, 300, 3000);
    const NetworkStages edited_stages = network_stages(edited);
    double dense = -INFINITY;
    for (double f : log_frequencies(300, 3000, 40000)) {
        dense = std::max(dense, cascade_suppression(edited_stages, f));
    }
    EXPECT_GE(e.suppression_db, dense - 1e-9);
    EXPECT_NEAR(e.suppression_db, dense, 1e-4);
    EXPECT_GE(e.frequency, 300);
    EXPECT_LE(e.frequency, 3000);
}

TEST(AfpsnResponse, ASectionWithoutAPoleHasNoFigures) {
    // What check_table keeps out of a network: the engine fits no section from a capacitor of
    // no value, and the line's figures say so instead of being made up.
    Network net = network_from_design(designed(70, 7, 350));
    net.lower[2].c_nf = 0;
    EXPECT_TRUE(std::isnan(cascade_suppression(net, 1000)));
    EXPECT_TRUE(std::isnan(cascade_response(net, 1000).phase_lower_deg));
    EXPECT_FALSE(std::isnan(cascade_response(net, 1000).phase_upper_deg));
}

TEST(AfpsnResponse, TablesWithoutAPoleAreRefused) {
    const RcTable good = rc_table_of(designed(70, 7, 350));
    EXPECT_EQ(check_table(good), TableRefusal::None);
    EXPECT_EQ(check_table(RcTable{}), TableRefusal::NoStages);
    for (double bad : {0.0, -1.0, double(NAN)}) {
        RcTable t = good;
        t.CL_tab[6] = bad;
        EXPECT_EQ(check_table(t), TableRefusal::MissingValue) << bad;
    }
}

}  // namespace
}  // namespace morvanex::afpsn
