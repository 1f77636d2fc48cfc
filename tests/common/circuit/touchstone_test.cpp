// SPDX-License-Identifier: GPL-3.0-or-later
// The Touchstone file of a filter: S12 and S22 come from driving it from the other side, each
// port is referred to its own termination (version 2.0) or both to the source's (version 1),
// and the file reads back as written.
#include "common/circuit/touchstone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/renormalised.h"

namespace morvanex::circuit {
namespace {

// An L section from 50 to 200 ohms: series L, then C across the load. Unsymmetrical, so S11
// and S22 differ.
FilterCircuit l_match() {
    FilterCircuit f;
    f.in = f.netlist.add_node("in");
    f.out = f.netlist.add_node("out");
    f.add("L1", Inductor{f.in, f.out, 1e-6});
    // C1 goes from out to ground, across the 200 ohm load.
    f.add("C1", Capacitor{f.out, kGround, 100e-12});
    // The terminations are unequal, so version 2.0 has to write a reference for each port.
    f.terminations = {50, 200};
    return f;
}

TEST(CircuitTouchstone, ReverseFiguresComeFromTheOtherSideAndReadBack) {
    const std::vector<double> f{1e6, 5e6, 10e6};
    // There is one point per frequency, in the order given.
    const auto data = s_parameters(l_match(), f, TouchstoneVersion::Two);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->points.size(), 3u);
    for (const SParameters& p : data->points) {
        // Reciprocal and lossless: S12 = S21, and |S11| = |S22| but not their phases.
        EXPECT_NEAR(p.s12.magnitude, p.s21.magnitude, 1e-12);
        EXPECT_NEAR(p.s12.phase, p.s21.phase, 1e-12);
        // The circuit has only L and C, which dissipate nothing, so no power is lost: |S11|² +
        // |S21|² = 1.
        EXPECT_NEAR(p.s11.magnitude * p.s11.magnitude + p.s21.magnitude * p.s21.magnitude, 1,
                    1e-12);
        EXPECT_NEAR(p.s22.magnitude, p.s11.magnitude, 1e-12);
    }
    // At 5 MHz (the second point), S11 and S22 must differ in phase by more than 0.1, though their
    // magnitudes match.
    EXPECT_GT(std::fabs(data->points[1].s22.phase - data->points[1].s11.phase), 0.1);

    // Each line of the title becomes its own "!" comment line, as the expected header shows.
    const std::string text = touchstone_text(*data, "an L match\n50 to 200 ohms");
    // rfind(x, 0) == 0 checks that the text begins with x.
    EXPECT_EQ(text.rfind("! an L match\n! 50 to 200 ohms\n[Version] 2.0\n# Hz S MA R 50\n", 0), 0u)
        << text;
    // The [Reference] line carries both port impedances, 50 for port 1 and 200 for port 2.
    EXPECT_NE(text.find("[Reference] 50 200\n"), std::string::npos);
    const auto back = read_touchstone(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->port1_ohms, 50);
    EXPECT_EQ(back->port2_ohms, 200);
    ASSERT_EQ(back->points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const SParameters& a = data->points[i];
        const SParameters& b = back->points[i];
        // Frequencies must read back exactly. Magnitudes must match within the few units in the
        // last place that EXPECT_DOUBLE_EQ allows, and phases within 1e-14.
        EXPECT_EQ(b.frequency, a.frequency);
        EXPECT_DOUBLE_EQ(b.s21.magnitude, a.s21.magnitude);
        EXPECT_NEAR(b.s22.phase, a.s22.phase, 1e-14);
    }
}

TEST(CircuitTouchstone, VersionOneRefersBothPortsToTheSourceAndRenormalisesBack) {
    const std::vector<double> f{1e6, 5e6, 10e6, 30e6};
    // Without a version argument, the test name's version 1 applies: both ports are referred to
    // the 50 ohm source.
    const auto one = s_parameters(l_match(), f);
    const auto two = s_parameters(l_match(), f, TouchstoneVersion::Two);
    ASSERT_TRUE(one && two);
    const std::string text = touchstone_text(*one, "an L match");
    EXPECT_EQ(text.rfind("! an L match\n! Both ports referred to 50 ohms; the filter is designed "
                         "for a load of 200 ohms\n# Hz S MA R 50\n",
                         0),
              0u)
        << text;
    // No '[' anywhere means no version 2.0 keyword lines were written.
    EXPECT_EQ(text.find('['), std::string::npos);
    const auto back = read_touchstone(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->port2_ohms, 50);
    for (std::size_t i = 0; i < f.size(); ++i) {
        // The port 2 figures are re-referred with 50, 50 and 200 ohms. They must then agree with
        // the version 2.0 figures to within 1e-9 in both magnitude and angle.
        const auto s21 = testing::renormalised_s21(back->points[i], 50, 50, 200);
        EXPECT_NEAR(std::abs(s21), two->points[i].s21.magnitude, 1e-9) << f[i];
        EXPECT_NEAR(std::arg(s21), two->points[i].s21.phase, 1e-9) << f[i];
    }
}

TEST(CircuitTouchstone, EqualTerminationsWriteVersionOne) {
    FilterCircuit f = l_match();
    // With both terminations at 50 ohms, one reference serves both ports.
    f.terminations = {50, 50};
    const auto data = s_parameters(f, {1e6});
    ASSERT_TRUE(data);
    // An empty title writes no "!" lines, so the option line comes first.
    const std::string text = touchstone_text(*data, "");
    EXPECT_EQ(text.find("[Version]"), std::string::npos);
    EXPECT_EQ(text.rfind("# Hz S MA R 50\n", 0), 0u) << text;
    ASSERT_TRUE(read_touchstone(text));
    EXPECT_EQ(read_touchstone(text)->port2_ohms, 50);
}

TEST(CircuitTouchstone, RefusesWhatIsNoTwoPortBetweenTerminations) {
    FilterCircuit open = l_match();
    // An open load or an ideal zero ohm source gives no finite reference impedance for that port.
    open.terminations.load_ohms = INFINITY;
    EXPECT_FALSE(s_parameters(open, {1e6}));
    FilterCircuit ideal = l_match();
    ideal.terminations.source_ohms = 0;
    EXPECT_FALSE(s_parameters(ideal, {1e6}));
    // A two-port data line needs a frequency and four magnitude and angle pairs, nine numbers in
    // all, not three.
    EXPECT_FALSE(read_touchstone("# Hz S MA R 50\n1 2 3\n"));
    EXPECT_FALSE(read_touchstone("not a file"));
}

}  // namespace
}  // namespace morvanex::circuit
