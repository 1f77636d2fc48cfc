// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/filter_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "common/circuit/ac_solve.h"

namespace morvanex::circuit {
namespace {

// One 1 kOhm resistor from in to out, driven and terminated in every way a tool asks for.
TEST(FilterCircuit, DrivenBetweenItsTerminations) {
    // An infinite load stands for no load at all; the cases expect no RL element then.
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    struct Case {
        Terminations terminations;
        double gain;  // V(out) / V(src)
        bool has_rs, has_rl;
    };
    // Each gain is the divider ratio of the load to the whole series path. With 0 and 1000 ohms it
    // is 1000 / (1000 + 1000) = 0.5. With 500 and 2500 ohms it is 2500 / (500 + 1000 + 2500) =
    // 0.625. With an open load no current flows, so the gain is 1 whatever the source resistance.
    const Case cases[] = {
        {{0, kOpen}, 1, false, false},
        {{0, 1000}, 0.5, false, true},
        {{1000, kOpen}, 1, true, false},
        {{500, 2500}, 2500.0 / 4000, true, true},
    };
    for (const Case& c : cases) {
        // Every failure in the loop is labelled with the source and load ohms of its case.
        SCOPED_TRACE(std::to_string(c.terminations.source_ohms) + " / " +
                     std::to_string(c.terminations.load_ohms));
        FilterCircuit f;
        f.in = f.netlist.add_node("in");
        f.out = f.netlist.add_node("out");
        // R1 is added first, so it is element 0 of the netlist; the name check below depends on
        // that.
        f.add("R1", Resistor{f.in, f.out, 1000});
        f.terminations = c.terminations;

        // d.source is the index of the source element in d.netlist, and d.out is the node whose
        // voltage is measured.
        const DrivenCircuit d = driven(f);
        const auto h = transfer(d.netlist, d.source, d.out, 1000);
        ASSERT_TRUE(h.has_value());
        // Comparing the magnitude of the complex difference also requires a phase of zero, as a
        // purely resistive path gives.
        EXPECT_NEAR(std::abs(*h - c.gain), 0, 1e-12);
        // For the 0.625 case this is 20 * log10(0.625), about -4.08 dB.
        EXPECT_NEAR(*gain_db(d, 1000), 20 * std::log10(c.gain), 1e-9);

        const PartNames names = part_names(d.netlist);
        // part_names gives one name per element, indexed like d.netlist.elements.
        ASSERT_EQ(names.size(), d.netlist.elements.size());
        EXPECT_EQ(names[0], "R1");
        EXPECT_EQ(names[d.source], "VIN");
        // Exactly one match is required, so a duplicated RS or RL fails as surely as a missing
        // one.
        const auto named = [&](const char* name) {
            return std::count(names.begin(), names.end(), name) == 1;
        };
        EXPECT_EQ(named("RS"), c.has_rs);
        EXPECT_EQ(named("RL"), c.has_rl);
        // The source drives "src" through RS, or the input itself.
        const Node driven_node = std::get<VoltageSource>(d.netlist.elements[d.source]).plus;
        EXPECT_EQ(d.netlist.node_names[driven_node], c.has_rs ? "src" : "in");
    }
}

// Rejected terminations: a negative source, a zero load, NaN on either side, and a negative
// infinite load.
TEST(FilterCircuit, TerminationsTheEngineCannotUseGiveNoGain) {
    for (const Terminations t : {Terminations{-50, 50}, Terminations{50, 0},
                                 Terminations{std::nan(""), 50}, Terminations{50, std::nan("")},
                                 Terminations{50, -std::numeric_limits<double>::infinity()}}) {
        FilterCircuit f;
        f.in = f.netlist.add_node("in");
        f.out = f.netlist.add_node("out");
        f.add("R1", Resistor{f.in, f.out, 1000});
        f.terminations = t;
        // No gain is given at all; the streamed message names the case that failed.
        EXPECT_FALSE(gain_db(driven(f), 1000).has_value()) << t.source_ohms << " / " << t.load_ohms;
    }
}

}  // namespace
}  // namespace morvanex::circuit
