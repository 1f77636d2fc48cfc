// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/rational.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "common/circuit/circuit_filters.h"

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;
using testing::Stage;

std::vector<double> log_spaced(double low, double high, int count) {
    std::vector<double> f;
    for (int i = 0; i < count; ++i) f.push_back(low * std::pow(high / low, i / (count - 1.0)));
    return f;
}

Complex value(std::span<const Rational> stages, double f) {
    const CascadeValue v = cascade_value(stages, f);
    return {v.real, v.imag};
}

void expect_relative(Complex got, Complex expected, double f) {
    EXPECT_LE(std::abs(got - expected), 1e-12 * std::abs(expected)) << f << " Hz";
}

double& value_of(Stage& s, int part) {
    return std::visit(
        [](auto& e) -> double& {
            if constexpr (requires { e.ohms; })
                return e.ohms;
            else if constexpr (requires { e.farads; })
                return e.farads;
            else
                throw std::logic_error("not an R or C");
        },
        s.netlist.elements[s.parts[part]]);
}

TEST(CircuitRational, AllPassSectionIsItsClosedForm) {
    Stage s = testing::all_pass(10e3, 45.47e-9);
    auto fit = StageFit::of(s.netlist, s.source, s.out, 1, 350);
    ASSERT_TRUE(fit.has_value());
    // The caller changes R and C in place and asks again, as a tolerance run does; the last
    // puts a picoohm beside the 10 kOhm feedback pair.
    for (const auto& [r, c] :
         {std::pair{10e3, 45.47e-9}, {22e3, 4.7e-9}, {1.5e3, 1e-6}, {1e-12, 1e8}}) {
        value_of(s, 0) = r;
        value_of(s, 1) = c;
        const auto h = fit->fit(s.netlist);
        ASSERT_TRUE(h.has_value());
        // Samples around the section's own pole instead of the first hint: the same stage.
        const auto moved = fit->fit(s.netlist, 1 / (2 * std::numbers::pi * r * c));
        ASSERT_TRUE(moved.has_value());
        EXPECT_NEAR(moved->num[0], h->num[0], 1e-14);
        EXPECT_NEAR(moved->num[1], h->num[1], 1e-14 * r * c);
        EXPECT_NEAR(moved->den[1], h->den[1], 1e-14 * r * c);
        for (double f : log_spaced(1, 1e6, 61)) {
            const Complex x(0, angular_frequency(f) * r * c);
            const Rational one[] = {*h};
            expect_relative(value(one, f), (1.0 - x) / (1.0 + x), f);
            EXPECT_NEAR(cascade_phase(one, f), -2 * std::atan(x.imag()), 1e-12);
        }
    }
}

TEST(CircuitRational, SallenKeyLowpassIsItsClosedForm) {
    // Q of 1, 0.5 and 15.5: the samples on either side of the hint see the resonance.
    struct Case {
        double r1, r2, c1, c2;
    };
    const Case cases[] = {
        {10e3, 10e3, 20e-9, 5e-9}, {10e3, 10e3, 10e-9, 10e-9}, {4.7e3, 6.8e3, 1e-6, 1e-9}};
    for (const Case& k : cases) {
        Stage s = testing::sallen_key_lowpass(k.r1, k.r2, k.c1, k.c2);
        const double f0 = 1 / (2 * std::numbers::pi * std::sqrt(k.r1 * k.r2 * k.c1 * k.c2));
        auto fit = StageFit::of(s.netlist, s.source, s.out, 2, f0);
        ASSERT_TRUE(fit.has_value());
        const auto h = fit->fit(s.netlist);
        ASSERT_TRUE(h.has_value());
        for (double f : log_spaced(f0 / 1000, f0 * 1000, 61)) {
            const Complex sv(0, angular_frequency(f));
            const Complex expected =
                1.0 / (1.0 + sv * k.c2 * (k.r1 + k.r2) + sv * sv * k.r1 * k.r2 * k.c1 * k.c2);
            const Rational one[] = {*h};
            expect_relative(value(one, f), expected, f);
        }
    }
}

