// SPDX-License-Identifier: GPL-3.0-or-later
// The output formats: every command's JSON parses and carries each figure's text with its
// number in SI units, CSV has one line per figure, and the help lists every option.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "afpsn/network/spice_export.h"
#include "cli/cli_run.h"
#include "cli/command.h"
#include "common/circuit/touchstone.h"
#include "lcfilter/designer/designer_outputs.h"
#include "lcfilter/designer/designer_state.h"

namespace morvanex::cli::test {
namespace {

// Checks one output cell: it must be a JSON object whose "text" is a string, and whose "value", if
// present, is a number. A failed ASSERT here returns only from this helper, so the calling loop
// goes on to the next cell.
void expect_cell(const nlohmann::json& cell, const std::string& where) {
    ASSERT_TRUE(cell.is_object()) << where;
    EXPECT_TRUE(cell["text"].is_string()) << where;
    if (cell.contains("value")) {
        EXPECT_TRUE(cell["value"].is_number()) << where;
    }
}

// Every registered command is run with no options besides its name, and its JSON must carry the
// command name, a "figures" object and a "tables" object.
TEST(Output, EveryCommandsJsonParsesWithATextForEachCell) {
    for (const Command& command : commands()) {
        SCOPED_TRACE(command.name);
        const nlohmann::json j = json_of({command.name});
        EXPECT_EQ(j["command"], command.name);
        ASSERT_TRUE(j["figures"].is_object());
        ASSERT_TRUE(j["tables"].is_object());
        // A command may have only figures or only tables, but not neither.
        EXPECT_FALSE(j["figures"].empty() && j["tables"].empty());
        // Figures are keyed cells, each checked on its own with its key as the failure label.
        for (const auto& [key, cell] : j["figures"].items()) expect_cell(cell, key);
        // A table is an array of row objects keyed by column name, so a failing cell is labelled
        // like "parts/capacitor".
        for (const auto& [key, rows] : j["tables"].items()) {
            ASSERT_TRUE(rows.is_array()) << key;
            for (const auto& row : rows) {
                for (const auto& [column, cell] : row.items())
                    expect_cell(cell, key + "/" + column);
            }
        }
    }
}

TEST(Output, ValuesAreInSiUnitsAtFullPrecision) {
    const nlohmann::json lc = json_of({"lc"});
    // The lc command with its default settings; its first part's capacitor must be given in
    // farads, not picofarads, within 0.01 pF of 456.30 pF.
    const auto& c1 = lc["tables"]["parts"][0]["capacitor"];
    EXPECT_EQ(c1["unit"], "F");
    EXPECT_NEAR(c1["value"].get<double>(), 456.30e-12, 0.01e-12);
    const nlohmann::json rc = json_of({"rc-table"});
    // The grid's RU resistor reads as exactly 10000.0 ohms, the SI value of a 10k entry.
    EXPECT_EQ(rc["tables"]["grid"][0]["RU"]["value"].get<double>(), 10000.0);
    EXPECT_EQ(rc["tables"]["grid"][0]["RU"]["unit"], "ohm");
    // A value reads back as the very double the core computed.
    const double s = rc["tables"]["grid"][0]["upper_pole"]["value"].get<double>();
    EXPECT_NEAR(s, 13.358, 0.001);
    // std::to_string prints six decimals, so the same pole from rc-table and from afpsn must agree
    // to six decimal places.
    EXPECT_EQ(
        std::to_string(s),
        std::to_string(json_of({"afpsn"})["tables"]["poles"][0]["upper"]["value"].get<double>()));
}

TEST(Output, CsvHasAHeaderAndOneLinePerFigure) {
    // pad's output has only figures and no tables, so every line after the header belongs to the
    // "figures" table.
    const Result r = run({"pad", "--csv"});
    ASSERT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "table,row,column,text,value,unit");
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // rfind with position 0 matches only at the start, so this asserts that the line begins
        // with "figures,".
        EXPECT_EQ(line.rfind("figures,", 0), 0u) << line;
    }
    // The pad command shows exactly four figures, so there are four data lines after the header.
    EXPECT_EQ(count, 4);
    // Texts with a comma are quoted.
    const std::string csv = run({"psn-optimum", "--sections", "6", "--csv"}).out;
    // The classic figure has an empty column field, and its text holds a comma, so it is wrapped
    // in double quotes.
    EXPECT_NE(csv.find("figures,classic,,\"Dashed: the classic AF PSN of 6 sections per line, "),
              std::string::npos)
        << csv;
}

TEST(Output, ReadableTableShowsTheWindowsTexts) {
    // With neither --json nor --csv the output is the readable table, which shows the window's own
    // rounded texts with the Ω sign, not full-precision values.
    const Result r = run({"pad", "--attenuation", "10"});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("71.2 Ω"), std::string::npos);
    EXPECT_NE(r.out.find("35.1 Ω"), std::string::npos);
}

