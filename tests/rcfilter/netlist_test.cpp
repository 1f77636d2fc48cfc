// SPDX-License-Identifier: GPL-3.0-or-later
// The RC filters as the circuit engine solves them, against circuit theory.
#include "rcfilter/netlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "common/circuit/ac_solve.h"
#include "common/numbers.h"

namespace morvanex::rcfilter {
namespace {

using Complex = std::complex<double>;

const double kHalfPowerDb = -10 * std::log10(2.0);

double gain_db(const circuit::FilterCircuit& c, double hz) {
    return circuit::gain_db(circuit::driven(c), hz).value();
}

Complex gain(const circuit::FilterCircuit& c, double hz) {
    const circuit::DrivenCircuit d = circuit::driven(c);
    return circuit::transfer(d.netlist, d.source, d.out, hz).value();
}

// Every filter of a design is 3 dB down at its cutoff: the single sections exactly, the
// two- and three-section ladders, whose sections load each other, through the factors 0.604
// and 0.458 to within their three figures (-3.037 and -3.002 dB).
TEST(RcNetlist, EveryFilterIsThreeDbDownAtItsCutoff) {
    const struct {
        double f_cut, C_base, pi;
    } designs[] = {{1000, 100, PAI}, {50, 1000, PAI_RC}, {1000, 2200, PAI_RC}, {1e5, 0.1, PAI}};
    for (const auto& in : designs) {
        SCOPED_TRACE(std::to_string(in.f_cut) + " Hz, " + std::to_string(in.C_base) + " nF");
        const Design d = design(in.f_cut, in.C_base, in.pi);
        const auto ladders = lowpass_ladders(d);
        EXPECT_NEAR(gain_db(ladder_circuit(ladders[0]), in.f_cut), kHalfPowerDb, 1e-6);
        EXPECT_NEAR(gain_db(ladder_circuit(ladders[1]), in.f_cut), kHalfPowerDb, 0.03);
        EXPECT_NEAR(gain_db(ladder_circuit(ladders[2]), in.f_cut), kHalfPowerDb, 0.03);
        EXPECT_NEAR(gain_db(highpass_circuit(d), in.f_cut), kHalfPowerDb, 1e-6);
        for (std::size_t i = 0; i < ladders.size(); ++i) {
            // Flat far below the cutoff, then 6 dB per octave for every section.
            const circuit::FilterCircuit c = ladder_circuit(ladders[i]);
            EXPECT_NEAR(gain_db(c, in.f_cut / 100), 0, 0.01) << i;
            EXPECT_NEAR(gain_db(c, 50 * in.f_cut) - gain_db(c, 100 * in.f_cut),
                        6.02 * static_cast<double>(i + 1), 0.05)
                << i;
        }
    }
}

// The component values as the sheet prints them for 1000 Hz and 100 nF, rounded to what it
// shows, keep every ladder within a twentieth of a dB of 3 dB down at 1000 Hz.
TEST(RcNetlist, PrintedValuesAreThreeDbDownAtTheCutoff) {
    const RcLadder printed[] = {
        {{1.6e3, 100e-9}},
        {{1.6e3, 60.4e-9}, {15.9e3, 6.04e-9}},
        {{1.6e3, 45.8e-9}, {15.9e3, 4.58e-9}, {159.2e3, 0.458e-9}},
    };
    for (const RcLadder& ladder : printed) {
        EXPECT_NEAR(gain_db(ladder_circuit(ladder), 1000), -3.01, 0.05) << ladder.size();
    }
}

// The built circuits against their transfer functions in closed form, with and without the
// source and load impedances the notes on the sheet warn about.
TEST(RcNetlist, CircuitsFollowTheirClosedForms) {
    const double r1 = 1600, c1 = 60.4e-9, r2 = 15900, c2 = 6.04e-9;
    const double rs = 600, rl = 47e3;
    const Design d = design(1000, 100, PAI);
    const RcLadder two{{r1, c1}, {r2, c2}};
    for (const double hz : {10.0, 800.0, 1000.0, 12345.0, 1e5}) {
        SCOPED_TRACE(hz);
        const Complex s(0, 2 * PAI * hz);
        // Two sections: 1 / (1 + s (R1 C1 + R2 C2 + R1 C2) + s^2 R1 C1 R2 C2).
        const Complex two_sections =
            1.0 / (1.0 + s * (r1 * c1 + r2 * c2 + r1 * c2) + s * s * r1 * c1 * r2 * c2);
        EXPECT_NEAR(std::abs(gain(ladder_circuit(two), hz) - two_sections), 0, 1e-12);

        // One section between Rs and RL: the capacitor and the load in parallel against
        // Rs + R.
        const Complex shunt = 1.0 / (s * c1 + 1.0 / rl);
        const Complex loaded = shunt / (rs + r1 + shunt);
        EXPECT_NEAR(std::abs(gain(ladder_circuit({{r1, c1}}, {rs, rl}), hz) - loaded), 0, 1e-12);

        // The highpass: s R C / (1 + s R C).
        const double rc = d.R_base * d.C_base * 1e-9;
        EXPECT_NEAR(std::abs(gain(highpass_circuit(d), hz) - s * rc / (1.0 + s * rc)), 0, 1e-12);
    }
}

TEST(RcNetlist, PartsAreNamedFromTheInputOn) {
    const circuit::FilterCircuit c = ladder_circuit(lowpass_ladders(design(1000, 100, PAI))[2]);
    EXPECT_EQ(circuit::part_names(c.netlist),
              (circuit::PartNames{"R1", "C1", "R2", "C2", "R3", "C3"}));
    EXPECT_EQ(c.netlist.node_names[c.in], "in");
    EXPECT_EQ(c.netlist.node_names[c.out], "out");
    EXPECT_EQ(c.terminations.source_ohms, 0);
    EXPECT_EQ(c.terminations.load_ohms, std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace morvanex::rcfilter
