// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/pads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "handycalc/handy_sheet.h"
#include "handycalc/printable.h"

namespace morvanex::handycalc {
namespace {

// Two resistances in parallel; a + b of zero would divide by zero, which these tests never pass.
double parallel(double a, double b) {
    return a * b / (a + b);
}

struct AttenuatorCase {
    double z, db;
    std::vector<std::string> printed;  // pi series, pi shunt, T series, T shunt
};

TEST(HandyPads, AttenuatorsPrintTheKnownValues) {
    // Pi and T pads for 50 ohms at 3 and 10 dB, each resistor as ohms_text prints it, with one
    // decimal and the ohm sign.
    const AttenuatorCase cases[] = {
        {50, 3, {"17.6 Ω", "292.4 Ω", "8.5 Ω", "141.9 Ω"}},
        {50, 10, {"71.2 Ω", "96.2 Ω", "26.0 Ω", "35.1 Ω"}},
    };
    for (const auto& c : cases) {
        const AttenuatorValues v = calc_attenuator(c.z, c.db);
        EXPECT_EQ((std::vector<std::string>{ohms_text(v.r_pi_series), ohms_text(v.r_pi_shunt),
                                            ohms_text(v.r_t_series), ohms_text(v.r_t_shunt)}),
                  c.printed)
            << c.z << " ohms, " << c.db << " dB";
    }
}

// Terminated in Z, each pad shows Z at its input and divides the voltage by 10^(dB/20).
TEST(HandyPads, AttenuatorsMatchTheirImpedanceAndAttenuate) {
    for (const double z : {50.0, 75.0, 600.0}) {
        for (const double db : {0.5, 3.0, 10.0, 40.0}) {
            const AttenuatorValues v = calc_attenuator(z, db);
            // k is the voltage ratio the pad must give: 3 dB makes 10^0.15, about 1.413.
            const double k = std::pow(10.0, db / 20);

            // Pi pad: a shunt arm at each end and the series arm between. Loaded by z, the far
            // shunt and z form the tail, and the input sees the near shunt across series plus
            // tail.
            const double pi_tail = parallel(v.r_pi_shunt, z);
            const double pi_in = parallel(v.r_pi_shunt, v.r_pi_series + pi_tail);
            EXPECT_NEAR(pi_in, z, z * 1e-9) << "pi " << z << " " << db;
            EXPECT_NEAR(pi_tail / (v.r_pi_series + pi_tail), 1 / k, 1e-9);

            // T pad: a series arm at each end and the shunt between. The middle carries tail/in of
            // the input voltage, and the output gets z/(series + z) of that.
            const double t_tail = parallel(v.r_t_shunt, v.r_t_series + z);
            const double t_in = v.r_t_series + t_tail;
            EXPECT_NEAR(t_in, z, z * 1e-9) << "T " << z << " " << db;
            EXPECT_NEAR(t_tail / t_in * z / (v.r_t_series + z), 1 / k, 1e-9);
        }
    }
}

TEST(HandyPads, ConvertorsPrintTheKnownValuesAndNoneForEqualImpedances) {
    // 75 to 50 ohms puts a series arm of √(75·25) = 43.3 on the 75 ohm side and a shunt of
    // 50·√(75/25) = 86.6; 50 to 300 mirrors it with √(300·250) = 273.9 and 50·√(300/250) = 54.8.
    const auto down = calc_converter(75, 50);
    ASSERT_TRUE(down);
    EXPECT_EQ(ohms_text(down->r_conv1), "43.3 Ω");
    EXPECT_EQ(ohms_text(down->r_conv2), ".0 Ω");
    EXPECT_EQ(ohms_text(down->r_conv3), "86.6 Ω");

    const auto up = calc_converter(50, 300);
    ASSERT_TRUE(up);
    EXPECT_EQ(ohms_text(up->r_conv1), ".0 Ω");
    EXPECT_EQ(ohms_text(up->r_conv2), "273.9 Ω");
    EXPECT_EQ(ohms_text(up->r_conv3), "54.8 Ω");

    // Equal impedances give no converter at all.
    EXPECT_FALSE(calc_converter(50, 50));
}

// Each side, terminated by the other side's impedance, shows its own impedance; the loss is
// the minimum one, k_conv in power.
TEST(HandyPads, ConvertorsMatchBothSidesWithTheLeastLoss) {
    // Ratios range from nearly equal, 50 to 50.5, up to a million to one.
    const double pairs[][2] = {{75, 50}, {50, 300}, {50, 50.5}, {1, 1e6}};
    for (const auto& [z1, z2] : pairs) {
        const auto v = calc_converter(z1, z2);
        ASSERT_TRUE(v);
        // From side 1 the input is its series arm plus the shunt across side 2's series arm and
        // z2; from side 2 it is the same with the sides swapped.
        const double from1 = v->r_conv1 + parallel(v->r_conv3, v->r_conv2 + z2);
        const double from2 = v->r_conv2 + parallel(v->r_conv3, v->r_conv1 + z1);
        EXPECT_NEAR(from1, z1, z1 * 1e-6) << z1 << " to " << z2;
        EXPECT_NEAR(from2, z2, z2 * 1e-6) << z1 << " to " << z2;
        // n is at least 1: 75 against 50 gives n = 1.5 and k_conv = (√1.5 + √0.5)², about 3.73,
        // compared through its square root with a tolerance scaled by k_conv.
        const double n = std::max(z1, z2) / std::min(z1, z2);
        EXPECT_NEAR(std::sqrt(v->k_conv), std::sqrt(n) + std::sqrt(n - 1), 1e-9 * v->k_conv);
    }
}

// The pads refuse what would print no figure, and print plain figures for everything else.
TEST(HandyPads, ExtremeValuesAreRefusedOrPrintPlainFigures) {
    // 1e-300 dB makes the ratio round to exactly 1, while 1e-10 dB still gives a ratio just above
    // 1. 1e154·2e154 = 2e308 lies beyond the largest double, and equal impedances count as
    // printable because the converter then prints nothing.
    EXPECT_FALSE(attenuator_printable(50, 1e-300)) << "a ratio of exactly 1";
    EXPECT_FALSE(attenuator_printable(50, 7000)) << "the ratio's square overflows";
    EXPECT_FALSE(attenuator_printable(1.7e308, 3)) << "the shunt arm overflows";
    EXPECT_TRUE(attenuator_printable(50, 1e-10)) << "tiny but not nothing";
    EXPECT_FALSE(converter_printable(1e300, 1e-5)) << "the ratio overflows";
    EXPECT_FALSE(converter_printable(1e154, 2e154)) << "the product overflows";
    EXPECT_TRUE(converter_printable(1e300, 1e300)) << "equal: nothing to print";

    // Every typed magnitude is tried both as impedance and dB and as either converter impedance,
    // and any pair the pads accept must print only plain figures.
    for (const double a : testing::kTypedMagnitudes) {
        for (const double b : testing::kTypedMagnitudes) {
            if (attenuator_printable(a, b)) {
                const AttenuatorValues v = calc_attenuator(a, b);
                for (const double r : {v.r_pi_series, v.r_pi_shunt, v.r_t_series, v.r_t_shunt}) {
                    EXPECT_TRUE(testing::plain_figure(ohms_text(r))) << a << " ohms " << b << " dB";
                }
            }
            // The converter is checked only when it exists, so equal pairs are skipped, and only
            // when converter_printable accepts the pair.
            if (const auto v = calc_converter(a, b); v && converter_printable(a, b)) {
                for (const double r : {v->r_conv1, v->r_conv2, v->r_conv3}) {
                    EXPECT_TRUE(testing::plain_figure(ohms_text(r))) << a << " to " << b;
                }
            }
        }
    }
}

}  // namespace
}  // namespace morvanex::handycalc
