// SPDX-License-Identifier: GPL-3.0-or-later
// Circuits side by side in one netlist behave each as it does alone: what a SPICE file of a
// tool's several circuits holds is each circuit, untouched by the others.
#include <gtest/gtest.h>

#include <complex>

#include "common/circuit/ac_solve.h"
#include "common/circuit/side_by_side.h"
#include "common/numbers.h"
#include "rcfilter/design.h"
#include "rcfilter/netlist.h"
#include "rfpsn/design.h"
#include "rfpsn/netlist.h"

namespace morvanex::circuit {
namespace {

TEST(SideBySide, EachCircuitSolvesAsItDoesAlone) {
    const rcfilter::Design design = rcfilter::design(1000, 100, PAI_RC);
    rfpsn::HfNetwork hf;
    hf.l_hf = rfpsn::hf_inductance(hf);
    rfpsn::RcNetwork rc;
    rfpsn::calc_c_from_r(rc);
    // An op-amp-free ladder, a pair of coupled windings with a tap, and two sources at once.
    const std::vector<TaggedNetlist> parts = {
        {"lp18", driven(rcfilter::ladder_circuit(rcfilter::lowpass_ladders(design)[2])).netlist},
        {"hf", driven(rfpsn::hf_network_circuit(hf)).netlist},
        {"rc", rfpsn::rc_network_circuit(rc).netlist},
    };
    const Netlist combined = side_by_side(parts);

    int nodes = 1;
    for (const TaggedNetlist& p : parts) nodes += p.netlist.node_count() - 1;
    ASSERT_EQ(combined.node_count(), nodes);
    ASSERT_TRUE(combined.find_node("hf_tap"));
    ASSERT_TRUE(combined.find_node("rc_out2"));

    for (const double f : {455e3, 1e3, 3.55e6}) {
        SCOPED_TRACE(f);
        const auto all = ac_solve(combined, f);
        ASSERT_TRUE(all);
        for (const TaggedNetlist& p : parts) {
            const auto alone = ac_solve(p.netlist, f);
            ASSERT_TRUE(alone);
            for (std::size_t n = 1; n < p.netlist.node_names.size(); ++n) {
                const Node there = *combined.find_node(p.tag + "_" + p.netlist.node_names[n]);
                EXPECT_NEAR(std::abs((*all)[there] - (*alone)[n]), 0, 1e-12)
                    << p.tag << " " << p.netlist.node_names[n];
            }
        }
    }
    // Named parts keep their letter in front and tell their circuit.
    EXPECT_EQ(name_of(combined.elements.front()).rfind('R', 0), 0u);
    EXPECT_NE(name_of(combined.elements.front()).find("_lp18"), std::string::npos);
}

}  // namespace
}  // namespace morvanex::circuit
