// SPDX-License-Identifier: GPL-3.0-or-later
// The crystal filter's state: what is entered is designed or refused whole, the refusal naming
// the box; the defaults design; the texts state the centre, both widths and the ends.
#include <gtest/gtest.h>

#include "xtal/outputs.h"
#include "xtal/xtal_state.h"

namespace morvanex::xtal {
namespace {

TEST(XtalState, DesignsTheDefaultsAndStatesBothWidths) {
    XtalState s;
    EXPECT_NEAR(s.design().bandwidth_3db_hz, 2400, 0.01);
    EXPECT_NEAR(s.figures().bw3_hz, 2400, 2.4);  // the engine's own 3 dB points
    ASSERT_TRUE(s.figures().ripple_db);
    EXPECT_NEAR(*s.figures().ripple_db, 0.5, 0.05);
    EXPECT_GT(s.design().edge_bandwidth_hz, 2000);
    EXPECT_NE(centre_text(s).find("-3 dB 2.4 kHz"), std::string::npos) << centre_text(s);
    EXPECT_NE(end_r_text(s).find("L-network"), std::string::npos) << end_r_text(s);
    EXPECT_GT(s.max_bandwidth_hz(), 2400);
    // Every coupling capacitor and the ends from one design: the capacitors are a few tens to
    // hundreds of picofarads for a crystal of 95 mH at 4.9 MHz.
    for (double c : s.design().coupling_farads) {
        EXPECT_GT(c, 10e-12);
        EXPECT_LT(c, 1e-9);
    }
}

TEST(XtalState, RefusesABoxWholeAndNamesIt) {
    struct Row {
        Box box;
        const char* text;
        const char* says;
    };
    const Row rows[] = {
        {Box::Fs, "50k", "Fs: the series resonance must lie from 100 kHz to 200 MHz."},
        {Box::Fs, "abc", "Fs: \"abc\" is not a number."},
        {Box::Lm, "20", "Lm: the motional inductance must lie from 0.1 mH to 10 H."},
        {Box::Cp, "60p", "Cp: the holder capacitance must lie from 0 to 50 pF."},
        {Box::Rm, "5k", "Rm: a crystal Q of"},
        {Box::Order, "13", "Order: a ladder has from 2 to 12 crystals."},
        {Box::Ripple, "4", "Ripple: the ripple must lie from 0.01 to 3 dB."},
        {Box::Bandwidth, "20k", "Bandwidth: these crystals allow at most"},
        {Box::SystemR, "-5", "SystemR: the system impedance must be above 0."},
    };
    for (const Row& row : rows) {
        XtalState s;
        const double centre = s.design().centre_hz;
        Entered e = entered_of(s.settings());
        e.text(row.box) = row.text;
        const Outcome o = s.design(e);
        EXPECT_FALSE(o.done) << row.text;
        EXPECT_EQ(o.box, row.box) << row.text;
        EXPECT_EQ(o.message.rfind(row.says, 0), 0u) << o.message;
        EXPECT_EQ(s.design().centre_hz, centre);  // nothing recomputed
    }
    // Q typed in place of Rm, and Cm in place of Lm.
    XtalState s;
    Entered e = entered_of(s.settings());
    e.choices.loss = LossGiven::Q;
    e.text(Box::CrystalQ) = "800";
    EXPECT_EQ(s.design(e).box, Box::CrystalQ);
    e.choices.loss = LossGiven::Rm;
    e.choices.motional = MotionalGiven::Cm;
    e.text(Box::Cm) = entered_of(s.settings()).text(Box::Cm);
    ASSERT_TRUE(s.design(e).done);
    EXPECT_NEAR(s.settings().crystal.lm, 0.095, 1e-6 * 0.095);
}

TEST(XtalState, AnOrderAboveTheBatchIsRefused) {
    XtalState s;
    ASSERT_FALSE(s.import_batch("4.9152M\n4.91525M\n4.9153M\n4.91535M\n4.9154M\n"));
    Entered e = entered_of(s.settings());
    e.text(Box::Order) = "4";
    ASSERT_TRUE(s.design(e).done);
    ASSERT_TRUE(s.place_batch().done);
    ASSERT_TRUE(s.placement());
    EXPECT_EQ(s.placement()->left_over.size(), 1u);
    e.text(Box::Order) = "6";
    const Outcome o = s.design(e);
    EXPECT_EQ(o.box, Box::Order);
    EXPECT_EQ(o.message, "Order: the batch holds 5 crystals, fewer than the 6 asked for.");
    EXPECT_EQ(s.settings().order, 4);
}

}  // namespace
}  // namespace morvanex::xtal