TEST(CircuitRational, CascadePhaseKeepsCountingTurns) {
    // Ten all-pass sections turn the phase by ten half turns: the sum of each one's argument
    // follows, where the argument of the product would wrap.
    std::vector<Rational> line;
    for (int k = 0; k < 10; ++k) {
        Stage s = testing::all_pass(10e3, 1e-9 * (k + 1) * 7);
        auto fit = StageFit::of(s.netlist, s.source, s.out, 1, 1000);
        line.push_back(*fit->fit(s.netlist));
    }
    double previous = 0;
    for (double f : log_spaced(1, 1e7, 400)) {
        double expected = 0;
        for (int k = 0; k < 10; ++k) {
            expected -= 2 * std::atan(angular_frequency(f) * 10e3 * 1e-9 * (k + 1) * 7);
        }
        const double phase = cascade_phase(line, f);
        EXPECT_NEAR(phase, expected, 1e-11) << f;
        EXPECT_LE(phase, previous + 1e-15);
        previous = phase;
    }
    EXPECT_LT(previous, -9.9 * std::numbers::pi);
    // The ratio of two lines is one line's value over the other's.
    const std::span<const Rational> upper(line.data(), 5);
    const std::span<const Rational> lower(line.data() + 5, 5);
    const CascadeValue r = cascade_ratio(upper, lower, 1234);
    expect_relative(Complex(r.real, r.imag), value(upper, 1234) / value(lower, 1234), 1234);
}

TEST(CircuitRational, RefusesWhatIsNoStageOfThatOrder) {
    Stage s = testing::all_pass(10e3, 10e-9);
    EXPECT_FALSE(StageFit::of(s.netlist, s.source, s.out, 3, 1000));
    EXPECT_FALSE(StageFit::of(s.netlist, s.source, s.out, 1, 0));
    EXPECT_FALSE(StageFit::of(s.netlist, s.source, s.out, 1, NAN));
    EXPECT_FALSE(StageFit::of(s.netlist, s.source, kGround, 1, 1000));
    EXPECT_FALSE(StageFit::of(s.netlist, s.parts[0], s.out, 1, 1000));  // a resistor drives nothing
    // A first-order section has no single second-order ratio (any common factor would do).
    auto second = StageFit::of(s.netlist, s.source, s.out, 2, 1000);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->fit(s.netlist));

    auto fit = StageFit::of(s.netlist, s.source, s.out, 1, 1000);
    ASSERT_TRUE(fit.has_value());
    value_of(s, 1) = 0;  // a capacitor of no value
    EXPECT_FALSE(fit->fit(s.netlist));
    value_of(s, 1) = 10e-9;
    EXPECT_TRUE(fit->fit(s.netlist));
    EXPECT_FALSE(fit->fit(s.netlist, -1000));
    Stage other = testing::sallen_key_lowpass(1e3, 1e3, 1e-9, 1e-9);
    EXPECT_FALSE(fit->fit(other.netlist));  // not the structure it was made for
    // A second-order stage has no first-order ratio: its value and slope disagree with any.
    auto first = StageFit::of(other.netlist, other.source, other.out, 1, 100e3);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->fit(other.netlist));

    // An integrator has its pole at s = 0: no denominator with a constant term of 1.
    Netlist integrator;
    const Node in = integrator.add_node("in");
    const Node minus = integrator.add_node("minus");
    const Node out = integrator.add_node("out");
    const int source = integrator.add(VoltageSource{in, kGround, 1});
    integrator.add(Resistor{in, minus, 1e3});
    integrator.add(Capacitor{minus, out, 1e-6});
    integrator.add(IdealOpAmp{kGround, minus, out});
    auto i = StageFit::of(integrator, source, out, 1, 100);
    ASSERT_TRUE(i.has_value());
    EXPECT_FALSE(i->fit(integrator));
}

}  // namespace
}  // namespace morvanex::circuit
