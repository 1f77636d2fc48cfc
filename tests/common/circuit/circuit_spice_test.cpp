// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/spice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>

#include "activefilter/design.h"
#include "activefilter/netlist.h"
#include "common/circuit/ac_solve.h"
#include "common/circuit/two_port.h"
#include "common/circuit/circuit_filters.h"
#include "common/numbers.h"
#include "lcfilter/netlist.h"
#include "lcfilter/settings.h"
#include "rcfilter/design.h"
#include "rcfilter/netlist.h"
#include "rfpsn/design.h"
#include "rfpsn/netlist.h"

namespace morvanex::circuit {
namespace {

namespace fs = std::filesystem;
using Complex = std::complex<double>;

// The expected text shows how names are chosen: unnamed elements get the lowest free number for
// their letter, so the first resistor becomes R2 because R1 is taken. Node names that would break
// a line or repeat one are written as n plus the node index ("mid point" is n2, the second "out"
// is n4). The source named in SpiceTransient gets a PULSE whose width outlasts the 1 ms run. A
// current of 2j is written as AC 2 90, magnitude and phase in degrees. Coupled windings become two
// LK lines and a K line.
TEST(CircuitSpice, WritesEveryElementByName) {
    Netlist n;
    const Node in = n.add_node("in");
    const Node mid = n.add_node("mid point");  // a blank would split the line
    const Node out = n.add_node("out");
    const Node again = n.add_node("out");  // a repeat would join two nodes
    const int source = n.add(VoltageSource{in, kGround, 1, "IN"});
    n.add(Resistor{in, mid, 1000});
    n.add(Resistor{mid, out, 2200, "R1"});
    n.add(Capacitor{out, kGround, 1e-9, "load"});
    n.add(Inductor{out, again, 0.0047});
    n.add(CurrentSource{kGround, again, Complex(0, 2)});
    n.add(IdealOpAmp{out, again, again, "U1"});
    n.add(Resistor{again, kGround, 0.1, "r1"});  // SPICE names ignore case: R1 is taken
    n.add(CoupledInductors{in, kGround, mid, kGround, 1e-6, 4e-6, 0.5, "T1"});
    const std::string expected =
        "Test circuit\n"
        "VIN in 0 DC 0 AC 1 PULSE(0 1 0 0 0 0.002)\n"
        "R2 in n2 1000\n"
        "R1 n2 out 2200\n"
        "Cload out 0 1e-09\n"
        "L1 out n4 0.0047\n"
        "I1 0 n4 DC 0 AC 2 90\n"
        "EU1 n4 0 out n4 1e9\n"
        "R3 n4 0 0.1\n"
        "LKT1a in 0 1e-06\n"
        "LKT1b n2 0 4e-06\n"
        "KT1 LKT1a LKT1b 0.5\n"
        ".ac dec 10 1 1e+06\n"
        ".tran 1e-06 0.001\n"
        ".end\n";
    // The numbers do not follow a locale that writes a decimal comma, where one is installed.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale may return null; "C" is then the locale to restore.
    const std::string saved = previous ? previous : "C";
    // If this locale is not installed the call fails and the check runs in the current locale,
    // which still must give the same text.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(spice_text(n, "Test\ncircuit", {10, 1, 1e6}, SpiceTransient{1e-6, 1e-3, source}),
              expected);
    // Restored so that later tests do not inherit the decimal comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // Full precision: every value reads back as the same double.
    Netlist precise;
    const Node a = precise.add_node("a");
    precise.add(Resistor{a, kGround, 1.0 / 3});
    // An empty sweep takes the writer's default .ac settings; only the resistor line is checked
    // here.
    const std::string text = spice_text(precise, "t", {});
    // Sixteen digits is the shortest text that reads back as exactly 1/3 in double.
    EXPECT_NE(text.find("R1 a 0 0.3333333333333333\n"), std::string::npos) << text;
}

// The simulator in batch mode on the written netlist with a control block that writes the
// magnitude (dB) and phase (radians) of V(node) at every sweep point.
struct SimulatorRun {
    // Parallel arrays with one entry per sweep point, in the order the simulator wrote them.
    std::vector<double> frequency, db, phase;
};

// Returns an empty run if the simulator cannot be started or writes no data; the caller's point
// count then fails the test.
SimulatorRun simulate(const Netlist& netlist, Node node) {
    // mkdtemp replaces the XXXXXX in place, which is why the string is non-const and passed by
    // data().
    std::string folder = (fs::temp_directory_path() / "circuit-spice-XXXXXX").string();
    EXPECT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path cir = fs::path(folder) / "circuit.cir";
    const fs::path data = fs::path(folder) / "ac.txt";
    const std::string& name = netlist.node_names[node];
    // Twenty points per decade from 1 kHz to 100 MHz, the five decades the caller's count of 101
    // expects.
    std::string text = spice_text(netlist, "engine check", {20, 1e3, 1e8});
    // The control block must come before the final .end. wrdata writes a frequency column before
    // each vector, so each row holds four numbers.
    text.insert(text.rfind(".end"), ".control\nrun\nwrdata " + data.string() + " vdb(" + name +
                                        ") vp(" + name + ")\n.endc\n");
    // The temporary stream is flushed and closed at the end of this statement, before ngspice
    // reads the file.
    std::ofstream(cir) << text;
    // Our own temporary path, quoted; ngspice exits non-zero for lack of .print lines.
    const std::string command = "ngspice -b '" + cir.string() + "' > '" +
                                (fs::path(folder) / "log.txt").string() + "' 2>&1";
    // The exit status is ignored; only the data file decides the result.
    [[maybe_unused]] const int rc = std::system(command.c_str());
    SimulatorRun run;
    std::ifstream in(data);
    double f, db, f2, phase;
    // Reading stops at the first row that does not parse, so a missing or short file gives fewer
    // points.
    while (in >> f >> db >> f2 >> phase) {
        run.frequency.push_back(f);
        run.db.push_back(db);
        run.phase.push_back(phase);
    }
    // Removes the netlist, data and log together.
    fs::remove_all(folder);
    return run;
}

// The engine's V(node) at f, against the simulator's, within 0.01 dB and 0.01 degree.
void expect_simulator_agrees(const Netlist& netlist, Node node,
                             const std::function<Complex(double)>& engine) {
    // Each engine value is compared at the exact frequency the simulator reports, not at a
    // recomputed grid.
    const SimulatorRun run = simulate(netlist, node);
    ASSERT_EQ(run.frequency.size(), 101u);  // 20 per decade over five decades, both ends
    double worst_db = 0, worst_degrees = 0;
    for (std::size_t i = 0; i < run.frequency.size(); ++i) {
        const Complex v = engine(run.frequency[i]);
        if (run.db[i] < -200) continue;  // deep in a stop band both are rounding noise
        worst_db = std::max(worst_db, std::abs(20 * std::log10(std::abs(v)) - run.db[i]));
        // remainder wraps the difference into [-pi, pi], so phases reported on different branches,
        // such as -179 and +181 degrees, compare as equal.
        const double difference = std::remainder(std::arg(v) - run.phase[i], 2 * std::numbers::pi);
        worst_degrees = std::max(worst_degrees, std::abs(difference) * 180 / std::numbers::pi);
    }
    EXPECT_LT(worst_db, 0.01);
    EXPECT_LT(worst_degrees, 0.01);
}

TEST(CircuitSpice, SimulatorAgreesWithTheEngine) {
    {
        SCOPED_TRACE("RLC ladder, ideal source, open output");
        FilterCircuit ladder = testing::lowpass_ladder(testing::butterworth(5), 1e6, 50);
        // An ideal source and an open output; the 50 ohm load is then added as a plain resistor.
        ladder.terminations = {0, INFINITY};
        ladder.add("R6", Resistor{ladder.out, kGround, 50});
        const DrivenCircuit d = driven(ladder);
        expect_simulator_agrees(d.netlist, d.out,
                                [&](double f) { return *transfer(d.netlist, d.source, d.out, f); });
    }
    {
        SCOPED_TRACE("op-amp Sallen-Key stage");
        const testing::Stage sk = testing::sallen_key_lowpass(10e3, 22e3, 4.7e-9, 1e-9);
        expect_simulator_agrees(sk.netlist, sk.out, [&](double f) {
            return *transfer(sk.netlist, sk.source, sk.out, f);
        });
    }
    {
        SCOPED_TRACE("bandpass two-port between 500 ohm");
        const FilterCircuit t =
            testing::bandpass_ladder(testing::butterworth(9), 3.6e6, 0.8e6, 500);
        const DrivenCircuit d = driven(t);
        expect_simulator_agrees(d.netlist, d.out, [&](double f) {
            // The two-port gain is compared with V(out) of the driven netlist, so it is the output
            // voltage per volt of source.
            const TwoPortPoint p = (*two_port_sweep(t, {f}))[0];
            return std::polar(p.gain.magnitude, p.gain.phase);
        });
    }
    {
        SCOPED_TRACE("transformer, k = 0.95, loaded");
        Netlist n;
        const Node in = n.add_node("in");
        const Node primary = n.add_node("primary");
        const Node out = n.add_node("out");
        const int source = n.add(VoltageSource{in, kGround, 1});
        n.add(Resistor{in, primary, 50});
        n.add(CoupledInductors{primary, kGround, out, kGround, 10e-6, 40e-6, 0.95, "T1"});
        n.add(Resistor{out, kGround, 200});
        expect_simulator_agrees(n, out, [&](double f) { return *transfer(n, source, out, f); });
    }
}

// Each tool's own circuit, as its builder makes it from a design of the tool, written and
// simulated: what a user exports is what the engine plots.
TEST(CircuitSpice, EveryToolsCircuitAgreesWithTheSimulator) {
    // Each tool's FilterCircuit is driven and checked against its own transfer from source to
    // output.
    const auto check = [](const FilterCircuit& filter) {
        const DrivenCircuit d = driven(filter);
        expect_simulator_agrees(d.netlist, d.out,
                                [&](double f) { return *transfer(d.netlist, d.source, d.out, f); });
    };
    {
        SCOPED_TRACE("LC window's start design: Chebyshev 0.10 dB bandpass, 5 poles");
        // Default settings, which the trace names as the start design.
        check(lcfilter::filter_circuit(lcfilter::Settings{}));
    }
    {
        SCOPED_TRACE("RC filter: the three-section lowpass ladder");
        const rcfilter::Design design = rcfilter::design(1000, 10, PAI_RC);
        // Index 2 of the lowpass ladders is the three-section ladder.
        check(rcfilter::ladder_circuit(rcfilter::lowpass_ladders(design)[2]));
    }
    {
        SCOPED_TRACE("active filter: 8-pole lowpass with gain");
        activefilter::Settings settings;
        settings.pole_count = 8;
        check(activefilter::sallen_key_circuit(
            activefilter::design_filter(activefilter::DesignType::LowpassGain, settings)));
    }
    {
        SCOPED_TRACE("RF PSN: coupled windings with the tap capacitor");
        rfpsn::HfNetwork net;
        net.l_hf = rfpsn::hf_inductance(net);
        check(rfpsn::hf_network_circuit(net));
    }
}

}  // namespace
}  // namespace morvanex::circuit
