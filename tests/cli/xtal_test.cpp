// SPDX-License-Identifier: GPL-3.0-or-later
// xtal: the crystal filter window's figures, refusals and files from the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_run.h"
#include "xtal/outputs.h"
#include "xtal/xtal_state.h"

namespace morvanex::cli::test {
namespace {

namespace fs = std::filesystem;

// A fresh, uniquely named temporary folder for each test, removed with its contents when the test
// ends. If mkdtemp fails, the path stays empty.
struct Folder {
    fs::path path;
    Folder() {
        std::string p = (fs::temp_directory_path() / "xtal-cli-XXXXXX").string();
        // mkdtemp overwrites the X's in the string's own buffer, so the path is taken from p only
        // afterwards.
        if (::mkdtemp(p.data())) path = p;
    }
    ~Folder() { fs::remove_all(path); }
    std::string file(const std::string& name, const std::string& text) const {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path / name) << text;
        return (path / name).string();
    }
};

// The command's figures, the size of its parts table and its SPICE file must equal those of a
// window given the same boxes and choices.
TEST(XtalCommand, GivesTheWindowsDesignAndFiles) {
    Folder folder;
    const std::string spice = (folder.path / "x.cir").string();
    const auto j = json_of({"xtal", "--order", "6", "--family", "butterworth", "--bandwidth",
                            "1.8k", "--match", "transformer", "--spice", spice});
    xtal::XtalState state;
    // Starting from the boxes of the default settings means every box the command leaves alone
    // holds the same default.
    xtal::Entered e = xtal::entered_of(state.settings());
    e.text(xtal::Box::Order) = "6";
    e.text(xtal::Box::Bandwidth) = "1.8k";
    e.choices.family = xtal::Family::Butterworth;
    e.choices.match = xtal::Match::Transformer;
    ASSERT_TRUE(state.design(e).done);
    EXPECT_EQ(j["figures"]["centre"]["text"], xtal::centre_text(state));
    EXPECT_EQ(j["figures"]["end_r"]["text"], xtal::end_r_text(state));
    EXPECT_EQ(j["tables"]["parts"].size(), xtal::part_lines(state).size());
    std::ifstream in(spice);
    std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, xtal::spice_netlist(state));
}

TEST(XtalCommand, RefusesAsTheWindowDoes) {
    Folder folder;
    const std::string bad = folder.file("bad.csv", "4.9152M\n4.9153M\nfour\n");
    const std::string good = folder.file("good.csv", "4.9152M\n4.9153M\n4.9154M\n");
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // Status 1 marks a refused value and 2 a usage error; only a substring of stderr is checked,
    // so the rest of a message may change.
    const Row rows[] = {
        {{"xtal", "--fs", "50k"}, 1, "Fs: the series resonance must lie from 100 kHz to 200 MHz."},
        {{"xtal", "--bandwidth", "20k"}, 1, "Bandwidth: these crystals allow at most"},
        {{"xtal", "--batch", bad}, 1, "Line 3: fs \"four\" is not a number."},
        {{"xtal", "--batch", good, "--place"}, 1, "Order: the batch holds 3 crystals"},
        {{"xtal", "--place"}, 2, "--place places a measured batch"},
        {{"xtal", "--family", "elliptic"}, 2, "--family"},
    };
    for (const Row& row : rows) {
        const Result r = run(row.args);
        // The failure names the first option on the line.
        EXPECT_EQ(r.status, row.status) << row.args[1];
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace morvanex::cli::test
