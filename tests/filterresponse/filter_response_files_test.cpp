// SPDX-License-Identifier: GPL-3.0-or-later
// The files the filter response window writes: the Touchstone file read back, and the SPICE
// netlist run through ngspice, each against the curves the window plots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "activefilter/response_handover.h"
#include "common/circuit/touchstone.h"
#include "filterresponse/filter_exports.h"
#include "lcfilter/response_handover.h"
#include "rfpsn/design.h"
#include "rfpsn/response_handover.h"

namespace morvanex::filterresponse {
namespace {

namespace fs = std::filesystem;

TEST(FilterResponseFiles, TouchstoneOfTheBandpassReadsBackAsThePlot) {
    FilterResponseState s;
    s.show_filter(lcfilter::designed_filter(lcfilter::Settings{}));
    ASSERT_TRUE(touchstone_applies(s));
    const auto data = circuit::read_touchstone(touchstone_file(s));
    ASSERT_TRUE(data);
    const CircuitCurves& c = s.variants().front().curves.circuits[0];
    const std::vector<double>& f = s.variants().front().curves.frequencies;
    ASSERT_EQ(data->points.size(), f.size());
    EXPECT_EQ(data->port1_ohms, 500);
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_NEAR(data->points[i].frequency / f[i], 1, 1e-12);
        EXPECT_NEAR(data->points[i].s21.db(), c.s21_db[i], 1e-6);
        EXPECT_NEAR(data->points[i].s11.db(), c.s11_db[i], 1e-6);
        // A passive reciprocal ladder: S12 = S21.
        EXPECT_NEAR(data->points[i].s12.db(), c.s21_db[i], 1e-6);
    }
}

TEST(FilterResponseFiles, ActiveFilterHasNoTouchstoneFile) {
    FilterResponseState s;
    s.show_filter(activefilter::designed_filter(activefilter::Settings{},
                                                activefilter::DesignType::LowpassUnity));
    EXPECT_FALSE(touchstone_applies(s));
    EXPECT_EQ(touchstone_file(s), "");
}

// ngspice's own AC sweep of `netlist`: a row per frequency, the frequency and then each of
// `vectors` (real ones, as "vdb(out) vp(out)" names them).
std::vector<std::vector<double>> ngspice_rows(std::string netlist, const std::string& vectors,
                                              std::size_t count) {
    const std::string folder =
        (fs::temp_directory_path() / "filter-response-spice-XXXXXX").string();
    std::vector<char> name(folder.begin(), folder.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) return {};
    const fs::path dir(name.data());
    const fs::path cir = dir / "filter.cir";
    const fs::path data = dir / "out.txt";
    // The AC sweep alone: wrdata writes the last analysis run.
    if (const auto tran = netlist.find(".tran "); tran != std::string::npos) {
        netlist.erase(tran, netlist.find('\n', tran) + 1 - tran);
    }
    netlist.insert(netlist.rfind(".end"),
                   ".control\nrun\nwrdata " + data.string() + " " + vectors + "\n.endc\n");
    std::ofstream(cir) << netlist;
    const std::string command =
        "ngspice -b '" + cir.string() + "' > '" + (dir / "log.txt").string() + "' 2>&1";
    [[maybe_unused]] const int rc = std::system(command.c_str());
    // wrdata writes the frequency before each vector's value.
    std::vector<std::vector<double>> rows;
    std::ifstream in(data);
    for (;;) {
        std::vector<double> row;
        for (std::size_t i = 0; i < count; ++i) {
            double f = 0, v = 0;
            if (!(in >> f >> v)) break;
            if (i == 0) row.push_back(f);
            row.push_back(v);
        }
        if (row.size() != count + 1) break;
        rows.push_back(std::move(row));
    }
    fs::remove_all(dir);
    return rows;
}

// ngspice's V(out) over its own AC sweep of `netlist`, in dB per volt of VIN.
std::vector<std::pair<double, double>> ngspice_vdb(const std::string& netlist) {
    std::vector<std::pair<double, double>> points;
    for (const auto& row : ngspice_rows(netlist, "vdb(out)", 1))
        points.emplace_back(row[0], row[1]);
    return points;
}

// ngspice agrees with the engine at every frequency of its sweep, for the circuit exported.
void expect_ngspice_agrees(const FilterResponseState& s) {
    const std::string netlist = spice_netlist(s);
    ASSERT_NE(netlist.find("VIN"), std::string::npos);
    const auto simulated = ngspice_vdb(netlist);
    ASSERT_GT(simulated.size(), 200u) << netlist;
    std::vector<double> f;
    for (const auto& p : simulated) f.push_back(p.first);
    const Curves engine = sweep_curves(s.exported_circuits(), f);
    ASSERT_TRUE(engine.circuits[0].solved);
    double worst = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const double plotted = engine.circuits[0].gain_db[i];
        if (plotted < -100) continue;  // far in the stopband the simulator's own rounding rules
        worst = std::max(worst, std::abs(simulated[i].second - plotted));
    }
    EXPECT_LT(worst, 0.05);
    ::testing::Test::RecordProperty("worst_db", std::to_string(worst));
}