TEST(Output, HelpListsEveryOptionAndTheSuffixRule) {
    // The overall help must exit 0 and name every command.
    const Result overall = run({"--help"});
    EXPECT_EQ(overall.status, 0);
    for (const Command& command : commands()) {
        EXPECT_NE(overall.out.find(command.name), std::string::npos) << command.name;
        const Result help = run({command.name, "--help"});
        EXPECT_EQ(help.status, 0);
        for (const OptionSpec& option : command.options) {
            // Each command's own help must mention every option it accepts, written with its
            // leading "--".
            EXPECT_NE(help.out.find("--" + option.name), std::string::npos)
                << command.name << " " << option.name;
        }
        // Every command's help states the SI suffix rule, since every command parses quantities
        // the same way.
        EXPECT_NE(help.out.find("1m is one thousandth"), std::string::npos) << command.name;
        // The export options appear in a command's help exactly when the command has that export:
        // comparing the two bools fails both when an option is missing and when it is listed
        // without reason.
        EXPECT_EQ(help.out.find("--spice") != std::string::npos, command.writes_spice)
            << command.name;
        EXPECT_EQ(help.out.find("--touchstone") != std::string::npos, command.writes_touchstone)
            << command.name;
    }
    const Result v = run({"--version"});
    // The version line is exact, including the single trailing newline.
    EXPECT_EQ(v.out, "morvanex-cli " + std::string(version()) + "\n");
}

