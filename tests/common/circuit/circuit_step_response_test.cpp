// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/step_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/circuit/circuit_filters.h"

namespace morvanex::circuit {
namespace {

// A source into "in", R to "out" and C from there to ground.
struct RcSection {
    Netlist n;
    int source = 0;
    Node out = 0;
};

RcSection rc_section(double r, double c) {
    RcSection s;
    const Node in = s.n.add_node("in");
    s.out = s.n.add_node("out");
    s.source = s.n.add(VoltageSource{in, kGround, 1});
    s.n.add(Resistor{in, s.out, r});
    s.n.add(Capacitor{s.out, kGround, c});
    return s;
}

TEST(CircuitStepResponse, RcSectionChargesExponentially) {
    const double r = 1000, c = 1e-6, tau = r * c;
    const RcSection s = rc_section(r, c);
    const auto step = step_response(s.n, s.source, s.out);
    ASSERT_TRUE(step.has_value());
    ASSERT_EQ(step->time.size(), step->value.size());
    EXPECT_EQ(step->value.front(), 0);  // at rest until the step
    // Ten time constants of its only pole, fifty steps to each.
    EXPECT_NEAR(step->time.back(), 10 * tau, 1e-12);
    EXPECT_NEAR(step->step, tau / 50, 1e-15);
    double worst = 0;
    for (std::size_t i = 0; i < step->time.size(); ++i) {
        worst = std::max(worst, std::abs(step->value[i] - (1 - std::exp(-step->time[i] / tau))));
    }
    EXPECT_LT(worst, 5e-4);
    EXPECT_NEAR(step->final_value, 1, 1e-12);
    ASSERT_TRUE(step->overshoot_percent && step->settling_time);
    EXPECT_EQ(*step->overshoot_percent, 0);
    EXPECT_NEAR(*step->settling_time, tau * std::log(50.0), 1e-3 * tau);
}

TEST(CircuitStepResponse, SecondOrderSectionsOvershootAsTheoryHasIt) {
    // Series R-L with C to ground, read across C: w0 = 1 / sqrt(LC), zeta = R/2 sqrt(C/L).
    const double l = 10e-3, c = 100e-9;
    for (double zeta : {0.1, 0.3, 0.5, 0.7}) {
        SCOPED_TRACE(zeta);
        const double r = 2 * zeta * std::sqrt(l / c);
        Netlist n;
        const Node in = n.add_node("in");
        const Node mid = n.add_node("mid");
        const Node out = n.add_node("out");
        const int source = n.add(VoltageSource{in, kGround, 1});
        n.add(Resistor{in, mid, r});
        n.add(Inductor{mid, out, l});
        n.add(Capacitor{out, kGround, c});
        const auto step = step_response(n, source, out);
        ASSERT_TRUE(step.has_value());
        const double expected =
            100 * std::exp(-std::numbers::pi * zeta / std::sqrt(1 - zeta * zeta));
        ASSERT_TRUE(step->overshoot_percent.has_value());
        EXPECT_NEAR(*step->overshoot_percent, expected, 1e-3 * expected);
        EXPECT_NEAR(step->final_value, 1, 1e-12);
        EXPECT_TRUE(step->settling_time.has_value());
    }
    // The same through an op-amp: a unity-gain Sallen-Key stage of Q = 2 (zeta = 0.25).
    const testing::Stage sk = testing::sallen_key_lowpass(10e3, 10e3, 40e-9, 2.5e-9);
    const auto step = step_response(sk.netlist, sk.source, sk.out);
    ASSERT_TRUE(step.has_value());
    const double zeta = 0.25;
    const double expected = 100 * std::exp(-std::numbers::pi * zeta / std::sqrt(1 - zeta * zeta));
    EXPECT_NEAR(*step->overshoot_percent, expected, 1e-3 * expected);
}

TEST(CircuitStepResponse, InvertingStageSettlesToItsNegativeGain) {
    // Gain -Rf/Ri = -2 with C across Rf: a first-order lowpass that settles at -2, from above.
    Netlist n;
    const Node in = n.add_node("in");
    const Node minus = n.add_node("minus");
    const Node out = n.add_node("out");
    const int source = n.add(VoltageSource{in, kGround, 1});
    n.add(Resistor{in, minus, 1e3});
    n.add(Resistor{minus, out, 2e3});
    n.add(Capacitor{minus, out, 1e-6});
    n.add(IdealOpAmp{kGround, minus, out});
    StepSettings settings;
    settings.duration = 0.05;
    settings.max_steps = 500;
    const auto step = step_response(n, source, out, settings);
    ASSERT_TRUE(step.has_value());
    EXPECT_NEAR(step->final_value, -2, 1e-12);
    EXPECT_EQ(*step->overshoot_percent, 0);
    EXPECT_NEAR(*step->settling_time, 2e-3 * std::log(50.0), 2e-5);
    // The step count is capped: the duration is kept, the step widens.
    EXPECT_EQ(step->time.size(), 501u);
    EXPECT_NEAR(step->time.back(), 0.05, 1e-15);
}

TEST(CircuitStepResponse, RefusesWhatHasNoStepResponse) {
    const RcSection s = rc_section(1000, 1e-6);
    EXPECT_FALSE(step_response(s.n, 2, s.out).has_value());  // a capacitor is no source
    EXPECT_FALSE(step_response(s.n, s.source, 9).has_value());
    EXPECT_FALSE(step_response(s.n, s.source, s.out, {-1, 1000}).has_value());
    EXPECT_FALSE(step_response(s.n, s.source, s.out, {NAN, 1000}).has_value());
    EXPECT_FALSE(step_response(s.n, s.source, s.out, {0, 1}).has_value());
    RcSection bad = rc_section(1000, 1e-6);
    std::get<Capacitor>(bad.n.elements[2]).farads = -1;
    EXPECT_FALSE(step_response(bad.n, bad.source, bad.out).has_value());
    // Two voltage sources that disagree have no solution at any time.
    RcSection loop = rc_section(1000, 1e-6);
    loop.n.add(VoltageSource{1, kGround, 2});
    EXPECT_FALSE(step_response(loop.n, loop.source, loop.out).has_value());
}

}  // namespace
}  // namespace morvanex::circuit