TEST(FilterResponseFiles, NgspiceAgreesWithTheDefaultBandpassWithPartsAndLosses) {
    FilterResponseState s;
    s.show_filter(lcfilter::designed_filter(lcfilter::Settings{}));
    expect_ngspice_agrees(s);
    s.show_parts(true);
    s.show_losses(true);
    expect_ngspice_agrees(s);
}

TEST(FilterResponseFiles, NgspiceAgreesWithTheEightPoleActiveLowpass) {
    activefilter::Settings set;
    set.pole_count = 8;
    FilterResponseState s;
    s.show_filter(activefilter::designed_filter(set, activefilter::DesignType::LowpassGain));
    s.show_losses(true);
    // Op-amps of 1 MHz: each a one-pole model in the file too.
    ASSERT_NE(spice_netlist(s).find("\nGEU1 0 EU1_pole "), std::string::npos);
    const double real = *level_db_at(s.exported_circuits()[0].circuit, 3400);
    const double ideal = *level_db_at(s.ideal_circuits()[0].circuit, 3400);
    EXPECT_GT(std::abs(real - ideal), 0.01);
    expect_ngspice_agrees(s);
}

// The RF PSN worksheet's RC network, its two outputs side by side in one file (the splitter's
// inverter a controlled source there): ngspice's phase difference and balance are the
// window's, with E6 capacitors of Q 1000.
TEST(FilterResponseFiles, NgspiceAgreesWithTheRfPsnRcNetworkWithPartsAndLosses) {
    rfpsn::RcNetwork net;
    rfpsn::calc_c_from_r(net);
    FilterResponseState s;
    s.show_filter(rfpsn::designed_filter(net));
    s.show_parts(true);
    PartChoices e6;
    e6.capacitors = CapacitorSeries::E6;
    s.choose_parts(e6);
    s.show_losses(true);
    const auto rows =
        ngspice_rows(spice_netlist(s), "vp(c1_out2) vp(c2_out1) vdb(c1_out2) vdb(c2_out1)", 4);
    ASSERT_GT(rows.size(), 200u) << spice_netlist(s);
    std::vector<double> f;
    for (const auto& row : rows) f.push_back(row[0]);
    const Curves engine = sweep_curves(s.exported_circuits(), f);
    const std::vector<double> difference = phase_differences(engine);
    const std::vector<double> balance = balances(engine);
    ASSERT_EQ(difference.size(), rows.size());
    double worst_deg = 0, worst_db = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double simulated = (rows[i][2] - rows[i][1]) * 180 / std::numbers::pi;
        worst_deg = std::max(worst_deg, std::abs(simulated - difference[i]));
        worst_db = std::max(worst_db, std::abs(rows[i][3] - rows[i][4] - balance[i]));
    }
    EXPECT_LT(worst_deg, 0.01);
    EXPECT_LT(worst_db, 0.001);
    ::testing::Test::RecordProperty("worst_deg", std::to_string(worst_deg));
    ::testing::Test::RecordProperty("worst_balance_db", std::to_string(worst_db));
}

TEST(FilterResponseFiles, CsvHasAColumnPerCurveAndARowPerFrequency) {
    FilterResponseState s;
    s.show_filter(lcfilter::designed_filter(lcfilter::Settings{}));
    s.show_parts(true);
    const std::string csv = curves_csv(s);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Frequency (Hz),Ideal gain (dB),Ideal phase (deg),Ideal group delay (s),Ideal S21 "
              "(dB),Ideal S11 (dB),Parts gain (dB),Parts phase (deg),Parts group delay (s),Parts "
              "S21 (dB),Parts S11 (dB)");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 401);
    const std::string parts = parts_csv(s);
    EXPECT_EQ(parts.substr(0, parts.find('\n')), "Part,Kind,Ideal,Chosen,Error (%)");
    EXPECT_NE(parts.find("\nC1,C,4.56"), std::string::npos);
}

}  // namespace
}  // namespace morvanex::filterresponse
