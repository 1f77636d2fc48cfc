// SPDX-License-Identifier: GPL-3.0-or-later
// The RF PSN networks as the circuit engine solves them: two outputs 90 degrees apart at the
// working frequency.
#include "rfpsn/netlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "common/circuit/ac_solve.h"
#include "common/numbers.h"

namespace morvanex::rfpsn {
namespace {

using Complex = std::complex<double>;

double degrees(Complex z) {
    return std::arg(z) * 180 / std::numbers::pi;
}

// The program's pi puts the branches at 22.5 and 67.5 of its own degrees: a few 1e-9 of a
// true degree away.
constexpr double kDegrees = 1e-6;

// Each branch passes the splitter's signal whole and turns it by 180 - 2 atan(wRC) from the
// emitter's phase: 135 and 45 degrees, 90 apart, whether the capacitors follow the resistors
// or the other way round.
TEST(RfPsnNetlist, RcNetworkOutputsAreEqualAndNinetyDegreesApart) {
    RcNetwork by_default;
    calc_c_from_r(by_default);
    RcNetwork high = by_default;
    high.f_rfpsn = 7000;
    calc_c_from_r(high);
    RcNetwork from_capacitors = by_default;
    from_capacitors.C0 = 100;
    from_capacitors.C1 = 600;
    calc_r_from_c(from_capacitors);
    RcNetwork unequal = by_default;
    unequal.R0 = 220;
    unequal.R1 = 4700;
    calc_c_from_r(unequal);
    const struct {
        const char* name;
        RcNetwork net;
    } cases[] = {{"455 kHz", by_default},
                 {"7000 kHz", high},
                 {"from the capacitors", from_capacitors},
                 {"unequal resistors", unequal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SplitterCircuit s = rc_network_circuit(c.net);
        EXPECT_EQ(circuit::part_names(s.netlist),
                  (circuit::PartNames{"VC", "VE", "R1", "C1", "R2", "C2"}));
        const auto v = circuit::ac_solve(s.netlist, c.net.f_rfpsn * 1e3);
        ASSERT_TRUE(v.has_value());
        const Complex out1 = (*v)[s.out1];
        const Complex out2 = (*v)[s.out2];
        EXPECT_NEAR(std::abs(out1), 1, 1e-12);
        EXPECT_NEAR(std::abs(out2), 1, 1e-12);
        EXPECT_NEAR(degrees(out1), 135, kDegrees);
        EXPECT_NEAR(degrees(out2), 45, kDegrees);
        EXPECT_NEAR(degrees(out1 / out2), 90, kDegrees);
    }
}

HfNetwork hf(double f_hf, double z_hf) {
    HfNetwork n{f_hf, 0, z_hf};
    n.l_hf = hf_inductance(n);
    return n;
}

// Fed from Z and loaded with Z, the windings and the tap capacitor hand the two outputs half
// the source voltage each, the input 90 degrees ahead of the load, and the source sees Z.
TEST(RfPsnNetlist, HighFrequencyOutputsAreEqualAndNinetyDegreesApart) {
    HfNetwork from_inductance{3550, 50, 0};
    from_inductance.z_hf = hf_impedance(from_inductance);
    const struct {
        const char* name;
        HfNetwork net;
    } cases[] = {{"3550 kHz, 500 ohms", hf(3550, 500)},
                 {"455 kHz, 750 ohms", hf(455, 750)},
                 {"50 uH at 3550 kHz", from_inductance},
                 {"28 MHz, 50 ohms", hf(28000, 50)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const circuit::FilterCircuit f = hf_network_circuit(c.net);
        EXPECT_EQ(circuit::part_names(f.netlist), (circuit::PartNames{"T1", "C1"}));
        EXPECT_EQ(f.terminations.source_ohms, c.net.z_hf);
        EXPECT_EQ(f.terminations.load_ohms, c.net.z_hf);
        const circuit::DrivenCircuit d = circuit::driven(f);
        const auto v = circuit::ac_solve(d.netlist, c.net.f_hf * 1e3);
        ASSERT_TRUE(v.has_value());
        const Complex at_input = (*v)[f.in];
        const Complex at_load = (*v)[f.out];
        EXPECT_NEAR(std::abs(at_input), 0.5, 1e-9);
        EXPECT_NEAR(std::abs(at_load), 0.5, 1e-9);
        EXPECT_NEAR(degrees(at_input / at_load), 90, kDegrees);
        // Half the source voltage in phase with it: the input is Z itself.
        EXPECT_NEAR(std::abs(at_input - 0.5), 0, 1e-9);
    }
}

// The inductance the worksheet shows is what a meter reads across both windings in series
// (the tap capacitor away, the far end grounded), however tightly they are coupled.
TEST(RfPsnNetlist, WindingsInSeriesHaveTheShownInductance) {
    const HfNetwork net = hf(3550, 500);
    for (const double k : {1.0, 0.9, 0.5}) {
        const circuit::FilterCircuit f = hf_network_circuit(net, k);
        circuit::Netlist meter;
        meter.node_names = f.netlist.node_names;
        meter.add(f.netlist.elements[0]);  // T1 alone
        meter.add(circuit::CurrentSource{circuit::kGround, f.in, 1});
        meter.add(circuit::VoltageSource{f.out, circuit::kGround, 0});
        const double hz = 1e3;
        const auto v = circuit::ac_solve(meter, hz);
        ASSERT_TRUE(v.has_value()) << k;
        const double henries = std::abs((*v)[f.in]) / (2 * PAI * hz);
        EXPECT_NEAR(henries / (net.l_hf * 1e-6), 1, 1e-9) << k;
    }
}

}  // namespace
}  // namespace morvanex::rfpsn
