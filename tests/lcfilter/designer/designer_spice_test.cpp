// SPDX-License-Identifier: GPL-3.0-or-later
// The exported SPICE netlist of the 7th-order elliptic lowpass (0.1 dB, 60 dB, 30 MHz,
// 50 ohms), run through ngspice: the simulator's S21 at every point of its sweep is the
// window's plot within 0.05 dB.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/circuit/two_port.h"
#include "lcfilter/designer/designer_outputs.h"
#include "lcfilter/designer/designer_plot.h"

namespace morvanex::lcfilter::designer {
namespace {

namespace fs = std::filesystem;

// The flow: design the 7th-order elliptic lowpass through the state, export its SPICE netlist,
// slip a control block before its final ".end" so that ngspice runs the netlist's analysis and
// writes frequency and vdb(out) in two columns, run ngspice in batch mode, read the columns back,
// then compare them with series 0 of the window's plot, point for point.
TEST(LcDesignerSpice, NgspiceAgreesWithThePlotOfTheEllipticLowpass) {
    LcDesignerState state;
    Entered e = entered_of(state.settings());
    e.choices.family = synthesis::Family::Elliptic;
    e.text(Box::Order) = "7";
    e.text(Box::Ripple) = "0.1";
    e.text(Box::StopAttenuation) = "60";
    e.text(Box::Cutoff) = "30M";
    // The export below reads the designed ladder from the state, so the design must succeed before
    // anything is written.
    ASSERT_TRUE(state.design(e).done());

    std::string folder = (fs::temp_directory_path() / "lc-designer-spice-XXXXXX").string();
    // mkdtemp overwrites the trailing XXXXXX of the string in place, which is why the buffer is
    // passed through data(). It returns nullptr when no folder could be made.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path cir = fs::path(folder) / "ladder.cir";
    const fs::path data = fs::path(folder) / "ac.txt";
    std::string text = spice_netlist(state);
    // V(src) is 1 V: S21 = 2 V(out) between equal terminations.
    text.insert(text.rfind(".end"),
                ".control\nrun\nwrdata " + data.string() + " vdb(out)\n.endc\n");
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before ngspice reads it.
    std::ofstream(cir) << text;
    // Both paths are single-quoted for the shell. The simulator's output goes to a log file inside
    // the temporary folder, so it is removed along with the folder.
    const std::string command = "ngspice -b '" + cir.string() + "' > '" +
                                (fs::path(folder) / "log.txt").string() + "' 2>&1";
    // The exit code is not checked. A run that writes nothing leaves the data file empty, and the
    // size check below then fails.
    [[maybe_unused]] const int rc = std::system(command.c_str());
    std::vector<double> frequency, db;
    std::ifstream in(data);
    // Pairs are read until extraction fails. The 20 log10 2 ≈ 6.02 dB added turns vdb(out) into
    // S21: a matched passband gives V(out) = 0.5 V, which is -6.02 dB and becomes 0 dB.
    for (double f, v; in >> f >> v;) {
        frequency.push_back(f);
        db.push_back(v + 20 * std::log10(2.0));
    }
    // The folder is removed before any assertion, so a failing ASSERT cannot leave it behind.
    fs::remove_all(folder);

    const std::vector<PlotPoint>& plot = state.plot().series[0].points;
    ASSERT_EQ(frequency.size(), plot.size());  // the same sweep, point for point
    double worst = 0, worst_frequency = 0;
    int compared = 0;
    for (std::size_t i = 0; i < plot.size(); ++i) {
        // The simulator writes nine significant digits.
        worst_frequency = std::max(worst_frequency, std::fabs(frequency[i] / plot[i].x - 1));
        if (plot[i].y <= kPlotFloorDb) continue;  // the plot's floor, not a figure
        worst = std::max(worst, std::fabs(db[i] - plot[i].y));
        ++compared;
    }
    // This allows one part in 1e8, which is above the rounding of nine significant digits.
    EXPECT_LT(worst_frequency, 1e-8);
    // This keeps the 0.05 dB bound from holding trivially when most points sit on the plot's floor
    // and are skipped.
    EXPECT_GT(compared, 350);
    EXPECT_LT(worst, 0.05);
    // The worst difference is stored in the test report as a property, whether or not the test
    // passes.
    RecordProperty("worst_db", std::to_string(worst));
}

// Three coupled resonators on a lossy coil (the loss resistances in the netlist): ngspice's
// S21 at each frequency of its sweep is the engine's, as plotted, within 0.05 dB.
TEST(LcDesignerSpice, NgspiceAgreesWithTheCoupledResonatorsOnALossyCoil) {
    // Here ngspice is compared with the engine's sweep at ngspice's own frequencies, not with the
    // plot's points. Only the sweep's span is checked against the plot.
    LcDesignerState state;
    Entered e = state.shown();
    e.choices.response = synthesis::ResponseType::Bandpass;
    e.choices.topology = Topology::CoupledResonators;
    e.choices.family = synthesis::Family::Chebyshev;
    e.choices.end_match = EndMatch::TappedPair;
    e.text(Box::Order) = "3";
    e.text(Box::Ripple) = "0.1";
    e.text(Box::Cutoff) = "14.1M";
    e.text(Box::Bandwidth) = "350k";
    e.text(Box::Inductance) = "1.5u";
    e.text(Box::CoilQ) = "200";
    e.text(Box::CapacitorQ) = "1000";
    ASSERT_TRUE(state.design(e).done());
    ASSERT_TRUE(state.shows_coupled());

    std::string folder = (fs::temp_directory_path() / "lc-coupled-spice-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path cir = fs::path(folder) / "coupled.cir";
    const fs::path data = fs::path(folder) / "ac.txt";
    std::string text = spice_netlist(state);
    // The coil's loss resistance must appear in the netlist, or the simulator would see a lossless
    // coil.
    EXPECT_NE(text.find("RL1_loss"), std::string::npos);
    text.insert(text.rfind(".end"),
                ".control\nrun\nwrdata " + data.string() + " vdb(out)\n.endc\n");
    std::ofstream(cir) << text;
    const std::string command = "ngspice -b '" + cir.string() + "' > '" +
                                (fs::path(folder) / "log.txt").string() + "' 2>&1";
    [[maybe_unused]] const int rc = std::system(command.c_str());
    std::vector<double> frequency, db;
    std::ifstream in(data);
    for (double f, v; in >> f >> v;) {
        frequency.push_back(f);
        db.push_back(v + 20 * std::log10(2.0));
    }
    fs::remove_all(folder);

    // This guards against an empty or truncated data file, which would leave the comparison loop
    // nothing to compare.
    ASSERT_GT(frequency.size(), 100u);
    const auto engine = circuit::two_port_sweep(state.circuit(), frequency);
    ASSERT_TRUE(engine);
    double worst = 0;
    for (std::size_t i = 0; i < frequency.size(); ++i) {
        worst = std::max(worst, std::fabs(db[i] - (*engine)[i].s21->db()));
    }
    const std::vector<PlotPoint>& plot = state.plot().series[0].points;
    // The 1e-8 slack on both ends absorbs the nine-digit rounding, so the simulated sweep must
    // cover at least the plot's whole span.
    EXPECT_LE(frequency.front(), plot.front().x * (1 + 1e-8));
    EXPECT_GE(frequency.back(), plot.back().x * (1 - 1e-8));
    EXPECT_LT(worst, 0.05);
    RecordProperty("worst_db", std::to_string(worst));
}

}  // namespace
}  // namespace morvanex::lcfilter::designer
