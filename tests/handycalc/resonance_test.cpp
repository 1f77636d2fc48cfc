// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/resonance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/numbers.h"
#include "handycalc/printable.h"

namespace morvanex::handycalc {
namespace {

std::string z_text(double l_nh, double c_pf) {
    return format(characteristic_kohms(l_nh, c_pf), "##0.###") + "KΩ";
}

TEST(HandyResonance, KnownValuesPrintTheKnownFigures) {
    // At load: 14.2 MHz and 1400 nH.
    const double c = capacitance_pf(14.2, 1400);
    EXPECT_EQ(format(c, "###.0"), "89.7");
    EXPECT_EQ(z_text(1400, c), "0.125KΩ");

    // 100 pF typed at 14.2 MHz: the inductance shows whole, the capacitance comes back.
    const double l = inductance_nh(14.2, 100);
    EXPECT_EQ(format(l, "###"), "1256");
    const double c_back = capacitance_pf(14.2, l);
    EXPECT_EQ(format(c_back, "###.0"), "100.0");
    EXPECT_EQ(z_text(l, c_back), "0.112KΩ");

    // 7 MHz with 1400 nH.
    const double c7 = capacitance_pf(7, 1400);
    EXPECT_EQ(format(c7, "###.0"), "369.2");
    EXPECT_EQ(z_text(1400, c7), "0.062KΩ");
}

// The pair resonates at the frequency it was computed for: f = 1 / (2 pi sqrt(L C)).
TEST(HandyResonance, TheCapacitanceResonatesWithTheInductance) {
    for (const double f_mhz : {0.455, 3.5, 14.2, 144.0}) {
        for (const double l_nh : {10.0, 1400.0, 1e6}) {
            const double c_pf = capacitance_pf(f_mhz, l_nh);
            const double f_hz = 1 / (2 * std::numbers::pi * std::sqrt(l_nh * 1e-9 * c_pf * 1e-12));
            EXPECT_NEAR(f_hz / (f_mhz * 1e6), 1, 1e-8) << f_mhz << " MHz, " << l_nh << " nH";
            EXPECT_NEAR(inductance_nh(f_mhz, c_pf), l_nh, l_nh * 1e-12);
        }
    }
}

// The "Z=" figure is sqrt(L / C), the reactance of the coil (omega L) and of the capacitor
// (1 / (omega C)) at the frequency they resonate on: 124.9 ohms for 1400 nH at 14.2 MHz.
TEST(HandyResonance, TheFigureIsTheReactanceOfEitherPartAtResonance) {
    const double start_up_ohms = 1000 * characteristic_kohms(1400, capacitance_pf(14.2, 1400));
    EXPECT_NEAR(start_up_ohms, 124.91, 0.005);
    for (const double f_mhz : {0.455, 3.5, 14.2, 144.0}) {
        for (const double l_nh : {10.0, 1400.0, 1e6}) {
            const double omega = 2 * std::numbers::pi * f_mhz * 1e6;
            const double c_pf = capacitance_pf(f_mhz, l_nh);
            const double ohms = 1000 * characteristic_kohms(l_nh, c_pf);
            const double l_henry = l_nh * 1e-9;
            const double c_farad = c_pf * 1e-12;
            // PAI stands for pi to ten digits, so the figure matches to about nine.
            EXPECT_NEAR(ohms / (omega * l_henry), 1, 1e-8) << f_mhz << " MHz, " << l_nh << " nH";
            EXPECT_NEAR(ohms * omega * c_farad, 1, 1e-8) << f_mhz << " MHz, " << l_nh << " nH";
        }
    }
}

// Frequencies and inductances whose capacitance or figure would underflow or overflow are
// refused; the others print plain figures.
TEST(HandyResonance, ExtremeValuesAreRefusedOrPrintPlainFigures) {
    EXPECT_FALSE(resonance_printable(1e200, 1400)) << "the capacitance underflows";
    EXPECT_FALSE(resonance_printable(1e-200, 1400)) << "the capacitance overflows";
    EXPECT_FALSE(resonance_printable(14.2, 1.7e308)) << "the product overflows";
    EXPECT_TRUE(resonance_printable(14.2, 1e-6));
    for (const double f : testing::kTypedMagnitudes) {
        for (const double l : testing::kTypedMagnitudes) {
            if (!resonance_printable(f, l)) continue;
            const double c = capacitance_pf(f, l);
            EXPECT_TRUE(testing::plain_figure(format(c, "###.0"))) << f << " MHz " << l << " nH";
            EXPECT_TRUE(testing::plain_figure(z_text(l, c))) << f << " MHz " << l << " nH";
        }
    }
}

}  // namespace
}  // namespace morvanex::handycalc
