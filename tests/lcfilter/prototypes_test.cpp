// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/prototypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <span>
#include <string>
#include <vector>

#include "common/circuit/ac_solve.h"
#include "common/circuit/filter_circuit.h"
#include "lcfilter/netlist.h"

namespace morvanex::lcfilter {
namespace {

// The prototype as the lowpass ladder the designer builds from it, between 1-ohm
// terminations with its cutoff at 1 kHz: w in rad/s of the prototype is w kHz here.
constexpr double kCutoffKhz = 1;

// Voltage at the load over half the source voltage, so a lossless ladder passes DC at 1.
std::complex<double> transfer(const Prototype& p, double w) {
    const circuit::DrivenCircuit d = circuit::driven(lowpass_circuit(p, kCutoffKhz, 1));
    return 2.0 * circuit::transfer(d.netlist, d.source, d.out, w * kCutoffKhz * 1e3).value();
}

double gain_db(const Prototype& p, double w) {
    return 20 * std::log10(std::abs(transfer(p, w)));
}

// Group delay -d(phase)/dw by a central difference; the phase is unwrapped through the ratio.
double group_delay(const Prototype& p, double w) {
    const double h = 1e-6 * w;
    return -std::arg(transfer(p, w + h) / transfer(p, w - h)) / (2 * h);
}

constexpr int kOrders[] = {3, 5, 7, 9};

std::vector<double> ladder(const Prototype& p) {
    return {p.values.begin(), p.values.begin() + p.poles};
}

std::span<const double> stored_half(Method m, int poles) {
    const StoredTable& t = stored_table(m);
    switch (poles) {
        case 3:
            return t.g3;
        case 5:
            return t.g5;
        case 7:
            return t.g7;
        default:
            return t.g9;
    }
}

// The stored half mirrored into a whole ladder, as a symmetric method builds it.
Prototype mirrored(Method m, int poles) {
    const auto half = stored_half(m, poles);
    Prototype p;
    p.poles = poles;
    for (int k = 1; k <= poles; ++k) {
        p.values[k - 1] = half[k <= (poles + 1) / 2 ? k - 1 : poles - k];
    }
    return p;
}

TEST(LcPrototypes, ButtonsAndNamesInButtonOrder) {
    const struct {
        const char* caption;
        const char* name;
    } expected[] = {
        {"Constant K", "Constant K"},
        {"ButterWorth", "Butter-Worth"},
        {"Bessel", " Bessel"},
        {"Cheby 0.01dB", "Chebyshev 0.01dB"},
        {"Cheby 0.05dB", "Chebyshev 0.05dB"},
        {"Cheby 0.10dB", "Chebyshev 0.10dB"},
        {"Cheby 0.50dB", "Chebyshev 0.50dB"},
        {"Cheby 1.00dB", "Chebyshev 1.00dB"},
    };
    ASSERT_EQ(std::size(expected), kMethods.size());
    for (std::size_t i = 0; i < kMethods.size(); ++i) {
        EXPECT_EQ(button_caption(kMethods[i]), expected[i].caption);
        EXPECT_EQ(method_name(kMethods[i]), expected[i].name);
    }
}

TEST(LcPrototypes, LaddersStartWithTheStoredHalfAndAllButBesselAreSymmetric) {
    for (Method m : kMethods) {
        for (int n : kOrders) {
            SCOPED_TRACE(std::string(button_caption(m)) + ", " + std::to_string(n) + " poles");
            const Prototype p = prototype(m, n);
            ASSERT_EQ(p.poles, n);
            const auto half = stored_half(m, n);
            for (int k = 1; k <= (n + 1) / 2; ++k) EXPECT_EQ(p.g(k), half[k - 1]);
            if (m != Method::Bessel) {
                EXPECT_EQ(ladder(p), ladder(mirrored(m, n)));
            }
        }
    }
    EXPECT_EQ(ladder(prototype(Method::ConstantK, 9)),
              (std::vector<double>{1, 2, 2, 2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(ladder(prototype(Method::Cheby010, 5)),
              (std::vector<double>{1.14681, 1.37121, 1.975, 1.37121, 1.14681}));
    EXPECT_EQ(ladder(prototype(Method::Bessel, 3)),
              (std::vector<double>{2.203411, 0.970512, 0.337421}));
    // Changing the order needs no new method choice: the 9-pole set is at hand.
    EXPECT_EQ(prototype(Method::Cheby100, 9).g(5), 3.17463);
}

// The tables checked against the circuits they stand for: a Butterworth ladder is 3.01 dB
// down at 1 rad/s, a Chebyshev ladder exactly its ripple down at the band edge.
TEST(LcPrototypes, ButterworthAndChebyshevLaddersMeetTheirCutoff) {
    const struct {
        Method method;
        double db_at_cutoff;
    } cases[] = {
        {Method::ButterWorth, -10 * std::log10(2.0)},
        {Method::Cheby001, -0.01},
        {Method::Cheby005, -0.05},
        {Method::Cheby010, -0.10},
        {Method::Cheby050, -0.50},
        {Method::Cheby100, -1.00},
    };
    for (const auto& c : cases) {
        for (int n : kOrders) {
            SCOPED_TRACE(std::string(button_caption(c.method)) + ", " + std::to_string(n));
            const Prototype p = prototype(c.method, n);
            EXPECT_NEAR(gain_db(p, 1.0), c.db_at_cutoff, 0.002);
            EXPECT_NEAR(gain_db(p, 0.0), 0.0, 1e-9);
        }
    }
}

// A Bessel ladder is 3.01 dB down at 1 rad/s and keeps its delay flat well into the band.
// Mirroring the stored first half, as the symmetric methods do, misses both.
TEST(LcPrototypes, BesselLaddersAreThreeDbDownAtCutoffWithFlatDelay) {
    for (int n : kOrders) {
        SCOPED_TRACE(std::to_string(n) + " poles");
        const Prototype p = prototype(Method::Bessel, n);
        EXPECT_NEAR(gain_db(p, 1.0), -3.0103, 0.005);
        EXPECT_NEAR(group_delay(p, 0.5) / group_delay(p, 0.05), 1.0, 0.005);

        const Prototype wrong = mirrored(Method::Bessel, n);
        EXPECT_GT(std::abs(gain_db(wrong, 1.0) + 3.0103), 0.3);
        EXPECT_GT(std::abs(group_delay(wrong, 0.5) / group_delay(wrong, 0.05) - 1.0), 0.05);
    }
}

}  // namespace
}  // namespace morvanex::lcfilter
