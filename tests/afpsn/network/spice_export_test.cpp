// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/spice_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "afpsn/designed.h"

namespace morvanex::afpsn {
namespace {

namespace fs = std::filesystem;

fs::path temp_folder() {
    std::string pattern = (fs::temp_directory_path() / "afpsn-spice-XXXXXX").string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    return pattern;
}

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the simulator in batch mode on the exported netlist, with a control block that writes
// both outputs' phases (radians) at every sweep point, and compares the wrapped difference.
void expect_simulator_agrees(const Network& net) {
    const fs::path folder = temp_folder();
    const fs::path cir = folder / "psn.cir";
    const fs::path data = folder / "phases.txt";
    std::string text = spice_netlist(net);
    const std::string n = std::to_string(net.upper.size());
    const std::string control =
        ".control\nrun\nwrdata " + data.string() + " vp(u" + n + ") vp(l" + n + ")\n.endc\n";
    text.insert(text.rfind(".end"), control);
    std::ofstream(cir) << text;

    // Our own temporary path, quoted; ngspice exits non-zero for lack of .print lines.
    const std::string command =
        "ngspice -b '" + cir.string() + "' > '" + (folder / "log.txt").string() + "' 2>&1";
    [[maybe_unused]] const int rc = std::system(command.c_str());
    std::ifstream in(data);
    ASSERT_TRUE(in) << read(folder / "log.txt");
    int rows = 0;
    double worst = 0;
    double f, pu, f2, pl;
    while (in >> f >> pu >> f2 >> pl) {
        const auto p = circuit_response(net, f);
        ASSERT_TRUE(p.has_value());
        const double spice = std::remainder(180 * (pu - pl) / M_PI, 360.0);
        worst = std::max(worst, std::abs(spice - p->phase_difference_deg));
        ++rows;
    }
    EXPECT_EQ(rows, 401);  // 100 per decade over four decades, both ends
    EXPECT_LT(worst, 0.01);
    fs::remove_all(folder);
}

TEST(AfpsnSpiceExport, SimulatorAgreesWithTheEngine) {
    const Design d = designed(70, 7, 350);
    {
        SCOPED_TRACE("default design");
        expect_simulator_agrees(network_from_design(d));
    }
    {
        SCOPED_TRACE("edited parts");
        Network net = network_from_design(d);
        net.upper[0].r_kohm = 20;
        net.upper[0].c_nf = d.C_up[0] / 2;
        net.lower[3].c_nf *= 1.05;
        net.lower[3].r_fb_kohm = 10.2;
        expect_simulator_agrees(net);
    }
}

}  // namespace
}  // namespace morvanex::afpsn
