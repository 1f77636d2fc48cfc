// SPDX-License-Identifier: GPL-3.0-or-later
// Each command prints the texts its window prints for the same inputs: the worked examples of
// every tool, read back from the command's JSON.
#include <gtest/gtest.h>

#include <functional>

#include "cli/cli_run.h"
#include "handycalc/handy_sheet.h"
#include "handycalc/resonance.h"
#include "lcfilter/designer/designer_state.h"
#include "lcfilter/designer/designer_texts.h"

namespace morvanex::cli::test {
namespace {

// One expected cell: a JSON pointer into the command's output and the exact text that cell must
// hold.
struct Expect {
    const char* pointer;  // a JSON pointer to the cell, e.g. /tables/grid/0/CU
    std::string text;
};

// One command line and every cell it must produce; a case may list any number of cells.
struct Case {
    std::vector<std::string> args;
    std::vector<Expect> expects;
};

// Runs the command once through json_of and then compares each listed cell's text, so a failed run
// shows up both as a status failure and as missing cells.
void check(const Case& c) {
    std::string line;
    // Joins the arguments with a trailing blank, e.g. "afpsn --suppression 80 ", so a failure
    // names the command that produced it.
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const nlohmann::json j = json_of(c.args);
    for (const Expect& e : c.expects) {
        // Each cell is an object whose "text" member is compared: "/tables/grid/0/CU" becomes
        // "/tables/grid/0/CU/text", where the "0" token indexes the grid array.
        const nlohmann::json::json_pointer pointer(std::string(e.pointer) + "/text");
        // A missing cell makes this ASSERT return from check, which skips the remaining cells of
        // this case but not the next cases in the caller's loop.
        ASSERT_TRUE(j.contains(pointer)) << e.pointer;
        // The comparison is on the printed text, so rounding and format such as ".527" or "22.n"
        // must match character for character.
        EXPECT_EQ(j.at(pointer).get<std::string>(), e.text) << e.pointer;
    }
}

// AF phase-shift network design and its RC table, with the defaults and with options overridden.
TEST(Figures, AfPsnDesignAndTable) {
    // The third and fourth cases spell the option "--centre" and "--center"; json_of requires
    // status 0 for both, so both spellings must be accepted.
    const Case cases[] = {
        {{"afpsn"},
         {{"/figures/centre_suppression", "-70.66"},
          {"/tables/poles/0/upper", "13.358"},
          {"/tables/poles/3/upper", "464.33"},
          {"/tables/poles/6/upper", "30201.71"},
          {"/tables/poles/0/lower", "4.0561"},
          {"/tables/poles/2/lower", "85.170"},
          {"/tables/poles/6/lower", "9170.37"}}},
        {{"afpsn", "--suppression", "80"}, {{"/figures/centre_suppression", "-85.32"}}},
        {{"afpsn", "--suppression", "60", "--stages", "6", "--centre", "100"},
         {{"/figures/centre_suppression", "-60.54"}, {"/tables/poles/0/lower", "1.4384"}}},
        {{"afpsn", "--suppression", "80", "--stages", "10", "--center", "1k"},
         {{"/figures/centre_suppression", "-81.97"}, {"/tables/poles/0/lower", "4.3001"}}},
        {{"rc-table"},
         {{"/figures/suppression", "Suppression=70dB"},
          {"/figures/centre", "Center=350Hz"},
          {"/tables/grid/0/RU", "10"},
          {"/tables/grid/0/CU", "1191.44"},
          {"/tables/grid/2/CU", "106.175"},
          {"/tables/grid/6/CU", ".527"},
          {"/tables/grid/0/CL", "3923.88"},
          {"/tables/grid/6/CL", "1.736"}}},
        {{"rc-table", "--set", "RU1=20k", "--set", "CL3=100n"},
         {{"/tables/grid/0/RU", "20"},
          {"/tables/grid/0/CU", "595.72"},
          {"/tables/grid/2/CL", "100"},
          {"/tables/grid/2/RL", "18.687"}}},
    };
    // Every case runs even when an earlier one fails, each under its own SCOPED_TRACE line.
    for (const Case& c : cases) check(c);
    // Columns beyond the design's stages are not shown.
    EXPECT_EQ(json_of({"rc-table"})["tables"]["grid"].size(), 7u);
}

// The RF phase-shift worksheet: the RC network table and the HF network table, each addressed by
// row.
TEST(Figures, RfPsnWorksheet) {
    // The default run and "--frequency 455k" expect different texts for the same rows ("455.0"
    // against "455", "1000.0" against "1000."), so the printed form depends on how the input was
    // given and not only on its value.
    const Case cases[] = {
        {{"rfpsn"},
         {{"/tables/rc_network/0/value", "455.0"},
          {"/tables/rc_network/1/value", "1000.0"},
          {"/tables/rc_network/3/value", "144.9"},
          {"/tables/rc_network/4/value", "844.5"},
          {"/tables/hf_network/1/value", "44.8"},
          {"/tables/hf_network/3/value", "179.3 pF"}}},
        {{"rfpsn", "--frequency", "455k"},
         {{"/tables/rc_network/0/value", "455"},
          {"/tables/rc_network/1/value", "1000."},
          {"/tables/rc_network/3/value", "144.9"}}},
        {{"rfpsn", "--frequency", "7M"},
         {{"/tables/rc_network/3/value", "9.4"}, {"/tables/rc_network/4/value", "54.9"}}},
        {{"rfpsn", "--c1", "100p", "--c2", "600p"},
         {{"/tables/rc_network/1/value", "1448.9"}, {"/tables/rc_network/2/value", "1407.5"}}},
        {{"rfpsn", "--hf-frequency", "455k", "--hf-impedance", "750"},
         {{"/tables/hf_network/1/value", "524.7"}, {"/tables/hf_network/3/value", "932.8 pF"}}},
        {{"rfpsn", "--hf-inductance", "50u"},
         {{"/tables/hf_network/2/value", "558"}, {"/tables/hf_network/3/value", "160.8 pF"}}},
    };
    // All six worksheet cases share the one check path.
    for (const Case& c : cases) check(c);
}

// RC filter parts, where the key capacitor sets the scale and the note repeats the first
// resistor's value.
TEST(Figures, RcFilter) {
    // The last two cases straddle the switch from nF to uF: 999.4n still reads "999.4 nF", while
    // 999.5n already reads "1.0 uF".
    const Case cases[] = {
        {{"rcfilter"},
         {{"/figures/cutoff", "1000 Hz"},
          {"/figures/note", "Make sure Zs << 2 KΩ"},
          {"/tables/parts/0/value", "1.6 KΩ"},
          {"/tables/parts/1/value", "100.0 nF"},
          {"/tables/parts/3/value", "60.4 nF"},
          {"/tables/parts/4/value", "15.9 KΩ"},
          {"/tables/parts/5/value", "6.04 nF"},
          {"/tables/parts/7/value", "45.8 nF"},
          {"/tables/parts/9/value", "4.58 nF"},
          {"/tables/parts/10/value", "159.2 KΩ"},
          {"/tables/parts/11/value", ".458 nF"}}},
        {{"rcfilter", "--cutoff", "50", "--key-capacitor", "1u"},
         {{"/tables/parts/1/value", "1.0 uF"},
          {"/tables/parts/3/value", "604.0 nF"},
          {"/tables/parts/7/value", "458.0 nF"},
          {"/tables/parts/0/value", "3.2 KΩ"}}},
        {{"rcfilter", "--key-capacitor", "2200n"},
         {{"/tables/parts/1/value", "2.2 uF"},
          {"/tables/parts/3/value", "1.3 uF"},
          {"/tables/parts/5/value", "132.88 nF"},
          {"/tables/parts/7/value", "1.0 uF"},
          {"/tables/parts/9/value", "100.76 nF"},
          {"/tables/parts/11/value", "10.076 nF"},
          {"/tables/parts/0/value", "72.3 Ω"},
          {"/tables/parts/4/value", "723.4 Ω"},
          {"/tables/parts/10/value", "7.2 KΩ"},
          {"/figures/note", "Make sure Zs << 72 Ω"}}},
        {{"rcfilter", "--key-capacitor", "999.4n"}, {{"/tables/parts/1/value", "999.4 nF"}}},
        {{"rcfilter", "--key-capacitor", "999.5n"}, {{"/tables/parts/1/value", "1.0 uF"}}},
    };
    // Each case's expected strings carry their unit, so a change of unit choice fails here as well
    // as a change of value.
    for (const Case& c : cases) check(c);
}

// LC ladders: lowpass, highpass, bandpass and the impedance-change dividers, each compared by
// cell.
TEST(Figures, LcLadders) {
    // Index 2 of this vector is the value after "--type", which the highpass copy below replaces.
    const std::vector<std::string> lowpass = {"lc",        "--type",      "lowpass", "--method",
                                              "cheby0.10", "--poles",     "5",       "--cutoff",
                                              "7M",        "--impedance", "50"};
    std::vector<std::string> highpass = lowpass;
    // Replacing only the type keeps the highpass case identical to the lowpass one in method,
    // poles, cutoff and impedance.
    highpass[2] = "highpass";
    // The lowpass and highpass cases expect the same cutoff in different forms ("7000.0 KHz"
    // against "7000 KHz"); the bandpass rows hold both "capacitor" and "inductor" cells in each
    // row; the Bessel method text is compared with its leading blank.
    const Case cases[] = {
        {lowpass,
         {{"/tables/parts/0/value", "521.49 pF"},
          {"/tables/parts/1/value", "1.56 uH"},
          {"/tables/parts/2/value", "898.09 pF"},
          {"/tables/parts/4/value", "521.49 pF"},
          {"/figures/cutoff", "7000.0 KHz"},
          {"/figures/impedance", "50 Ω"}}},
        {highpass,
         {{"/tables/parts/0/value", "396.5 pF"},
          {"/tables/parts/1/value", "829.1 nH"},
          {"/tables/parts/2/value", "230.2 pF"},
          {"/figures/cutoff", "7000 KHz"}}},
        {{"lc", "--type", "lowpass", "--method", "butterworth", "--poles", "3", "--cutoff", "1k",
          "--impedance", "600"},
         {{"/tables/parts/0/value", "265.26 nF"}, {"/tables/parts/1/value", "190.99 mH"}}},
        {{"lc", "--type", "bandpass", "--method", "cheby0.10", "--poles", "5", "--centre", "3600k",
          "--bandwidth", "800k", "--impedance", "500"},
         {{"/tables/parts/0/capacitor", "456.3 pF"},
          {"/tables/parts/0/inductor", "4.28 uH"},
          {"/tables/parts/1/inductor", "136.4 uH"},
          {"/tables/parts/1/capacitor", "14.33 pF"},
          {"/tables/parts/2/capacitor", "785.8 pF"},
          {"/tables/parts/2/inductor", "2.49 uH"},
          {"/figures/centre", "3600 KHz"},
          {"/figures/passband", "800 KHz"},
          {"/figures/method", "Chebyshev 0.10dB"}}},
        {{"lc", "--impedance-change", "50"},
         {{"/tables/dividers/0/upper", "667.3 pF"},
          {"/tables/dividers/0/lower", "1443.0 pF"},
          {"/tables/parts/0/inductor", "4.28 uH"},
          {"/figures/impedance", "50 Ω"}}},
        {{"lc", "--type", "lowpass", "--method", "bessel", "--poles", "3"},
         {{"/tables/prototype/0/g", "2.203411"}, {"/figures/method", " Bessel"}}},
    };
    // Each ladder case is checked on its own, so a failure names only the command line that
    // produced it.
    for (const Case& c : cases) check(c);
}

// Active filter stages, where the row's columns depend on the type: series, feedback and to_ground
// for plain types, R_g and R_f for the gain type.
TEST(Figures, ActiveFilter) {
    // The highpass case expects "2.128k" in one cell and "2.128K" elsewhere, so the case of the
    // suffix letter is part of what is compared.
    const Case cases[] = {
        {{"active"},
         {{"/figures/type", "Lowpass A=1"},
          {"/figures/method", "Butter Worth"},
          {"/figures/cutoff", "3400Hz"},
          {"/tables/stages/0/series", "2.128K"},
          {"/tables/stages/0/to_ground", "22.n"},
          {"/tables/stages/1/series", "2.63K"},
          {"/tables/stages/1/feedback", "22.n"},
          {"/tables/stages/1/to_ground", "14.399n"},
          {"/tables/stages/2/series", "6.886K"},
          {"/tables/stages/2/to_ground", "2.101n"}}},
        {{"active", "--type", "highpass"},
         {{"/tables/stages/0/series", "22.n"},
          {"/tables/stages/0/to_ground", "2.128k"},
          {"/tables/stages/1/feedback", "1.721K"},
          {"/tables/stages/1/to_ground", "2.63K"},
          {"/tables/stages/2/feedback", ".658K"},
          {"/tables/stages/2/to_ground", "6.886K"}}},
        {{"active", "--type", "lowpass-gain"},
         {{"/tables/stages/1/R_g", "10K"},
          {"/tables/stages/1/R_f", "3.82K"},
          {"/tables/stages/2/R_f", "13.82K"},
          {"/figures/amplitude", "3.29"},
          {"/figures/gain_db", "10.3dB"}}},
        {{"active", "--type", "highpass", "--poles", "2"},
         {{"/tables/stages/0/feedback", "1.505K"}, {"/tables/stages/0/to_ground", "3.009k"}}},
        {{"active", "--type", "lowpass-gain", "--poles", "2"},
         {{"/tables/stages/0/series", "2.1277K"},
          {"/tables/stages/0/R_f", "5.8579K"},
          {"/figures/amplitude", "1.59"},
          {"/figures/gain_db", "4.dB"}}},
        {{"active", "--poles", "7"},
         {{"/tables/stages/3/series", "9.562K"}, {"/tables/stages/3/to_ground", "1.089n"}}},
        {{"active", "--type", "lowpass-gain", "--poles", "8"},
         {{"/tables/stages/0/R_f", ".384K"},
          {"/tables/stages/3/R_f", "16.098K"},
          {"/figures/amplitude", "6.84"},
          {"/figures/gain_db", "16.7dB"}}},
        {{"active", "--method", "chebyshev0.5", "--poles", "2", "--cutoff", "1000",
          "--key-capacitance", "10n"},
         {{"/tables/stages/0/series", "22.328K"}, {"/tables/stages/0/to_ground", "3.351n"}}},
    };
    // The cases cover 2, 7 and 8 poles and the default, so both even and odd orders reach the
    // stage table.
    for (const Case& c : cases) check(c);
    // 2.5 is order 2 and 3.5 order 4: halves go to the even neighbour.
    EXPECT_EQ(json_of({"active", "--poles", "2.5"})["tables"]["stages"].size(), 1u);
    // The first stage's order cell is compared as the string "2", not as a number.
    EXPECT_EQ(json_of({"active", "--poles", "3.5"})["tables"]["stages"][0]["order"]["text"], "2");
}

// The handy calculator's pad, convertor, impedance, level and resonance sheets.
TEST(Figures, HandyCalculator) {
    // Outputs that cannot be computed are printed as a word: "--loaded-r 0" and the second
    // impedance case both expect "Unrealistic" for the input impedance.
    const Case cases[] = {
        {{"pad"},
         {{"/figures/pi_series", "17.6 Ω"},
          {"/figures/pi_shunt", "292.4 Ω"},
          {"/figures/t_series", "8.5 Ω"},
          {"/figures/t_shunt", "141.9 Ω"}}},
        {{"pad", "--impedance", "50", "--attenuation", "10"},
         {{"/figures/pi_series", "71.2 Ω"},
          {"/figures/pi_shunt", "96.2 Ω"},
          {"/figures/t_series", "26.0 Ω"},
          {"/figures/t_shunt", "35.1 Ω"}}},
        {{"convertor"},
         {{"/figures/series_from", "43.3 Ω"},
          {"/figures/series_to", ".0 Ω"},
          {"/figures/shunt", "86.6 Ω"}}},
        {{"convertor", "--from", "50", "--to", "300"},
         {{"/figures/series_from", ".0 Ω"},
          {"/figures/series_to", "273.9 Ω"},
          {"/figures/shunt", "54.8 Ω"}}},
        {{"impedance"},
         {{"/figures/output_impedance", "666.7 Ω"}, {"/figures/input_impedance", "1450.0 Ω"}}},
        {{"impedance", "--loaded-r", "100", "--open-volt", "500m", "--loaded-volt", "100m"},
         {{"/figures/output_impedance", "400.0 Ω"}, {"/figures/input_impedance", "Unrealistic"}}},
        {{"impedance", "--loaded-r", "0"},
         {{"/figures/output_impedance", ".0 Ω"}, {"/figures/input_impedance", "Unrealistic"}}},
        {{"level"},
         {{"/figures/mvpp", "1000"},
          {"/figures/mvrms", "353.6"},
          {"/figures/dbu", "111.0"},
          {"/figures/dbv", "-9.0"},
          {"/figures/dbm", "3.98"},
          {"/figures/power", "2.5"},
          {"/figures/power_unit", "mW/50"}}},
        {{"level", "--vrms", "0.1"},
         {{"/figures/mvpp", "282.8"},
          {"/figures/mvrms", "100"},
          {"/figures/dbu", "100.0"},
          {"/figures/dbv", "-20.0"},
          {"/figures/dbm", "-7.0"},
          {"/figures/power", "200.0"},
          {"/figures/power_unit", "uW/50"}}},
        {{"level", "--dbv", "0"},
         {{"/figures/mvrms", "1000.0"},
          {"/figures/mvpp", "2828.4"},
          {"/figures/dbu", "120.0"},
          {"/figures/dbm", "13.0"},
          {"/figures/power", "20.0"},
          {"/figures/power_unit", "mW/50"}}},
        {{"level", "--dbm", "-10"},
         {{"/figures/mvrms", "70.7"},
          {"/figures/power", "100.0"},
          {"/figures/power_unit", "uW/50"}}},
        {{"resonance"}, {{"/figures/capacitance", "89.7"}}},
        {{"resonance", "--capacitance", "100p"},
         {{"/figures/inductance", "1256"}, {"/figures/capacitance", "100.0"}}},
        {{"resonance", "--frequency", "7M"}, {{"/figures/capacitance", "369.2"}}},
    };
    // All fixed-text cases are checked before the computed one below.
    for (const Case& c : cases) check(c);
    // The "Z=" figure is the sheet's own text for the same values.
    const double c_pf = handycalc::capacitance_pf(7, 1400);
    // Expect.text is a std::string, so it can hold this computed value, while the pointer stays a
    // string literal.
    check({{"resonance", "--frequency", "7M"},
           {{"/figures/z", handycalc::characteristic_impedance_text(1400, c_pf)}}});
}

// Phase-shift network response and optimum, including the parts lists drawn from standard value
// series.
TEST(Figures, PsnResponseAndOptimum) {
    // The last case expects a full sentence explaining why no part fits; the whole sentence is
    // compared, numbers included.
    const Case cases[] = {
        {{"psn-response"},
         {{"/figures/worst", "-69.07 dB"}, {"/figures/worst_frequency", "at 615.3 Hz"}}},
        {{"psn-optimum"},
         {{"/figures/sections_needed", "3 sections per line reach 60 dB"},
          {"/figures/worst", "-63.74 dB"},
          {"/tables/sections/0/R", "10.00"}}},
        // The parts list of the windows: capacitors first, each resistor made for its pole.
        {{"psn-optimum", "--sections", "4", "--capacitors", "e12"},
         {{"/figures/nominal_worst", "-86.26 dB"},
          {"/tables/parts/0/C", "18n"},
          {"/tables/parts/0/R1", "39.2k"},
          {"/tables/parts/0/R2", "71.5"},
          {"/tables/parts/7/section", "L4"}}},
        {{"psn-response", "--capacitors", "e6", "--resistors", "e96", "--band-low", "1k"},
         {{"/figures/nominal_worst", "-67.48 dB"}, {"/tables/parts/0/C", "4.7µ"}}},
        {{"psn-optimum", "--capacitors", "mine", "--my-values", "100n", "--level-low", "5k",
          "--level-high", "20k"},
         {{"/figures/parts_note",
           "No capacitor of My values places the upper line's pole 1 (319.0 Hz) with a "
           "resistor from 5k to 20k: it needs one from 24.95n to 99.78n."}}},
    };
    // The fixed cases are checked before the seeded and edited runs.
    for (const Case& c : cases) check(c);
    // The same seed gives the same yield; the table's edits change the network.
    const auto yield = [](const std::vector<std::string>& extra) {
        // Trials and seed are fixed and any extra options follow them, so two calls with equal
        // extras run the same command.
        std::vector<std::string> args = {"psn-response", "--trials", "300", "--seed", "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        // Only the yield's printed text is returned, so the comparison below is on text.
        return json_of(args)["figures"]["yield"]["text"].get<std::string>();
    };
    // Two separate in-process runs with seed 7 must print the same yield text.
    EXPECT_EQ(yield({}), yield({}));
    // Calls run instead of json_of because "--spice -" is expected to write a netlist to the
    // output instead of JSON; the status is not checked.
    const Result edited = run({"psn-response", "--set", "RU4=20k", "--spice", "-"});
    // The edited resistor "20k" must appear as " 20000" ending a line of the netlist.
    EXPECT_NE(edited.out.find(" 20000\n"), std::string::npos) << edited.out;
}

// lc-design prints what the LC designer window shows for the same choices and box texts: the
// same core call, so what is checked is that each option reaches its box in its unit.
TEST(Figures, LcDesignAsTheDesignerWindowShowsIt) {
    namespace designer = lcfilter::designer;
    namespace synthesis = lcfilter::synthesis;
    using designer::Box;
    // A CLI argument list paired with the edits a user would make in the designer window to reach
    // the same design.
    struct DesignCase {
        std::vector<std::string> args;
        // Applied to the window's shown boxes before designing, so anything not typed keeps the
        // value the window opens with.
        std::function<void(designer::Entered&)> typed;  // into the window's boxes
    };
    // The first case gives no options and types nothing, so the command's defaults must equal the
    // window's opening state.
    const DesignCase cases[] = {
        {{}, [](designer::Entered&) {}},
        {{"--family", "elliptic", "--shape", "lowpass", "--order", "7", "--ripple", "0.1",
          "--stop-attenuation", "60", "--cutoff", "30M", "--source-r", "50", "--load-r", "50"},
         [](designer::Entered& e) {
             // "--ripple 0.1" and the 50 Ω terminations have no typed counterpart, so the window's
             // shown values must already equal them for the comparisons below to hold.
             e.choices.family = synthesis::Family::Elliptic;
             e.text(Box::Order) = "7";
             e.text(Box::StopAttenuation) = "60";
             e.text(Box::Cutoff) = "30M";
         }},
        // Unit names after the suffix; a highpass from a series inductor into 75 ohms.
        {{"--family", "butterworth", "--shape", "highpass", "--first-element", "series-l",
          "--order", "4", "--cutoff", "1.8MHz", "--load-r", "75ohm"},
         [](designer::Entered& e) {
             e.choices.family = synthesis::Family::Butterworth;
             e.choices.response = synthesis::ResponseType::Highpass;
             e.choices.first_element = synthesis::FirstElement::SeriesInductor;
             e.text(Box::Order) = "4";
             // The CLI's "1.8MHz" is typed as "1.8M": the unit name after the suffix is the
             // command's to strip.
             e.text(Box::Cutoff) = "1.8M";
             // "75ohm" reaches the load box as plain "75".
             e.text(Box::LoadR) = "75";
         }},
        {{"--shape", "bandpass", "--cutoff", "14.15M", "--bandwidth", "350k", "--source-r", "1.2k",
          "--load-r", "1.2kohm"},
         [](designer::Entered& e) {
             e.choices.response = synthesis::ResponseType::Bandpass;
             e.text(Box::Cutoff) = "14.15M";
             e.text(Box::Bandwidth) = "350k";
             e.text(Box::SourceR) = "1.2k";
             // "1.2kohm" on the command line is typed as "1200", while the source box keeps
             // "1.2k"; both must lead to the same design.
             e.text(Box::LoadR) = "1200";
         }},
        // An even order in the modified form between equal terminations.
        {{"--family", "elliptic", "--order", "6", "--even-order", "modified"},
         [](designer::Entered& e) {
             e.choices.family = synthesis::Family::Elliptic;
             e.choices.even_form = synthesis::EvenOrderForm::Modified;
             e.text(Box::Order) = "6";
         }},
        // Only the edge given: the elliptic stopband is set by its edge.
        {{"--family", "elliptic", "--order", "7", "--stop-edge", "9M"},
         [](designer::Entered& e) {
             e.choices.family = synthesis::Family::Elliptic;
             // Choosing Edge makes the window read the stop edge box instead of the stop
             // attenuation.
             e.choices.stopband_given = synthesis::StopbandGiven::Edge;
             e.text(Box::Order) = "7";
             e.text(Box::StopEdge) = "9M";
         }},
        // Coupled resonators: the coil's options reach their boxes (henries with suffixes).
        {{"--shape",      "bandpass",    "--topology",     "coupled", "--family",    "butterworth",
          "--order",      "3",           "--cutoff",       "14.1M",   "--bandwidth", "400k",
          "--inductance", "1.2u",        "--coil-q",       "180",     "--cap-q",     "900",
          "--end-match",  "tapped-pair", "--bandwidth-is", "3db"},
         [](designer::Entered& e) {
             e.choices.response = synthesis::ResponseType::Bandpass;
             e.choices.topology = designer::Topology::CoupledResonators;
             e.choices.family = synthesis::Family::Butterworth;
             // The coupled-resonator case also sets the end match and the bandwidth definition,
             // which only the coupled topology shows.
             e.choices.end_match = designer::EndMatch::TappedPair;
             e.choices.bandwidth_is = designer::BandwidthIs::ThreeDb;
             e.text(Box::Order) = "3";
             e.text(Box::Cutoff) = "14.1M";
             e.text(Box::Bandwidth) = "400k";
             // The inductance is typed in henries with an SI suffix, as the command's option gives
             // it.
             e.text(Box::Inductance) = "1.2u";
             e.text(Box::CoilQ) = "180";
             e.text(Box::CapacitorQ) = "900";
         }},
    };
    // Each case compares the command's JSON against a fresh designer state driven by the same
    // inputs.
    for (const DesignCase& c : cases) {
        // The case's own arguments follow "lc-design", so an empty list runs the command with its
        // defaults.
        std::vector<std::string> args = {"lc-design"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string line;
        for (const std::string& a : args) line += a + " ";
        SCOPED_TRACE(line);

        // A new state per case keeps one case's choices from carrying into the next.
        designer::LcDesignerState window;
        // shown() returns the boxes as the window opens; the case's edits are applied to this copy
        // before it is designed.
        designer::Entered e = window.shown();
        c.typed(e);
        // If the window cannot design these inputs, this ASSERT ends the whole test, so the later
        // cases do not run.
        ASSERT_TRUE(window.design(e).done());
        // The rows are formatted from the same parts whose raw values are compared below.
        const std::vector<designer::PartRow> rows = designer::part_rows(window.parts());

        const nlohmann::json j = json_of(args);
        EXPECT_EQ(j["figures"]["design"]["text"], window.title());
        const nlohmann::json& parts = j["tables"]["parts"];
        // Sizes must agree before the loop indexes both lists by the same i.
        ASSERT_EQ(parts.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(parts[i]["part"]["text"], rows[i].name);
            EXPECT_EQ(parts[i]["kind"]["text"], rows[i].kind);
            EXPECT_EQ(parts[i]["value"]["text"], rows[i].value);
            // The numeric value is compared exactly, not within a tolerance, since both sides come
            // from the same core call.
            EXPECT_EQ(parts[i]["value"]["value"].get<double>(), window.parts()[i].value);
        }
        // Window figure i is matched to the JSON member "figure" followed by i + 1, so the first
        // line is "figure1".
        const std::vector<std::string> figures = window.figure_lines();
        for (std::size_t i = 0; i < figures.size(); ++i) {
            // Only as many figures as the window shows are checked; extra figures in the JSON are
            // not.
            EXPECT_EQ(j["figures"]["figure" + std::to_string(i + 1)]["text"], figures[i]);
        }
    }
    // The title of the brief's worked example, as the window words it.
    EXPECT_EQ(json_of({"lc-design", "--family", "elliptic", "--order", "7", "--stop-attenuation",
                       "60", "--cutoff", "30M"})["figures"]["design"]["text"],
              "Elliptic lowpass, order 7, 0.1 dB, 60 dB: 30 MHz, 50 Ω to 50 Ω");
}

// Find fewest parts for the 7.3 MHz harmonic lowpass: the elliptic 5th order is the fewest,
// the Chebyshev needs 7 and the Butterworth 12; the monotonic families fall short.
TEST(Figures, LcDesignFewestPartsOfTheHarmonicLowpass) {
    // The mask here is the cutoff, ripple, stop edge, stop attenuation and 50 Ω terminations,
    // searched with "--fewest".
    const nlohmann::json j =
        json_of({"lc-design", "--fewest", "--cutoff", "7.3M", "--ripple", "0.1", "--stop-edge",
                 "14.6M", "--stop-attenuation", "50", "--source-r", "50", "--load-r", "50"});
    // The rows appear in this fixed family order; the first column holds "fewest" only on the
    // chosen family's row and is empty elsewhere.
    const std::vector<std::vector<std::string>> expected = {
        {"", "Butterworth", "12", "6", "6", "+5.92 dB"},
        {"", "Chebyshev", "7", "3", "4", "+7.72 dB"},
        {"", "Bessel", "14", "7", "7", "-49.60 dB (order 14 falls short)"},
        {"fewest", "Elliptic", "5", "2", "5", "+8.90 dB"},
        {"", "Gaussian", "14", "7", "7", "-49.60 dB (order 14 falls short)"},
        {"", "Legendre", "14", "7", "7", "-41.14 dB (order 14 falls short)"},
    };
    // Column c of each expected row is compared with the JSON member named here at the same index.
    const char* columns[] = {"fewest",    "family",     "order",
                             "inductors", "capacitors", "margin_at_stop_edge"};
    const nlohmann::json& rows = j["tables"]["fewest"];
    // The row count must match before rows are indexed by r.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        for (std::size_t c = 0; c < expected[r].size(); ++c) {
            // A failure prints the row and column name, since many cells share the same text.
            EXPECT_EQ(rows[r][columns[c]]["text"], expected[r][c]) << r << " " << columns[c];
        }
    }
    // The margin's number is checked within 0.005 of 8.90, so its text "+8.90 dB" agrees with the
    // value it was rounded from.
    EXPECT_NEAR(rows[3]["margin_at_stop_edge"]["value"].get<double>(), 8.90, 0.005);
    // The chosen order is also carried as a number, 5.0, beside its text.
    EXPECT_EQ(rows[3]["order"]["value"].get<double>(), 5.0);
    // The defaults are this mask: the window opens on it.
    EXPECT_EQ(json_of({"lc-design", "--fewest"})["tables"], j["tables"]);
}

}  // namespace
}  // namespace morvanex::cli::test
