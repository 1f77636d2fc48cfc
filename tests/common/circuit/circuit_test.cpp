// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "common/circuit/ac_solve.h"
#include "common/numbers.h"

namespace morvanex::circuit {
namespace {

using Complex = std::complex<double>;

// A source into `in`, one part from in to out and one from out to ground.
struct Divider {
    Netlist n;
    int source = 0;
    Node out = 0;
};

Divider divider(Element top, Element bottom) {
    Divider d;
    const Node in = d.n.add_node("in");
    d.out = d.n.add_node("out");
    d.source = d.n.add(VoltageSource{in, kGround, 2.0});
    const auto place = [&](Element e, Node a, Node b) {
        std::visit(
            [&](auto& part) {
                if constexpr (requires { part.a; }) {
                    part.a = a;
                    part.b = b;
                }
            },
            e);
        d.n.add(e);
    };
    place(top, in, d.out);
    place(bottom, d.out, kGround);
    return d;
}

TEST(CircuitAcSolve, DividersMatchTheirTransferFunctions) {
    const double f = 1000;
    const double w = 2 * PAI * f;
    const double r = 1000, c = 1e-7, l = 0.01;
    struct Case {
        const char* name;
        Element top, bottom;
        Complex expected;
    };
    const Case cases[] = {
        {"R-R", Resistor{0, 0, 3000}, Resistor{0, 0, r}, 0.25},
        {"RC low-pass", Resistor{0, 0, r}, Capacitor{0, 0, c}, 1.0 / Complex(1, w * r * c)},
        {"RL high-pass", Resistor{0, 0, r}, Inductor{0, 0, l},
         Complex(0, w * l) / Complex(r, w * l)},
        {"LC series resonance", Inductor{0, 0, l}, Capacitor{0, 0, c},
         1.0 / Complex(1 - w * w * l * c, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Divider d = divider(k.top, k.bottom);
        const auto h = transfer(d.n, d.source, d.out, f);
        ASSERT_TRUE(h.has_value());
        EXPECT_NEAR(std::abs(*h - k.expected), 0, 1e-12);
        const auto v = ac_solve(d.n, f);
        ASSERT_TRUE(v.has_value());
        EXPECT_NEAR(std::abs((*v)[d.out] - 2.0 * k.expected), 0, 1e-12);
    }
}

TEST(CircuitAcSolve, InductorsShortAtDcAndTakeTheirAdmittanceAbove) {
    struct Case {
        const char* name;
        Element top, bottom;
        Complex at_dc;
    };
    const Case cases[] = {
        {"LR low-pass", Inductor{0, 0, 0.01}, Resistor{0, 0, 1000}, 1},
        {"RL high-pass", Resistor{0, 0, 1000}, Inductor{0, 0, 0.01}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Divider d = divider(k.top, k.bottom);
        const auto h = transfer(d.n, d.source, d.out, 0);
        ASSERT_TRUE(h.has_value());
        EXPECT_NEAR(std::abs(*h - k.at_dc), 0, 1e-12);
    }
    // Two inductors across a voltage source short it at DC.
    const Divider shorted = divider(Inductor{0, 0, 0.03}, Inductor{0, 0, 0.01});
    EXPECT_FALSE(ac_solve(shorted.n, 0).has_value());
    EXPECT_NEAR(std::abs(*transfer(shorted.n, shorted.source, shorted.out, 1) - 0.25), 0, 1e-12);
    // Two inductors in parallel carry a DC current in any split: no single solution there, but
    // one at any frequency above.
    Netlist tank;
    const Node a = tank.add_node("a");
    const int source = tank.add(CurrentSource{kGround, a, 1e-3});
    tank.add(Inductor{a, kGround, 0.01});
    tank.add(Inductor{a, kGround, 0.01});
    EXPECT_FALSE(ac_solve(tank, 0).has_value());
    const auto v = transfer(tank, source, a, 1000);
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(std::abs(*v - Complex(0, 2 * PAI * 1000 * 0.005)), 0, 1e-12);
}

TEST(CircuitAcSolve, IdealOpAmpHoldsItsInputsEqual) {
    // Inverting amplifier, gain -Rf/Ri, driven by a current source into a resistor.
    Netlist n;
    const Node in = n.add_node("in");
    const Node minus = n.add_node("minus");
    const Node out = n.add_node("out");
    const int src = n.add(CurrentSource{kGround, in, 1e-3});
    n.add(Resistor{in, kGround, 1000});  // with the 1k to the virtual earth: 0.5 V at in
    n.add(Resistor{in, minus, 1000});
    n.add(Resistor{minus, out, 4700});
    n.add(IdealOpAmp{kGround, minus, out});
    const auto v = ac_solve(n, 50);
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(std::abs((*v)[in] - Complex(0.5)), 0, 1e-12);
    EXPECT_NEAR(std::abs((*v)[out] - Complex(-2.35)), 0, 1e-12);
    EXPECT_NEAR(std::abs((*v)[minus]), 0, 1e-12);
    EXPECT_NEAR(std::abs(*transfer(n, src, out, 50) - Complex(-2350)), 0, 1e-9);
    // The same as the tools read it: magnitude and phase of a ratio of node voltages.
    const auto ratios = voltage_ratios(n, 50, {{out, in}, {in, in}});
    ASSERT_TRUE(ratios.has_value());
    EXPECT_NEAR((*ratios)[0].magnitude, 4.7, 1e-12);
    EXPECT_NEAR(std::abs((*ratios)[0].phase), PAI, 1e-8);
    EXPECT_NEAR((*ratios)[1].magnitude, 1, 1e-15);
    EXPECT_FALSE(voltage_ratios(n, 50, {{out, 7}}).has_value());
}

// A transformer driven by a current into its primary (so that V(primary) is the input
// impedance) and loaded by a resistor on its secondary:
// Zin = jwL1 + (wM)^2 / (RL + jwL2), V2 / V1 = jwM RL / ((RL + jwL2) Zin).
TEST(CircuitAcSolve, CoupledWindingsActAsATransformer) {
    const double f = 10e3;
    const double w = 2 * PAI * f;
    const double l1 = 100e-6, l2 = 400e-6, rl = 50;
    struct Case {
        double k;
        bool secondary_reversed;
    };
    for (const Case c :
         {Case{0, false}, Case{0.3, false}, Case{0.95, false}, Case{1, false}, Case{0.95, true}}) {
        SCOPED_TRACE("k = " + std::to_string(c.k) + (c.secondary_reversed ? ", reversed" : ""));
        Netlist n;
        const Node primary = n.add_node("p");
        const Node secondary = n.add_node("s");
        const int src = n.add(CurrentSource{kGround, primary, 1});
        n.add(c.secondary_reversed
                  ? CoupledInductors{primary, kGround, kGround, secondary, l1, l2, c.k}
                  : CoupledInductors{primary, kGround, secondary, kGround, l1, l2, c.k});
        n.add(Resistor{secondary, kGround, rl});
        const auto v = ac_solve(n, f);
        ASSERT_TRUE(v.has_value());

        const Complex jw(0, w);
        const double m = c.k * std::sqrt(l1 * l2);
        const Complex zin = jw * l1 + (w * m) * (w * m) / (rl + jw * l2);
        const Complex ratio =
            (c.secondary_reversed ? -1.0 : 1.0) * jw * m * rl / ((rl + jw * l2) * zin);
        EXPECT_NEAR(std::abs((*v)[primary] - zin), 0, 1e-9 * std::abs(zin));
        EXPECT_NEAR(std::abs((*v)[secondary] / (*v)[primary] - ratio), 0, 1e-9);
        EXPECT_NEAR(std::abs(*transfer(n, src, primary, f) - zin), 0, 1e-9 * std::abs(zin));
    }

    // Perfect coupling is an ideal transformer of turns ratio sqrt(L2 / L1) = 2 with its
    // primary inductance across the input: the load appears as RL / 4 in parallel with jwL1.
    Netlist ideal;
    const Node p = ideal.add_node("p");
    const Node s = ideal.add_node("s");
    ideal.add(CurrentSource{kGround, p, 1});
    ideal.add(CoupledInductors{p, kGround, s, kGround, l1, l2, 1});
    ideal.add(Resistor{s, kGround, rl});
    for (double fk : {0.1, 1.0, 100.0}) {
        const auto v = ac_solve(ideal, f * fk);
        ASSERT_TRUE(v.has_value());
        const Complex jwl1(0, w * fk * l1);
        EXPECT_NEAR(std::abs((*v)[s] / (*v)[p] - 2.0), 0, 1e-9);
        EXPECT_NEAR(std::abs((*v)[p] - jwl1 * (rl / 4) / (jwl1 + rl / 4)), 0, 1e-9);
    }
}

TEST(CircuitAcSolve, RefusesCircuitsWithoutOneSolution) {
    Netlist floating;
    const Node a = floating.add_node("a");
    const Node b = floating.add_node("b");
    floating.add(VoltageSource{a, kGround, 1});
    floating.add(Resistor{b, b, 1000});  // b hangs on nothing
    EXPECT_FALSE(ac_solve(floating, 100).has_value());

    // A capacitor alone at DC leaves its far node floating.
    Divider dc = divider(Capacitor{0, 0, 1e-6}, Capacitor{0, 0, 1e-6});
    EXPECT_FALSE(ac_solve(dc.n, 0).has_value());
    EXPECT_TRUE(ac_solve(dc.n, 10).has_value());

    for (double bad : {0.0, -1.0, double(NAN), double(INFINITY)}) {
        Divider d = divider(Resistor{0, 0, bad}, Resistor{0, 0, 1000});
        EXPECT_FALSE(ac_solve(d.n, 100).has_value()) << bad;
    }
    for (const CoupledInductors& bad :
         {CoupledInductors{1, 0, 2, 0, 1e-3, 1e-3, -0.1},
          CoupledInductors{1, 0, 2, 0, 1e-3, 1e-3, 1.1},
          CoupledInductors{1, 0, 2, 0, 1e-3, 1e-3, NAN}, CoupledInductors{1, 0, 2, 0, 0, 1e-3, 0.5},
          CoupledInductors{1, 0, 2, 0, 1e-3, INFINITY, 0.5},
          CoupledInductors{1, 0, 9, 0, 1e-3, 1e-3, 0.5}}) {
        Netlist n;
        const Node p = n.add_node("p");
        const Node s = n.add_node("s");
        n.add(CurrentSource{kGround, p, 1});
        n.add(bad);
        n.add(Resistor{s, kGround, 50});
        EXPECT_FALSE(ac_solve(n, 100).has_value()) << bad.coupling << " " << bad.henries1;
    }

    Divider ok = divider(Resistor{0, 0, 1000}, Resistor{0, 0, 1000});
    EXPECT_FALSE(ac_solve(ok.n, NAN).has_value());
    EXPECT_FALSE(ac_solve(ok.n, -5).has_value());
    EXPECT_FALSE(transfer(ok.n, 1, ok.out, 100).has_value());  // element 1 is no source
    EXPECT_FALSE(transfer(ok.n, ok.source, 99, 100).has_value());

    // Two sources that disagree about one node, and an amplifier that drives ground.
    Netlist loop;
    const Node x = loop.add_node("x");
    loop.add(VoltageSource{x, kGround, 1});
    loop.add(VoltageSource{x, kGround, 2});
    loop.add(Resistor{x, kGround, 1000});
    EXPECT_FALSE(ac_solve(loop, 100).has_value());
    EXPECT_FALSE(ac_solve(loop, 0).has_value());
    Netlist grounded;
    const Node p = grounded.add_node("p");
    grounded.add(VoltageSource{p, kGround, 1});
    grounded.add(Resistor{p, kGround, 1000});
    grounded.add(IdealOpAmp{p, kGround, kGround});
    EXPECT_FALSE(ac_solve(grounded, 100).has_value());
}

TEST(CircuitNetlist, NodesAreFoundByTheirNames) {
    Divider d = divider(Resistor{0, 0, 1000, "top"}, Capacitor{0, 0, 1e-9});
    EXPECT_EQ(d.n.find_node("out"), d.out);
    EXPECT_EQ(d.n.find_node("0"), kGround);
    EXPECT_FALSE(d.n.find_node("OUT").has_value());
    EXPECT_EQ(name_of(d.n.elements[1]), "top");
    EXPECT_EQ(name_of(d.n.elements[2]), "");
}

}  // namespace
}  // namespace morvanex::circuit