TEST(Output, SpiceNetlistGoesToTheFileOrStandardOutput) {
    // "-" as the --spice path sends the netlist to standard output; the afpsn netlist begins with
    // "AF PSN".
    const Result to_stdout = run({"afpsn", "--spice", "-"});
    ASSERT_EQ(to_stdout.status, 0);
    EXPECT_EQ(to_stdout.out.rfind("AF PSN", 0), 0u);
    const auto path = std::filesystem::temp_directory_path() / "morvanex-cli-test.cir";
    // The file is removed first, so that one left by an earlier run cannot pass the comparison
    // below.
    std::filesystem::remove(path);
    const Result to_file = run({"afpsn", "--spice", path.string()});
    ASSERT_EQ(to_file.status, 0);
    std::ifstream written(path);
    std::stringstream text;
    text << written.rdbuf();
    // The file gets the same netlist text that standard output got.
    EXPECT_EQ(text.str(), to_stdout.out);
    // The file is removed again so that the check after the refused run can only pass if that run
    // wrote nothing.
    std::filesystem::remove(path);
    // A refused design writes nothing.
    EXPECT_EQ(run({"afpsn", "--stages", "12", "--spice", path.string()}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Every tool with a circuit writes it: a netlist of the design the command printed, with a
// source and a sweep, in one file however many circuits the window shows.
TEST(Output, EachToolWithACircuitWritesItsNetlist) {
    struct Case {
        std::vector<std::string> args;
        // Each expected line is matched after a newline, so it has to start a line of the netlist.
        std::vector<std::string> lines;  // lines the netlist must hold
    };
    const std::vector<Case> cases = {
        // C1 of the printed 52.15 pF, across the input.
        {{"lc", "--type", "lowpass", "--cutoff", "7M"}, {"C1 in 0 5.21487", "RS src in 500"}},
        {{"lc"}, {"L2 in m2 0.000136396", ".ac dec 100 10000 1e+09"}},
        // The four filters side by side, each with its source.
        {{"rcfilter", "--cutoff", "3.4k", "--key-capacitor", "10n"},
         {"VIN_lp6 lp6_in 0", "VIN_lp12 lp12_in 0", "VIN_lp18 lp18_in 0", "VIN_hp hp_in 0",
          "C1_hp hp_in hp_out 1e-08"}},
        {{"active", "--type", "highpass", "--poles", "4", "--cutoff", "1k"},
         {"VIN in 0 DC 0 AC 1", ".ac dec 100 10 1e+05"}},
        // Both networks, the windings as two inductors and a K line.
        {{"rfpsn", "--hf-frequency", "7M"},
         {"VC_rc rc_collector 0 DC 0 AC 1 180", "KT1_hf LKT1_hfa LKT1_hfb 1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Each case is run with its netlist on standard output, so r.out is the whole file.
        args.insert(args.end(), {"--spice", "-"});
        const Result r = run(args);
        SCOPED_TRACE(c.args.front());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.rfind("Morvanex ", 0), 0u) << r.out;
        // Every netlist ends with ".end" and a newline.
        EXPECT_EQ(r.out.substr(r.out.size() - 5), ".end\n");
        for (const std::string& line : c.lines) {
            EXPECT_NE(r.out.find("\n" + line), std::string::npos) << line << "\n" << r.out;
        }
    }
}

// lc-design's help states the defaults the window opens with.
TEST(Output, LcDesignHelpStatesTheWindowsDefaults) {
    namespace designer = lcfilter::designer;
    using designer::Box;
    // The texts a freshly opened designer window shows in its boxes, which the help's defaults
    // must match.
    const designer::Entered shown = designer::entered_of(designer::LcDesignerState().settings());
    const std::string help = run({"lc-design", "--help"}).out;
    const std::pair<const char*, Box> boxes[] = {
        {"--order N", Box::Order},
        {"--ripple DB", Box::Ripple},
        {"--stop-attenuation DB", Box::StopAttenuation},
        {"--stop-edge HZ", Box::StopEdge},
        {"--cutoff HZ", Box::Cutoff},
        {"--bandwidth HZ", Box::Bandwidth},
        {"--source-r OHMS", Box::SourceR},
        {"--load-r OHMS", Box::LoadR},
    };
    for (const auto& [option, box] : boxes) {
        const std::size_t at = help.find(option);
        ASSERT_NE(at, std::string::npos) << option;
        // The help line runs from the option to the next newline; if none follows, substr stops at
        // the end of the text.
        const std::string line = help.substr(at, help.find('\n', at) - at);
        // For example, the line for "--order N" must contain "(default " followed by the Order
        // box's text and ")".
        EXPECT_NE(line.find("(default " + shown.text(box) + ")"), std::string::npos) << line;
    }
}

// lc-design writes the designer window's exports: its SPICE netlist and its Touchstone file,
// each the very text the window writes, through the one file writer.
TEST(Output, LcDesignWritesTheDesignersSpiceAndTouchstoneFiles) {
    namespace designer = lcfilter::designer;
    designer::LcDesignerState window;
    // The window's default texts are edited the way a user would type them, to an elliptic order 7
    // ladder with a 30M cutoff and a 75 ohm load.
    designer::Entered e = designer::entered_of(window.settings());
    e.choices.family = lcfilter::synthesis::Family::Elliptic;
    e.text(designer::Box::Order) = "7";
    e.text(designer::Box::Cutoff) = "30M";
    e.text(designer::Box::LoadR) = "75";
    // The window must design this ladder, or the comparisons below would be against a refusal.
    ASSERT_TRUE(window.design(e).done());
    // The same settings given as options, which must produce the same design as the window.
    const std::vector<std::string> args = {"lc-design", "--family", "elliptic", "--order", "7",
                                           "--cutoff",  "30M",      "--load-r", "75"};

    std::vector<std::string> spice = args;
    spice.insert(spice.end(), {"--spice", "-"});
    // The netlist on standard output is byte for byte the window's own SPICE export.
    EXPECT_EQ(run(spice).out, designer::spice_netlist(window));

    const auto dir = std::filesystem::temp_directory_path() / "morvanex-cli-lc-design";
    // The folder is emptied and created again for each run, so no stale ladder.s2p can satisfy the
    // comparison.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    const auto path = dir / "ladder.s2p";
    std::vector<std::string> touchstone = args;
    touchstone.insert(touchstone.end(), {"--touchstone", path.string()});
    const Result written = run(touchstone);
    ASSERT_EQ(written.status, 0) << written.err;
    // Writing to a file still prints the design's summary on standard output.
    EXPECT_NE(written.out.find("Elliptic lowpass, order 7"), std::string::npos) << written.out;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str(), designer::touchstone_file(window));
    // Read back: version 1 by default, both ports referred to the source's 50 ohms; with
    // --touchstone-format 2 each on its own termination. The passband through, the stopband
    // held off either way.
    for (const char* version : {"1", "2"}) {
        SCOPED_TRACE(version);
        // Each pass starts from the base arguments; only the version 2 pass adds
        // --touchstone-format 2, so the first pass checks the default format.
        std::vector<std::string> versioned = touchstone;
        if (std::string(version) == "2")
            versioned.insert(versioned.end(), {"--touchstone-format", "2"});
        ASSERT_EQ(run(versioned).status, 0);
        std::stringstream file;
        file << std::ifstream(path).rdbuf();
        // A Touchstone 2.0 file carries the [Version] keyword, and a version 1 file must not.
        EXPECT_EQ(file.str().find("[Version]") != std::string::npos, std::string(version) == "2");
        const auto data = circuit::read_touchstone(file.str());
        ASSERT_TRUE(data);
        EXPECT_EQ(data->port1_ohms, 50.0);
        // Version 1 refers port 2 to 50 ohms like port 1; version 2 gives it the 75 ohm load.
        EXPECT_EQ(data->port2_ohms, std::string(version) == "2" ? 75.0 : 50.0);
        ASSERT_GT(data->points.size(), 2u);
        // The first sweep point lies below the 30 MHz cutoff and loses less than 0.5 dB.
        EXPECT_LT(data->points.front().frequency, 30e6);
        EXPECT_GT(data->points.front().s21.db(), -0.5);
        // The last point lies above twice the cutoff and is held at least 40 dB down.
        EXPECT_GT(data->points.back().frequency, 60e6);
        EXPECT_LT(data->points.back().s21.db(), -40);
    }

    // A folder that is missing: said so, status 1, and no file.
    const auto missing = dir / "missing" / "ladder.s2p";
    // Only the last argument, the file path, is replaced, so the design options stay the same.
    touchstone.back() = missing.string();
    const Result refused = run(touchstone);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("cannot write " + missing.string()), std::string::npos)
        << refused.err;
    // The writer does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
    // Settings that make no ladder write nothing.
    EXPECT_EQ(run({"lc-design", "--order", "6", "--touchstone", path.string() + ".new"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".new"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace morvanex::cli::test
