// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/two_port.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/circuit/circuit_filters.h"

namespace morvanex::circuit {
namespace {

using testing::bandpass_ladder;
using testing::butterworth;
using testing::lowpass_ladder;

// Returns count evenly spaced points that include both ends, for example 0 to 30 MHz in 301 points
// at 100 kHz apart. A count below 2 divides by zero.
std::vector<double> linear(double low, double high, int count) {
    std::vector<double> f;
    for (int i = 0; i < count; ++i) f.push_back(low + (high - low) * i / (count - 1));
    return f;
}

// A ladder of L and C only dissipates nothing, so at every frequency the reflected and passed
// powers sum to one: |S11|^2 + |S21|^2 = 1.
TEST(CircuitTwoPort, LosslessLaddersPassOrReflectEveryWatt) {
    struct Case {
        const char* name;
        FilterCircuit filter;
        std::vector<double> frequencies;
    };
    const Case cases[] = {
        {"Butterworth lowpass, 5 poles", lowpass_ladder(butterworth(5), 7.1e6, 50),
         linear(0, 30e6, 301)},
        {"Chebyshev bandpass, 5 poles",
         bandpass_ladder(testing::chebyshev_5_pole(), 3.6e6, 0.8e6, 500), linear(1e6, 7e6, 301)},
        {"Butterworth bandpass, 9 poles", bandpass_ladder(butterworth(9), 3.6e6, 0.8e6, 500),
         linear(1e6, 7e6, 301)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto points = two_port_sweep(c.filter, c.frequencies);
        ASSERT_TRUE(points.has_value());
        ASSERT_EQ(points->size(), c.frequencies.size());
        for (const TwoPortPoint& p : *points) {
            // Both S figures exist here because the ladders have finite, positive terminations at
            // both ends.
            ASSERT_TRUE(p.s21 && p.s11);
            const double s21 = p.s21->magnitude;
            const double s11 = p.s11->magnitude;
            EXPECT_NEAR(s11 * s11 + s21 * s21, 1, 1e-9) << p.frequency;
            // Equal terminations: S21 is twice the voltage gain.
            EXPECT_NEAR(s21, 2 * p.gain.magnitude, 1e-12);
        }
    }
}

TEST(CircuitTwoPort, ButterworthLadderFollowsItsMaximallyFlatCurve) {
    const double fc = 7.1e6;
    for (int poles : {3, 5, 9}) {
        SCOPED_TRACE(poles);
        const auto points =
            two_port_sweep(lowpass_ladder(butterworth(poles), fc, 50), {fc / 3, fc, 2 * fc});
        ASSERT_TRUE(points.has_value());
        // At the cutoff every Butterworth order is down by 10 log10(2), about 3.0103 dB.
        EXPECT_NEAR((*points)[1].s21->db(), -3.0103, 5e-5);
        for (const TwoPortPoint& p : *points) {
            // |S21|^2 = 1 / (1 + (f / fc)^2n)
            const double expected = -10 * std::log10(1 + std::pow(p.frequency / fc, 2 * poles));
            EXPECT_NEAR(p.s21->db(), expected, 1e-9) << p.frequency;
        }
    }
}

TEST(CircuitTwoPort, InputImpedanceSeesTheLoadThroughTheLadder) {
    // At DC the series inductors are shorts and the shunt capacitors open: Zin = RL. The DC
    // point solves the circuit with the inductors' currents as unknowns.
    const auto points = two_port_sweep(lowpass_ladder(butterworth(5), 7.1e6, 50), {0, 7.1e6});
    ASSERT_TRUE(points.has_value());
    const TwoPortPoint& dc = (*points)[0];
    ASSERT_TRUE(dc.input_impedance.has_value());
    EXPECT_NEAR(dc.input_impedance->resistance, 50, 1e-9);
    EXPECT_NEAR(dc.input_impedance->reactance, 0, 1e-9);
    EXPECT_NEAR(dc.s11->magnitude, 0, 1e-12);
    // Equal 50 ohm source and load resistances halve the source voltage, giving -6.02 dB.
    EXPECT_NEAR(dc.gain.db(), 20 * std::log10(0.5), 1e-12);
    // At the cutoff |S11|^2 = 1/2, and S11 is what the impedance says.
    const TwoPortPoint& cut = (*points)[1];
    // |S11|^2 = |Zin - 50|^2 / |Zin + 50|^2, split into real and imaginary parts; r and rs are the
    // real parts of numerator and denominator.
    const double r = cut.input_impedance->resistance - 50;
    const double x = cut.input_impedance->reactance;
    const double rs = cut.input_impedance->resistance + 50;
    EXPECT_NEAR((r * r + x * x) / (rs * rs + x * x), 0.5, 1e-9);
}

TEST(CircuitTwoPort, GroupDelayOfAnRcSectionIsItsClosedForm) {
    // An ideal source, R in series and C to ground, no load: H = 1 / (1 + jwRC).
    const double r = 1000, c = 100e-9;
    FilterCircuit t;
    t.in = t.netlist.add_node("in");
    t.out = t.netlist.add_node("out");
    t.add("R1", Resistor{t.in, t.out, r});
    t.add("C1", Capacitor{t.out, kGround, c});
    // An ideal source and an open output leave the section unloaded, as the closed form assumes.
    t.terminations = {0, INFINITY};
    // At 1591.5 Hz wRC is close to 1, the corner where the delay halves; 0 Hz and 1 MHz test both
    // ends.
    const std::vector<double> f{0, 100, 1591.5, 10e3, 1e6};
    const auto points = two_port_sweep(t, f);
    ASSERT_TRUE(points.has_value());
    for (const TwoPortPoint& p : *points) {
        SCOPED_TRACE(p.frequency);
        const double wrc = angular_frequency(p.frequency) * r * c;
        ASSERT_TRUE(p.group_delay.has_value());
        // Group delay of 1 / (1 + jwRC) is RC / (1 + (wRC)^2): RC at DC, falling as the square of
        // frequency well above the corner.
        EXPECT_NEAR(*p.group_delay / (r * c), 1 / (1 + wrc * wrc), 1e-12);
        EXPECT_NEAR(p.gain.magnitude, 1 / std::hypot(1, wrc), 1e-12);
        EXPECT_NEAR(p.gain.phase, -std::atan(wrc), 1e-12);
        // Without terminations to refer to there are no S figures.
        EXPECT_FALSE(p.s21 || p.s11);
    }
    EXPECT_FALSE((*points)[0].input_impedance.has_value());  // the capacitor draws nothing at DC
    // At 1 MHz the input sees R in series with the capacitor's reactance, so the real part is R
    // alone.
    EXPECT_NEAR((*points)[4].input_impedance->resistance, r, 1e-6);
}

TEST(CircuitTwoPort, LadderGroupDelayIsTheSlopeOfItsPhase) {
    const FilterCircuit t = bandpass_ladder(butterworth(9), 3.6e6, 0.8e6, 500);
    for (double f : {2.9e6, 3.2e6, 3.6e6, 4.1e6, 4.6e6}) {
        SCOPED_TRACE(f);
        // A step of 1e-5 of f for a central difference of the phase either side of f.
        const double h = 1e-5 * f;
        const auto points = two_port_sweep(t, {f - h, f, f + h});
        ASSERT_TRUE(points.has_value());
        double dphase = (*points)[2].gain.phase - (*points)[0].gain.phase;
        // Wraps the phase difference so that a jump of 2 pi between the two points does not count
        // as slope.
        dphase = std::remainder(dphase, 2 * std::numbers::pi);
        // Group delay is minus the slope of phase against angular frequency.
        const double numeric = -dphase / (angular_frequency(f + h) - angular_frequency(f - h));
        ASSERT_TRUE((*points)[1].group_delay.has_value());
        EXPECT_NEAR(*(*points)[1].group_delay, numeric, 1e-6 * std::abs(numeric));
        // Positive delay across the passband shows the phase falls with frequency.
        EXPECT_GT(numeric, 0);
    }
    // At DC the shunt inductors short the bandpass: no output, no phase to differentiate.
    const auto dc = two_port_sweep(t, {0});
    ASSERT_TRUE(dc.has_value());
    EXPECT_FALSE((*dc)[0].group_delay.has_value());
    EXPECT_LT((*dc)[0].gain.magnitude, 1e-14);
}

TEST(CircuitTwoPort, RefusesWhatIsNoTwoPort) {
    const FilterCircuit good = lowpass_ladder(butterworth(3), 1e6, 50);
    ASSERT_TRUE(two_port_sweep(good, {1e6}).has_value());
    struct Case {
        const char* name;
        FilterCircuit t;
    };
    std::vector<Case> cases;
    // Each case is a copy of the good ladder with one change, so exactly one fault is tested at a
    // time.
    const auto with = [&](const char* name, auto change) {
        FilterCircuit t = good;
        change(t);
        cases.push_back({name, std::move(t)});
    };
    with("input is output", [](FilterCircuit& t) { t.out = t.in; });
    with("input is ground", [](FilterCircuit& t) { t.in = kGround; });
    with("output is no node", [](FilterCircuit& t) { t.out = 42; });
    with("negative source", [](FilterCircuit& t) { t.terminations.source_ohms = -50; });
    with("infinite source", [](FilterCircuit& t) { t.terminations.source_ohms = INFINITY; });
    with("shorted load", [](FilterCircuit& t) { t.terminations.load_ohms = 0; });
    with("NaN load", [](FilterCircuit& t) { t.terminations.load_ohms = NAN; });
    // An extra source inside the netlist makes the circuit no passive two-port.
    with("a source inside", [](FilterCircuit& t) { t.netlist.add(CurrentSource{1, 0, 1}); });
    for (const Case& c : cases) {
        EXPECT_FALSE(two_port_sweep(c.t, {1e6}).has_value()) << c.name;
    }
    // One bad frequency anywhere in the list refuses the whole sweep, not just that point.
    EXPECT_FALSE(two_port_sweep(good, {1e6, -1}).has_value());
    EXPECT_FALSE(two_port_sweep(good, {NAN}).has_value());
}

}  // namespace
}  // namespace morvanex::circuit
