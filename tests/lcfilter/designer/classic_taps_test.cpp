// SPDX-License-Identifier: GPL-3.0-or-later
// The LC window's start bandpass with 50 Ω taps: its high-Q divider really gives over 1 dB of
// ripple and 0.7 dB of loss at the centre (the engine's); the same ladder with its taps
// computed exactly (and its end coils retuned to keep the end resonators' slope) has no loss
// at the centre and 0.14 dB of ripple: what is left is the taps' conductance changing across
// a band 22 % wide, which no pair of capacitors of a tap Q near 2 can hold.
#include "lcfilter/designer/classic_taps.h"

#include <gtest/gtest.h>

#include "lcfilter/designer/from_lc_window.h"
#include "lcfilter/netlist.h"
#include "lcfilter/synthesis/real_ladder.h"

namespace morvanex::lcfilter::designer {
namespace {

TEST(ClassicTaps, ExactTapsBringTheStartBandpassBackToItsRipple) {
    lcfilter::Settings lc;  // 5-pole 0.1 dB Chebyshev, 3600 kHz, 800 kHz wide, 500 Ω
    lc.z_change = 50;
    const auto classic = band_figures(lcfilter::filter_circuit(lc), 3.6e6, 800e3);
    ASSERT_TRUE(classic);
    EXPECT_NEAR(classic->ripple_db, 1.14, 0.05);
    EXPECT_NEAR(classic->centre_loss_db, 0.70, 0.05);

    const synthesis::Settings s = designer_settings(lc);
    const synthesis::RealLadder ladder = synthesis::design(s);
    ASSERT_EQ(ladder.refusal, synthesis::Refusal::None);
    const circuit::FilterCircuit tapped = with_exact_taps(ladder.circuit, 50, s.center_hz);
    EXPECT_EQ(tapped.terminations.source_ohms, 50);
    EXPECT_EQ(tapped.terminations.load_ohms, 50);
    EXPECT_EQ(tapped.netlist.elements.size(), ladder.circuit.netlist.elements.size() + 2);
    const auto exact = band_figures(tapped, s.center_hz, s.bandwidth_hz);
    ASSERT_TRUE(exact);
    EXPECT_GT(exact->ripple_db, 0.09);
    EXPECT_LT(exact->ripple_db, 0.15);
    EXPECT_LT(exact->centre_loss_db, 0.02);
}

}  // namespace
}  // namespace morvanex::lcfilter::designer
