// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "common/circuit/filter_circuit.h"

namespace morvanex::lcfilter {
namespace {

constexpr int kOrders[] = {3, 5, 7, 9};
const double kHalfPowerDb = -10 * std::log10(2.0);

// The gain over the most a matched ladder passes (half the source voltage): 0 dB in the band.
double matched_db(const circuit::FilterCircuit& c, double hz) {
    const auto db = circuit::gain_db(circuit::driven(c), hz);
    EXPECT_TRUE(db.has_value()) << hz;
    return db.value_or(NAN) - 20 * std::log10(0.5);
}

double part_value(const circuit::FilterCircuit& c, const std::string& name) {
    const circuit::PartNames names = circuit::part_names(c.netlist);
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end()) return NAN;
    return std::visit(
        [](const auto& e) -> double {
            if constexpr (requires { e.farads; }) return e.farads;
            if constexpr (requires { e.henries; }) return e.henries;
            return NAN;
        },
        c.netlist.elements[at - names.begin()]);
}

Settings settings(FilterType type, Method method, int poles, double f_band, double z_circuit,
                  double f_center = 0, double z_change = 0) {
    return {type, method, poles, f_band, f_center, z_circuit, z_change};
}

// The values the scaling computes for the window's examples, in farads and henries, under the
// names of their positions; the ports and terminations the design means.
TEST(LcNetlist, PartsCarryTheScaledValuesInSiUnits) {
    const Settings lowpass = settings(FilterType::Lowpass, Method::Cheby010, 5, 7000, 50);
    const Settings highpass = settings(FilterType::Highpass, Method::Cheby010, 5, 7000, 50);
    const Settings slow = settings(FilterType::Lowpass, Method::ButterWorth, 3, 1, 600);
    const Settings bandpass = Settings{};  // the window's start design, 500 ohms
    Settings divided = bandpass;
    divided.z_change = 50;
    const struct {
        const char* what;
        Settings s;
        const char* part;
        double value;
    } cases[] = {
        {"lowpass", lowpass, "C1", 521.49e-12},   {"lowpass", lowpass, "L2", 1.5588e-6},
        {"lowpass", lowpass, "C3", 898.09e-12},   {"lowpass", lowpass, "L4", 1.5588e-6},
        {"lowpass", lowpass, "C5", 521.49e-12},   {"highpass", highpass, "C1", 396.52e-12},
        {"highpass", highpass, "L2", 829.06e-9},  {"highpass", highpass, "C3", 230.24e-12},
        {"nF and mH", slow, "C1", 265.26e-9},     {"nF and mH", slow, "L2", 190.99e-3},
        {"bandpass", bandpass, "C1", 456.30e-12}, {"bandpass", bandpass, "L1", 4.2834e-6},
        {"bandpass", bandpass, "L2", 136.40e-6},  {"bandpass", bandpass, "C2", 14.330e-12},
        {"bandpass", bandpass, "C3", 785.83e-12}, {"bandpass", bandpass, "L3", 2.4872e-6},
        {"bandpass", bandpass, "C5", 456.30e-12}, {"divided", divided, "C1T", 667.33e-12},
        {"divided", divided, "C1B", 1442.95e-12}, {"divided", divided, "C5T", 667.33e-12},
        {"divided", divided, "C5B", 1442.95e-12}, {"divided", divided, "L1", 4.2834e-6},
        {"divided", divided, "C1", NAN},  // the whole end capacitor is gone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.part);
        const circuit::FilterCircuit f = filter_circuit(c.s);
        const double v = part_value(f, c.part);
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(v));
        } else {
            EXPECT_NEAR(v / c.value, 1, 1e-4);
        }
        EXPECT_EQ(f.netlist.node_names[f.in], "in");
        EXPECT_EQ(f.netlist.node_names[f.out], "out");
        const double ends = c.s.tap_on() ? c.s.z_change : c.s.z_circuit;
        EXPECT_EQ(f.terminations.source_ohms, ends);
        EXPECT_EQ(f.terminations.load_ohms, ends);
    }
}

TEST(LcNetlist, ButterworthLaddersAreHalfPowerAtTheirCutoff) {
    const double f_band = 7000;  // kHz
    for (int n : kOrders) {
        SCOPED_TRACE(std::to_string(n) + " poles");
        const Prototype p = prototype(Method::ButterWorth, n);
        const circuit::FilterCircuit low = lowpass_circuit(p, f_band, 50);
        const circuit::FilterCircuit high = highpass_circuit(p, f_band, 50);
        EXPECT_NEAR(matched_db(low, f_band * 1e3), kHalfPowerDb, 1e-3);
        EXPECT_NEAR(matched_db(high, f_band * 1e3), kHalfPowerDb, 1e-3);
        EXPECT_NEAR(matched_db(low, 0), 0, 1e-9);
        EXPECT_NEAR(matched_db(high, f_band * 1e6), 0, 1e-9);
        // An octave out of the band, n times 6 dB per octave on the way down.
        EXPECT_NEAR(matched_db(low, 2 * f_band * 1e3), -10 * std::log10(1 + std::pow(4, n)), 1e-3);
        EXPECT_NEAR(matched_db(high, f_band * 1e3 / 2), -10 * std::log10(1 + std::pow(4, n)), 1e-3);
    }
}

