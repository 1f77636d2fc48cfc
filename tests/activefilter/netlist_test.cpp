// SPDX-License-Identifier: GPL-3.0-or-later
// The Sallen-Key designs as the circuit engine solves them: the whole chain from the stage
// tables through the component formulas to the built circuit.
#include "activefilter/netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>

#include "common/circuit/ac_solve.h"
#include "common/numbers.h"

namespace morvanex::activefilter {
namespace {

using Complex = std::complex<double>;

constexpr DesignType kTypes[] = {DesignType::LowpassUnity, DesignType::LowpassGain,
                                 DesignType::HighpassUnity};
constexpr double kCutoff = 3400;

FilterDesign designed(DesignType type, Method method, int order) {
    Settings s;
    s.select_method(method);
    s.cutoff_hz = kCutoff;
    s.pole_count = static_cast<std::int16_t>(order);
    return design_filter(type, s);
}

std::string trace(DesignType type, Method method, int order) {
    return std::string(design_caption(type)) + ", " + method_caption(method) + ", order " +
           std::to_string(order);
}

double db_at(const circuit::DrivenCircuit& c, double f) {
    return circuit::gain_db(c, f).value();
}

// Each design's response at the cutoff, relative to its passband gain (at DC for a lowpass, at
// very high frequency for the highpass). Butter Worth is 3 dB down at the cutoff; a Chebyshev
// design is down by its ripple at the cutoff, where an odd order starts from its ripple's top
// in the passband and an even order from its bottom; Bessel's tabulated factors put it within a
// tenth of a dB of 3 dB down.
TEST(ActiveFilterNetlist, EveryDesignMeetsItsMethodAtTheCutoff) {
    const struct {
        Method method;
        double ripple_db;
        double tolerance_db;
    } cases[] = {
        {Method::ButterWorth, 0, 1e-4},   {Method::Bessel, 0, 0.1},
        {Method::Chebyshev01, 0.1, 1e-3}, {Method::Chebyshev025, 0.25, 1e-3},
        {Method::Chebyshev05, 0.5, 1e-3}, {Method::Chebyshev10, 1.0, 1e-3},
    };
    for (DesignType type : kTypes) {
        for (const auto& c : cases) {
            for (int n = kMinOrder; n <= kMaxOrder; ++n) {
                SCOPED_TRACE(trace(type, c.method, n));
                const FilterDesign d = designed(type, c.method, n);
                const circuit::DrivenCircuit circuit = circuit::driven(sallen_key_circuit(d));
                const double passband_f = type == DesignType::HighpassUnity ? kCutoff * 1e5 : 0;
                const double passband_db = db_at(circuit, passband_f);
                double wanted = -10 * std::log10(2.0);
                if (c.ripple_db > 0) wanted = n % 2 == 1 ? -c.ripple_db : 0;
                EXPECT_NEAR(db_at(circuit, kCutoff) - passband_db, wanted, c.tolerance_db);
                // The passband gain is the op-amps' gain: 1, or the gain lowpass's amplitude.
                const double gain = type == DesignType::LowpassGain ? d.gain_total.value : 1;
                EXPECT_NEAR(passband_db, 20 * std::log10(gain), 1e-6);
            }
        }
    }
}

circuit::Node node_named(const circuit::Netlist& n, const std::string& name) {
    const auto at = std::find(n.node_names.begin(), n.node_names.end(), name);
    EXPECT_NE(at, n.node_names.end()) << name;
    return static_cast<circuit::Node>(at - n.node_names.begin());
}

// The stage a table row stands for, in closed form: a lowpass K / (1 + x / Q + x^2) or a
// highpass K x^2 / (1 + x / Q + x^2) with x = s / w0 (first order: 1 / (1 + x), x / (1 + x)).
// A lowpass stage has its natural frequency at f times the cutoff, a highpass stage at the
// cutoff over f; the gain lowpass's stage gain is 3 - 1 / Q.
Complex stage_closed_form(DesignType type, double f_table, double q_table, bool first_order,
                          double hz) {
    const bool highpass = type == DesignType::HighpassUnity;
    const double f0 = highpass ? kCutoff / f_table : kCutoff * f_table;
    const Complex x(0, hz / f0);
    if (first_order) return highpass ? x / (1.0 + x) : 1.0 / (1.0 + x);
    const double k = type == DesignType::LowpassGain ? 3 - 1 / q_table : 1;
    const Complex shape = highpass ? x * x : Complex(1);
    return k * shape / (1.0 + x / q_table + x * x);
}

// Every stage, from its input node to its output node in the built chain, is the second- (or
// first-) order section of its row of the stage table: its parts give back the table's f and Q.
TEST(ActiveFilterNetlist, EachStageHasTheNaturalFrequencyAndQOfItsTableRow) {
    for (DesignType type : kTypes) {
        for (Method method : kMethods) {
            for (int n = kMinOrder; n <= kMaxOrder; ++n) {
                SCOPED_TRACE(trace(type, method, n));
                const FilterDesign d = designed(type, method, n);
                const circuit::FilterCircuit c = sallen_key_circuit(d);
                const circuit::DrivenCircuit driven = circuit::driven(c);
                const StageTable& table = stage_table(method);
                for (double hz : {kCutoff / 3, kCutoff, kCutoff * 3}) {
                    const auto v = circuit::ac_solve(driven.netlist, hz);
                    ASSERT_TRUE(v.has_value());
                    circuit::Node input = c.in;
                    for (int k = 1; k <= d.stage_count; ++k) {
                        SCOPED_TRACE("stage " + std::to_string(k) + " at " + std::to_string(hz));
                        const circuit::Node output =
                            k == d.stage_count ? c.out
                                               : node_named(c.netlist, "O" + std::to_string(k));
                        const int row = stage_index(n, k);
                        const Complex expected = stage_closed_form(type, table.f[row], table.q[row],
                                                                   first_order_section(n, k), hz);
                        const Complex stage = (*v)[output] / (*v)[input];
                        EXPECT_NEAR(std::abs(stage / expected - 1.0), 0, 1e-9);
                        input = output;
                    }
                }
            }
        }
    }
}

TEST(ActiveFilterNetlist, PartsAreNamedByStageAndRole) {
    const circuit::FilterCircuit unity =
        sallen_key_circuit(designed(DesignType::LowpassUnity, Method::ButterWorth, 3));
    EXPECT_EQ(circuit::part_names(unity.netlist),
              (circuit::PartNames{"R1a", "C1g", "U1", "R2a", "R2b", "C2f", "C2g", "U2"}));
    const circuit::FilterCircuit gain =
        sallen_key_circuit(designed(DesignType::LowpassGain, Method::ButterWorth, 2));
    EXPECT_EQ(circuit::part_names(gain.netlist),
              (circuit::PartNames{"R1a", "R1b", "C1f", "C1g", "R1g", "R1f", "U1"}));
    const circuit::FilterCircuit high =
        sallen_key_circuit(designed(DesignType::HighpassUnity, Method::ButterWorth, 2));
    EXPECT_EQ(circuit::part_names(high.netlist),
              (circuit::PartNames{"C1a", "C1b", "R1f", "R1g", "U1"}));
}

}  // namespace
}  // namespace morvanex::activefilter
