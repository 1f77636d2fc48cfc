// SPDX-License-Identifier: GPL-3.0-or-later
// A measured batch: read whole or refused whole, designed crystal by crystal so that unequal
// crystals give the same filter as identical ones, placed for the fewest trims, and exported
// as a SPICE netlist that ngspice agrees with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/numbers.h"
#include "xtal/outputs.h"
#include "xtal/s21_meter.h"
#include "xtal/xtal_state.h"

namespace morvanex::xtal {
namespace {

TEST(Batch, ReadsItsColumnsUnitsAndAverages) {
    const auto parsed = parse_batch(
        "# bag of 4.9152 MHz crystals\n"
        "fs,lm,cp,rm\n"
        "4.915210MHz, 95mH, 4.2p, 12\n"
        "\n"
        "4915185,,3.8pF,\r\n"
        "4.91530M; 0.097; ;15\n");
    ASSERT_TRUE(std::holds_alternative<Batch>(parsed)) << std::get<BatchRefusal>(parsed).message();
    const Batch& b = std::get<Batch>(parsed);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_DOUBLE_EQ(b[1].fs, 4915185);
    EXPECT_FALSE(b[1].lm);
    const auto filled = filled_batch(b, Crystal{5e6, 0.08, 5e-12, 0});
    EXPECT_DOUBLE_EQ(filled[1].lm, (0.095 + 0.097) / 2);  // the batch's average where not measured
    EXPECT_DOUBLE_EQ(filled[2].cp, (4.2e-12 + 3.8e-12) / 2);
    EXPECT_DOUBLE_EQ(filled[1].rm, (12.0 + 15) / 2);
    // Without names the second column is Lm or Cm by its unit or size.
    const auto cm = parse_batch("10M, 0.0169p\n10M, 15mH\n");
    ASSERT_TRUE(std::holds_alternative<Batch>(cm)) << std::get<BatchRefusal>(cm).message();
    EXPECT_NEAR(*std::get<Batch>(cm)[0].lm, lm_from_cm(10e6, 16.9e-15), 1e-12);
    EXPECT_DOUBLE_EQ(*std::get<Batch>(cm)[1].lm, 0.015);
}

TEST(Batch, ABadLineRefusesTheWholeBatchNamingTheLine) {
    struct Row {
        const char* text;
        int line;
        const char* says;
    };
    const Row rows[] = {
        {"4.9M\n4.9M,95m\nfour\n", 3, "fs \"four\" is not a number"},
        {"4.9M\n\n50k\n", 3, "100 kHz to 200 MHz"},
        {"4.9M,95m,60p\n", 1, "50 pF"},
        {"4.9M,95m,4p,9000\n", 1, "below 1000"},
        {"4.9M,95m,4p,10,7\n", 1, "more cells"},
        {"fs,colour\n4.9M,red\n", 1, "names no column"},
        {"4.9M,20H\n", 1, "0.1 mH to 10 H"},
        {"# nothing\n\n", 2, "empty"},
    };
    for (const Row& row : rows) {
        const auto parsed = parse_batch(row.text);
        ASSERT_TRUE(std::holds_alternative<BatchRefusal>(parsed)) << row.text;
        const BatchRefusal& r = std::get<BatchRefusal>(parsed);
        EXPECT_EQ(r.line, row.line) << row.text;
        EXPECT_NE(r.message().find(row.says), std::string::npos) << r.message();
        EXPECT_EQ(r.message().rfind("Line " + std::to_string(row.line) + ": ", 0), 0u);
    }
    XtalState state;
    ASSERT_FALSE(state.import_batch("4.9152M\n4.9153M\n"));
    // The batch file written is read back whole.
    ASSERT_FALSE(state.import_batch(batch_csv(state)));
    EXPECT_EQ(state.batch().size(), 2u);
    ASSERT_TRUE(state.import_batch("4.9152M\nbad\n"));
    EXPECT_EQ(state.batch().size(), 2u);  // the batch shown stays
}

// The loss at the prototype's frequency omega on the design's own scale.
double db_at_omega(const LadderDesign& d, S21Meter& meter, double omega) {
    const auto [low, high] = d.edges_at(std::abs(omega));
    return *meter.db(omega < 0 ? low : high);
}

// Crystals of one bag: fs over `spread_hz`, Lm within +-lm_share, Cp within +-cp_pf.
std::vector<Crystal> spread_batch(int count, double spread_hz, unsigned seed,
                                  double lm_share = 0.03, double cp_pf = 0.2) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<Crystal> out;
    for (int i = 0; i < count; ++i)
        out.push_back({4.9152e6 + spread_hz * (u(rng) + 1) / 2, 0.095 * (1 + lm_share * u(rng)),
                       (4 + cp_pf * u(rng)) * 1e-12, 0});
    return out;
}

// The trims absorb each crystal's own offset: crystals apart only in fs give the filter of
// identical ones within 0.05 dB. Lm and Cp apart bend each crystal's reactance differently
// across the passband (its parallel resonance lies elsewhere), which two values a mesh (its
// slope and its tuning) cannot follow wholly: a bag's usual +-3 % and +-0.2 pF cost under
// 0.1 dB.
TEST(Batch, UnequalCrystalsTrimmedGiveTheFilterOfIdenticalOnes) {
    const auto p = prototype(Family::Chebyshev, 8, 0.5);
    LadderRequest r;
    r.prototype = *p;
    r.bandwidth_hz = 2400;
    r.bandwidth_is = BandwidthIs::ThreeDb;
    r.crystals.assign(8, Crystal{4.9152e6, 0.095, 4e-12, 0});
    const auto identical = design_ladder(r);
    ASSERT_TRUE(identical);
    S21Meter b(identical->circuit);
    struct Row {
        double lm_share, cp_pf, within_db;
    };
    for (const Row row : {Row{0, 0, 0.05}, Row{0.03, 0.2, 0.1}}) {
        r.crystals = spread_batch(8, 400, 7, row.lm_share, row.cp_pf);
        const auto unequal = design_ladder(r);
        ASSERT_TRUE(unequal);
        EXPECT_GE(unequal->trims(), 6);
        S21Meter a(unequal->circuit);
        double worst = 0;
        for (double omega = -0.975; omega <= 0.98; omega += 0.01)
            worst = std::max(worst, std::abs(db_at_omega(*unequal, a, omega) -
                                             db_at_omega(*identical, b, omega)));
        EXPECT_LT(worst, row.within_db) << row.lm_share;
        EXPECT_NEAR(unequal->bandwidth_3db_hz, 2400, 0.01);
        RecordProperty("worst_db_" + std::to_string(row.lm_share), std::to_string(worst));
    }
}

TEST(Batch, PlacedNeedsFewerTrimsThanTheOrderMeasured) {
    const std::vector<Crystal> batch = spread_batch(30, 1000, 11, 0, 0);
    const auto p = prototype(Family::Chebyshev, 8, 0.5);
    LadderRequest r;
    r.prototype = *p;
    r.bandwidth_hz = 2400;
    r.bandwidth_is = BandwidthIs::ThreeDb;
    r.crystals.resize(8);
    const auto placed = place_batch(batch, r);
    const auto plain = measured_order(batch, r);
    ASSERT_TRUE(placed && plain);
    EXPECT_LT(placed->design.trims(), plain->design.trims());
    EXPECT_EQ(placed->left_over.size(), 22u);
    // Its passband on its own scale is the prototype's within 0.1 dB.
    S21Meter meter(placed->design.circuit);
    double worst = 0;
    for (double omega = -0.975; omega <= 0.98; omega += 0.01)
        worst = std::max(worst, std::abs(db_at_omega(placed->design, meter, omega) +
                                         prototype_loss_db(*p, std::abs(omega))));
    EXPECT_LT(worst, 0.1);
    RecordProperty("trims", std::to_string(placed->design.trims()) + " against " +
                                std::to_string(plain->design.trims()));
}

TEST(Batch, NgspiceAgreesWithTheEngineOnTheExportedLadder) {
    XtalState state;
    std::string text = "fs,lm,cp,rm\n";
    for (const Crystal& c : spread_batch(12, 600, 3))
        text += decimal_text(c.fs) + "," + decimal_text(c.lm) + "," + decimal_text(c.cp) + ",15\n";
    ASSERT_FALSE(state.import_batch(text));
    ASSERT_TRUE(state.place_batch().done);

    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "xtal-spice-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path cir = fs::path(folder) / "ladder.cir";
    const fs::path data = fs::path(folder) / "ac.txt";
    std::string netlist = spice_netlist(state);
    EXPECT_NE(netlist.find("VIN src 0"), std::string::npos);
    netlist.insert(netlist.rfind(".end"),
                   ".control\nrun\nwrdata " + data.string() + " vdb(out)\n.endc\n");
    std::ofstream(cir) << netlist;
    const std::string command = "ngspice -b '" + cir.string() + "' > '" +
                                (fs::path(folder) / "log.txt").string() + "' 2>&1";
    [[maybe_unused]] const int rc = std::system(command.c_str());
    std::vector<double> frequency, db;
    std::ifstream in(data);
    for (double f, v; in >> f >> v;) {
        frequency.push_back(f);
        db.push_back(v);
    }
    fs::remove_all(folder);
    ASSERT_GT(frequency.size(), 1000u);
    const auto driven = circuit::driven(state.design().circuit);
    double worst = 0;
    for (std::size_t i = 0; i < frequency.size(); ++i) {
        const auto engine = circuit::gain_db(driven, frequency[i]);
        ASSERT_TRUE(engine);
        if (*engine < -100) continue;  // far down the skirts the simulator's own digits go
        worst = std::max(worst, std::abs(db[i] - *engine));
    }
    EXPECT_LT(worst, 0.05);
    RecordProperty("worst_db", std::to_string(worst));
}

}  // namespace
}  // namespace morvanex::xtal