struct Ripple {
    Method method;
    double db;
};
constexpr Ripple kChebyshevs[] = {{Method::Cheby001, 0.01},
                                  {Method::Cheby005, 0.05},
                                  {Method::Cheby010, 0.10},
                                  {Method::Cheby050, 0.50},
                                  {Method::Cheby100, 1.00}};
// The tables hold five or six figures.
constexpr double kTableDb = 0.002;

// A Chebyshev ladder stays between 0 dB and its ripple over the whole band (sampled up to the
// cutoff for the lowpass, from it on for the highpass) and leaves the band at the ripple.
TEST(LcNetlist, ChebyshevLaddersRippleWithinTheirBandAndEndItAtTheRipple) {
    const double f_cut = 7000e3;  // Hz
    for (const Ripple& r : kChebyshevs) {
        for (int n : kOrders) {
            SCOPED_TRACE(std::string(method_name(r.method)) + ", " + std::to_string(n));
            const Prototype p = prototype(r.method, n);
            const circuit::FilterCircuit low = lowpass_circuit(p, f_cut / 1e3, 50);
            const circuit::FilterCircuit high = highpass_circuit(p, f_cut / 1e3, 50);
            double low_min = 0, low_max = -1e9, high_min = 0, high_max = -1e9;
            for (int i = 0; i <= 500; ++i) {
                const double x = i / 500.0;  // 0 to 1 of the band
                const double l = matched_db(low, f_cut * x);
                low_min = std::min(low_min, l);
                low_max = std::max(low_max, l);
                if (i == 0) continue;
                const double h = matched_db(high, f_cut / x);
                high_min = std::min(high_min, h);
                high_max = std::max(high_max, h);
            }
            EXPECT_LE(low_max, kTableDb);
            EXPECT_GE(low_min, -r.db - kTableDb);
            EXPECT_LE(high_max, kTableDb);
            EXPECT_GE(high_min, -r.db - kTableDb);
            EXPECT_NEAR(matched_db(low, f_cut), -r.db, kTableDb);
            EXPECT_NEAR(matched_db(high, f_cut), -r.db, kTableDb);
        }
    }
}

// The bandpass is the lowpass moved to the centre: whole there (an odd-order Chebyshev too),
// and at the lowpass's cutoff figure at the two edges f = sqrt(f0^2 + (B/2)^2) -+ B/2.
TEST(LcNetlist, BandpassesPassTheirCentreWholeAndMeetTheirEdges) {
    const double f0 = 3600, band = 800;  // kHz, the window's start design
    const double lower = std::sqrt(f0 * f0 + band * band / 4) - band / 2;
    const Ripple butterworth{Method::ButterWorth, -kHalfPowerDb};
    for (const Ripple& r : {butterworth, kChebyshevs[0], kChebyshevs[1], kChebyshevs[2],
                            kChebyshevs[3], kChebyshevs[4]}) {
        for (int n : kOrders) {
            SCOPED_TRACE(std::string(method_name(r.method)) + ", " + std::to_string(n));
            const circuit::FilterCircuit c =
                bandpass_circuit(prototype(r.method, n), band, f0, 500, 0);
            EXPECT_NEAR(matched_db(c, f0 * 1e3), 0, kTableDb);
            EXPECT_NEAR(matched_db(c, lower * 1e3), -r.db, kTableDb);
            EXPECT_NEAR(matched_db(c, (lower + band) * 1e3), -r.db, kTableDb);
        }
    }
}

// Split end capacitors step 50 ohms at the taps up to the 500 ohms of the resonators. Their
// formula holds where the tap's capacitor is a small reactance beside 50 ohms, in a narrow
// band: the centre then passes whole.
TEST(LcNetlist, NarrowBandpassesPassTheirCentreThroughDividedEnds) {
    for (int n : kOrders) {
        SCOPED_TRACE(std::to_string(n) + " poles");
        const circuit::FilterCircuit c =
            bandpass_circuit(prototype(Method::Cheby010, n), 20, 3600, 500, 50);
        EXPECT_NEAR(matched_db(c, 3600e3), 0, 0.01);
    }
}

}  // namespace
}  // namespace morvanex::lcfilter
