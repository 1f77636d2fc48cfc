// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/levels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "handycalc/printable.h"

namespace morvanex::handycalc {
namespace {

TEST(HandyLevels, ActivationFillsTheBoxesFromTheStoredPeakToPeakVoltage) {
    const Levels l = levels_from_mv_pp(1000);
    const LevelTexts t = level_texts(l, "###.00");
    EXPECT_EQ(t.mv_rms, "353.6");
    EXPECT_EQ(t.dbu, "111.0");
    EXPECT_EQ(t.dbv, "-9.0");
    EXPECT_EQ(t.dbm, "3.98");
    EXPECT_EQ(t.p_50, "2.5");
    EXPECT_FALSE(l.micro_watts);
}

struct EntryCase {
    LevelBox box;
    double value;
    bool micro_watts;  // the power's label before the entry
    LevelTexts expected;
    bool micro_watts_after;
};

// The typed box keeps its number; every other box follows from the rms voltage. Below 1 mW
// the power is shown in uW, except that Enter in the power box only reads the label.
TEST(HandyLevels, EachBoxConvertsIntoEveryOtherUnit) {
    const EntryCase cases[] = {
        {LevelBox::MvRms, 100, false, {"282.8", "100.0", "-20.0", "100.0", "-7.0", "200.0"}, true},
        {LevelBox::Dbv, 0, false, {"2828.4", "1000.0", ".0", "120.0", "13.0", "20.0"}, false},
        {LevelBox::Dbm, -10, false, {"200.0", "70.7", "-23.0", "97.0", "-10.0", "100.0"}, true},
        {LevelBox::Power, 5000, true, {"1414.2", "500.0", "-6.0", "114.0", "7.0", "5000.0"}, true},
        {LevelBox::Power, 5, false, {"1414.2", "500.0", "-6.0", "114.0", "7.0", "5.0"}, false},
        {LevelBox::MvPp,
         2828.4271247,
         false,
         {"2828.4", "1000.0", ".0", "120.0", "13.0", "20.0"},
         false},
        {LevelBox::Dbu, 120, false, {"2828.4", "1000.0", ".0", "120.0", "13.0", "20.0"}, false},
    };
    for (const EntryCase& c : cases) {
        const auto l = levels_from_entry(c.box, c.value, c.micro_watts);
        ASSERT_TRUE(l) << static_cast<int>(c.box) << " " << c.value;
        const LevelTexts t = level_texts(*l);
        EXPECT_EQ(t.mv_pp, c.expected.mv_pp) << c.value;
        EXPECT_EQ(t.mv_rms, c.expected.mv_rms) << c.value;
        EXPECT_EQ(t.dbv, c.expected.dbv) << c.value;
        EXPECT_EQ(t.dbu, c.expected.dbu) << c.value;
        EXPECT_EQ(t.dbm, c.expected.dbm) << c.value;
        EXPECT_EQ(t.p_50, c.expected.p_50) << c.value;
        EXPECT_EQ(l->micro_watts, c.micro_watts_after) << c.value;
    }
}

// 0 dBm is 1 mW, which into 50 ohms is sqrt(0.05) V rms; 1 V rms is 0 dBV and 120 dBu.
TEST(HandyLevels, ReferenceLevelsAgreeWithThePhysics) {
    const auto one_mw = levels_from_entry(LevelBox::Dbm, 0, false);
    ASSERT_TRUE(one_mw);
    EXPECT_NEAR(one_mw->mv_rms, 1000 * std::sqrt(0.001 * 50), 1e-9);
    // 1 mW computes a hair below 1 and is shown as 1000 uW.
    EXPECT_NEAR(one_mw->micro_watts ? one_mw->p_50 / 1000 : one_mw->p_50, 1, 1e-12);
    const auto one_volt = levels_from_entry(LevelBox::MvRms, 1000, false);
    ASSERT_TRUE(one_volt);
    EXPECT_NEAR(one_volt->dbv, 0, 1e-12);
    EXPECT_NEAR(one_volt->dbu, 120, 1e-12);
    EXPECT_NEAR(one_volt->mv_pp, 2 * std::sqrt(2.0) * 1000, 1e-9);
}

TEST(HandyLevels, ZeroIsALevelOnlyInDecibelsOfAVoltOrAMilliwatt) {
    EXPECT_FALSE(level_zero_refused(LevelBox::Dbm));
    EXPECT_FALSE(level_zero_refused(LevelBox::Dbv));
    for (const LevelBox box : {LevelBox::MvPp, LevelBox::MvRms, LevelBox::Dbu, LevelBox::Power}) {
        EXPECT_TRUE(level_zero_refused(box));
    }
}

// Levels whose voltage underflows to zero or whose figures overflow have no figure in some
// unit and are refused; everything up to those limits converts into plain figures.
TEST(HandyLevels, LevelsBeyondWhatTheUnitsCanExpressAreRefused) {
    EXPECT_FALSE(levels_from_entry(LevelBox::Dbv, -3300, false));
    EXPECT_FALSE(levels_from_entry(LevelBox::Dbm, -3300, false));
    EXPECT_FALSE(levels_from_entry(LevelBox::Dbv, 3100, false));
    EXPECT_FALSE(levels_from_entry(LevelBox::Dbm, 6200, false));
    EXPECT_FALSE(levels_from_entry(LevelBox::Dbu, 7000, false));
    EXPECT_FALSE(levels_from_entry(LevelBox::MvRms, 1e-200, false));
    EXPECT_FALSE(levels_from_entry(LevelBox::MvPp, 1.7e308, false));
    EXPECT_TRUE(levels_from_entry(LevelBox::Dbv, -3000, false));
    EXPECT_TRUE(levels_from_entry(LevelBox::Dbm, 3000, false));

    const LevelBox boxes[] = {LevelBox::MvPp, LevelBox::MvRms, LevelBox::Dbv,
                              LevelBox::Dbu,  LevelBox::Dbm,   LevelBox::Power};
    for (const LevelBox box : boxes) {
        for (const double magnitude : testing::kTypedMagnitudes) {
            for (const double value : {magnitude, -magnitude}) {
                for (const bool micro : {false, true}) {
                    const auto l = levels_from_entry(box, value, micro);
                    if (!l) continue;
                    // As the entry shows it, and as the next activation refills it.
                    const LevelTexts shown[] = {level_texts(*l),
                                                level_texts(levels_from_mv_pp(l->mv_pp), "###.00")};
                    for (const LevelTexts& t : shown) {
                        for (const auto* text :
                             {&t.mv_pp, &t.mv_rms, &t.dbv, &t.dbu, &t.dbm, &t.p_50}) {
                            EXPECT_TRUE(testing::plain_figure(*text))
                                << *text << " from " << value << " in box "
                                << static_cast<int>(box);
                        }
                    }
                }
            }
        }
    }
}

// The last value accepted before the refused ones, found by halving the gap between an
// accepted and a refused value: right at the edge the entry and the activation's refill
// still show plain figures.
TEST(HandyLevels, TheEdgesOfTheRangeShowPlainFigures) {
    struct Edge {
        LevelBox box;
        double accepted, refused;
    };
    const Edge edges[] = {
        {LevelBox::Dbv, -3000, -3300}, {LevelBox::Dbv, 3000, 3100}, {LevelBox::Dbm, -3000, -3300},
        {LevelBox::Dbm, 3000, 3100},   {LevelBox::Dbu, 3000, 7000},
    };
    for (Edge e : edges) {
        ASSERT_TRUE(levels_from_entry(e.box, e.accepted, false)) << e.accepted;
        ASSERT_FALSE(levels_from_entry(e.box, e.refused, false)) << e.refused;
        for (int i = 0; i < 200; ++i) {
            const double middle = (e.accepted + e.refused) / 2;
            if (middle == e.accepted || middle == e.refused) break;
            (levels_from_entry(e.box, middle, false) ? e.accepted : e.refused) = middle;
        }
        const auto l = levels_from_entry(e.box, e.accepted, false);
        ASSERT_TRUE(l);
        const LevelTexts shown[] = {level_texts(*l),
                                    level_texts(levels_from_mv_pp(l->mv_pp), "###.00")};
        for (const LevelTexts& t : shown) {
            for (const auto* text : {&t.mv_pp, &t.mv_rms, &t.dbv, &t.dbu, &t.dbm, &t.p_50}) {
                EXPECT_TRUE(testing::plain_figure(*text)) << *text << " at " << e.accepted;
            }
        }
    }
}

}  // namespace
}  // namespace morvanex::handycalc
