// SPDX-License-Identifier: GPL-3.0-or-later
// Toroid windings: the inductance of whole turns in each kind's AL convention, the turns an
// inductance needs, the largest wire that lies in one layer, over every shipped core.
#include "lcfilter/designer/toroid/toroid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace morvanex::lcfilter::designer {
namespace {

TEST(Toroid, TurnsAndInductanceOnAnIronPowderCore) {
    const ToroidCore* t37 = find_core("T-37-2");  // AL 40 µH per 100 turns
    ASSERT_NE(t37, nullptr);
    EXPECT_NEAR(toroid_inductance(*t37, 17), 1.156e-6, 1e-12);
    EXPECT_NEAR(exact_turns(*t37, 1.5e-6), 19.36, 0.01);
    EXPECT_EQ(whole_turns(*t37, 1.5e-6), 19);
    // Ferrite in nH per turn squared: 10 turns on FT-37-61 (55) give 5.5 µH.
    EXPECT_NEAR(toroid_inductance(*find_core("FT-37-61"), 10), 5.5e-6, 1e-12);
    EXPECT_EQ(find_core("T-999-9"), nullptr);
}

TEST(Toroid, EveryShippedCoreWindsItsOwnInductanceBack) {
    std::set<std::string> names;
    for (const ToroidCore& core : toroid_cores()) {
        names.insert(std::string(core.name));
        EXPECT_GT(core.al, 0) << core.name;
        EXPECT_GT(core.outer_mm, core.inner_mm) << core.name;
        EXPECT_GT(core.height_mm, 0) << core.name;
        for (double henries : {0.5e-6, 1.5e-6, 4.7e-6}) {
            const int n = whole_turns(core, henries);
            // Whole turns within half a turn of what is asked.
            EXPECT_LE(std::fabs(n - exact_turns(core, henries)), 0.5 + 1e-9) << core.name;
            const auto w = wind(core, n, henries, 14e6);
            if (const auto* refused = std::get_if<ToroidRefusal>(&w)) {
                EXPECT_EQ(core.outer_mm < 10, true) << core.name << refused->message;
                continue;
            }
            const Winding& winding = std::get<Winding>(w);
            EXPECT_DOUBLE_EQ(winding.henries, toroid_inductance(core, n));
            // The wire chosen lies in one layer round the inside; the next thicker does not.
            const double room = std::numbers::pi * core.inner_mm / (n + std::numbers::pi);
            EXPECT_LE(winding.wire.enamelled_mm, room) << core.name;
            if (winding.wire.awg > 10) {
                EXPECT_GT(awg_wire(winding.wire.awg - 1).enamelled_mm, room) << core.name;
            }
            EXPECT_GT(winding.typical_q, 0);
        }
    }
    EXPECT_EQ(names.size(), 18u);  // 2 and 6 in seven sizes, 43 and 61 in two
}

TEST(Toroid, AwgFollowsItsGeometricSeries) {
    EXPECT_NEAR(awg_wire(36).bare_mm, 0.127, 1e-9);
    EXPECT_NEAR(awg_wire(24).bare_mm, 0.511, 0.001);
    EXPECT_NEAR(awg_wire(18).bare_mm, 1.024, 0.001);
}

TEST(Toroid, RefusesNoTurnsAndWireThatCannotFitOneLayer) {
    const ToroidCore& t37 = *find_core("T-37-6");
    const auto none = wind(t37, 0, 1e-6, 14e6);
    ASSERT_TRUE(std::holds_alternative<ToroidRefusal>(none));
    EXPECT_EQ(std::get<ToroidRefusal>(none).message.rfind("Turns:", 0), 0u);
    const auto crowded = wind(t37, 400, 1e-6, 14e6);
    ASSERT_TRUE(std::holds_alternative<ToroidRefusal>(crowded));
    EXPECT_NE(std::get<ToroidRefusal>(crowded).message.find("larger core"), std::string::npos);
}

TEST(Toroid, TypicalQOfTheMixes) {
    // Mix 6 is the HF mix; ferrite 43 is lossy at HF.
    EXPECT_GE(typical_q(*find_core("T-50-6"), 14e6), 150);
    EXPECT_LT(typical_q(*find_core("FT-50-43"), 14e6), 20);
}

}  // namespace
}  // namespace morvanex::lcfilter::designer
