// SPDX-License-Identifier: GPL-3.0-or-later
// --response: the filter response window's figures, parts grid, exports and yield of the
// design a command made, each the text the window's own state gives for the same design and
// the same choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "activefilter/response_handover.h"
#include "cli/cli_run.h"
#include "cli/command.h"
#include "common/circuit/touchstone.h"
#include "common/numbers.h"
#include "filterresponse/filter_exports.h"
#include "filterresponse/filter_response_state.h"
#include "filterresponse/response_texts.h"
#include "lcfilter/designer/designer_outputs.h"
#include "lcfilter/response_handover.h"
#include "rcfilter/response_handover.h"
#include "rcfilter/settings.h"
#include "rfpsn/response_handover.h"

namespace morvanex::cli::test {
namespace {

namespace fr = filterresponse;

// The designs the commands make without options, as each window hands its own over.
fr::DesignedFilter lc_default() {
    // The design the lc command makes with no options, handed over from default settings.
    lcfilter::Settings s;
    return lcfilter::designed_filter(s);
}
// Only the filter type moves from the defaults, as `--type lowpass` asks in the second case.
fr::DesignedFilter lc_lowpass() {
    lcfilter::Settings s;
    lcfilter::choose_filter_type(s, lcfilter::FilterType::Lowpass);
    return lcfilter::designed_filter(s);
}
fr::DesignedFilter rc_default() {
    rcfilter::Settings s;
    // The RC window designs from its settings' cutoff and base capacitance, then hands that design
    // over; PAI is passed as it stands.
    return rcfilter::designed_filter(rcfilter::design(s.f_cut, s.C_base, PAI));
}
fr::DesignedFilter active_highpass() {
    // Default settings with the unity-gain highpass chosen stand for `active --type highpass`.
    return activefilter::designed_filter(activefilter::Settings{},
                                         activefilter::DesignType::HighpassUnity);
}
fr::DesignedFilter rfpsn_default() {
    rfpsn::HfNetwork hf;
    // The inductance is worked out from the network and stored in it before the handover, so the
    // handed-over design carries it.
    hf.l_hf = rfpsn::hf_inductance(hf);
    return rfpsn::designed_filter(hf);
}
fr::DesignedFilter lc_design_default() {
    lcfilter::designer::LcDesignerState state;
    // The designer must finish a design from the boxes of its own default settings; a failure is
    // recorded, but the handover still goes ahead.
    EXPECT_TRUE(state.design(lcfilter::designer::entered_of(state.settings())).done());
    return lcfilter::designer::designed_filter(state);
}

// The choices the command line makes in the response window. Empty optionals leave the window
// without losses or with its own terminations; parts_shown only turns the grid on.
struct Window {
    fr::PartChoices parts;
    bool parts_shown = false;
    std::optional<fr::LossSettings> losses;
    std::optional<circuit::Terminations> ends;
};

// Replays the command's choices on a fresh window in the window's order: the design first, then
// terminations, parts and losses. Each accept must come back with no refusal; if one is refused,
// the test fails but the state is still returned.
fr::FilterResponseState window_state(const fr::DesignedFilter& design, const Window& w) {
    fr::FilterResponseState state;
    state.show_filter(design);
    if (w.ends) {
        EXPECT_EQ(state.accept_terminations(*w.ends),
                  fr::FilterResponseState::TerminationRefusal::None);
    }
    // Series are chosen even while the grid stays hidden, so the parts table below is compared in
    // every case.
    state.choose_parts(w.parts);
    state.show_parts(w.parts_shown);
    if (w.losses) {
        EXPECT_EQ(state.accept_losses(*w.losses), fr::LossSettings::Refusal::None);
        // Losses are shown only when given, after they have been accepted.
        state.show_losses(true);
    }
    return state;
}

// Turns a figure key into the JSON name: each capital after the first character gets an underscore
// before it, and every letter is lowered. For example, "centreLoss" becomes "centre_" then
// "centre_loss", and "Yield" becomes "yield".
std::string json_key(const std::string& key) {
    std::string out;
    for (const char c : key) {
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += '_';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// One command line, the handover that makes the same design, and the window choices its options
// stand for.
struct Case {
    std::vector<std::string> args;
    std::function<fr::DesignedFilter()> design;
    Window window;
};

std::vector<Case> cases() {
    // Default loss settings stand for `--losses` given with no values.
    fr::LossSettings q100;
    fr::LossSettings lossy_opamps;
    // These mirror `--gbw 100k` and `--capacitor-q 500` in the active case.
    lossy_opamps.gain_bandwidth_hz = 100e3;
    lossy_opamps.capacitor_q = 500;
    // The series are listed as capacitors, resistors, inductors, mirroring `--capacitors E6
    // --resistors E96 --inductors E12`.
    fr::PartChoices coarse{fr::CapacitorSeries::E6, fr::ResistorSeries::E96,
                           fr::InductorSeries::E12};
    // Each Window reads parts, shown, losses, terminations. The rfpsn line names only inductors,
    // so its E12 capacitors and E24 resistors are the series kept when none is named; `10k` stands
    // for 10e3 ohms.
    return {
        {{"lc", "--response", "--losses"}, lc_default, {{}, false, q100, {}}},
        {{"lc", "--type", "lowpass", "--response", "--parts", "--capacitors", "E6", "--inductors",
          "E12", "--resistors", "E96", "--losses"},
         lc_lowpass,
         {coarse, true, q100, {}}},
        {{"rcfilter", "--response", "--parts"}, rc_default, {{}, true, {}, {}}},
        {{"rcfilter", "--response", "--source-impedance", "600", "--load-impedance", "10k"},
         rc_default,
         {{}, false, {}, circuit::Terminations{600, 10e3}}},
        {{"active", "--type", "highpass", "--response", "--losses", "--gbw", "100k",
          "--capacitor-q", "500"},
         active_highpass,
         {{}, false, lossy_opamps, {}}},
        {{"rfpsn", "--response", "--parts", "--inductors", "E12"},
         rfpsn_default,
         {{fr::CapacitorSeries::E12, fr::ResistorSeries::E24, fr::InductorSeries::E12},
          true,
          {},
          {}}},
        {{"lc-design", "--response"}, lc_design_default, {}},
    };
}

// Every figure, the design title and every rounded part row of the command's JSON must equal the
// window state built from the same choices.
TEST(Response, FiguresAndPartsGridAreTheWindowsTexts) {
    for (const Case& c : cases()) {
        std::string line;
        // The joined arguments, with a trailing space, label any failure with its command line.
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        std::vector<std::string> args = c.args;
        // Added to every case, so the JSON carries the parts_list table even when `--parts` was
        // not given.
        args.push_back("--parts-list");
        const nlohmann::json j = json_of(args);
        const fr::FilterResponseState state = window_state(c.design(), c.window);
        // Guards against a vacuous pass: with no figures, the loop would check nothing.
        ASSERT_FALSE(state.figures().empty());
        for (const fr::FilterFigure& f : state.figures()) {
            EXPECT_EQ(j["figures"][json_key(f.key)]["text"], f.text) << f.key;
        }
        EXPECT_EQ(j["figures"]["design"]["text"], state.design().title);
        const auto& rows = state.rounded().rows;
        // Checking the size first means the loop indexes only rows the JSON has.
        ASSERT_EQ(j["tables"]["parts_list"].size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = j["tables"]["parts_list"][i];
            EXPECT_EQ(row["part"]["text"], rows[i].name);
            // The chosen value is compared as an exact double, so the JSON must carry the number
            // itself and not a rounding of it.
            EXPECT_EQ(row["chosen"]["value"].get<double>(), rows[i].chosen) << rows[i].name;
            // The error is compared as text with two decimals, the form the window shows.
            EXPECT_EQ(row["error_percent"]["text"], fixed_decimal_text(rows[i].error_percent(), 2));
        }
    }
    // The default LC bandpass with Q 100 inductors loses 1.50 dB at its centre.
    const nlohmann::json lossy = json_of({"lc", "--response", "--losses"});
    // A substring search: the words around the figure may change, but the 1.50 dB must stay.
    EXPECT_NE(lossy["figures"]["centre_loss"]["text"].get<std::string>().find("1.50 dB"),
              std::string::npos)
        << lossy["figures"]["centre_loss"];
}

// The exports are the window's, of the circuits with the parts and losses shown, written
// through the one file writer.
TEST(Response, ExportsAreTheWindowsFiles) {
    // The lossless state gives the curves; the lossy one, with default loss settings, gives the
    // SPICE and Touchstone files that `--losses` asks for.
    const fr::FilterResponseState state = window_state(lc_default(), {{}, false, {}, {}});
    const fr::FilterResponseState lossy =
        window_state(lc_default(), {{}, false, fr::LossSettings{}, {}});
    // "-" sends the export to standard output, so out must be the file text exactly.
    EXPECT_EQ(run({"lc", "--response", "--losses", "--spice", "-"}).out, fr::spice_netlist(lossy));
    EXPECT_EQ(run({"lc", "--response", "--curves", "-"}).out, fr::curves_csv(state));

    // The fixed folder is emptied first, so a file left by an earlier run cannot pass the read
    // below.
    const auto dir = std::filesystem::temp_directory_path() / "morvanex-cli-response";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    const auto path = dir / "bandpass.s2p";
    // With `--json`, the Touchstone file goes to the path while the figures still print, as the
    // centre_loss check shows.
    const Result written =
        run({"lc", "--response", "--losses", "--touchstone", path.string(), "--json"});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_NE(written.out.find("centre_loss"), std::string::npos);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str(), fr::touchstone_file(lossy));
    // Read back: the 3.6 MHz centre passes with the inductors' loss; the plot's lowest
    // frequency, below the band, is held off.
    const auto data = circuit::read_touchstone(text.str());
    ASSERT_TRUE(data);
    ASSERT_GT(data->points.size(), 2u);
    // Picks the sample nearest 3.6 MHz, whether or not that frequency is sampled exactly.
    const auto centre = std::min_element(
        data->points.begin(), data->points.end(), [](const auto& a, const auto& b) {
            return std::abs(a.frequency - 3.6e6) < std::abs(b.frequency - 3.6e6);
        });
    // Read back as S21 in dB, the centre shows the 1.50 dB loss, give or take 0.1 dB.
    EXPECT_NEAR(centre->s21.db(), -1.5, 0.1);
    // The first point lies below 3.2 MHz and must be at least 20 dB down.
    EXPECT_LT(data->points.front().frequency, 3.2e6);
    EXPECT_LT(data->points.front().s21.db(), -20);
}

// The yield is the window's run with its default boxes: the same seed, the same texts; of the
// circuit chosen on a sheet of several, and of a phase splitter with its own limits.
TEST(Response, YieldIsTheWindowsRun) {
    // Each command with its handover and the circuit index the window picks; `--yield-circuit 2`
    // maps to index 1, so the option counts from 1.
    const struct {
        std::vector<std::string> args;
        std::function<fr::DesignedFilter()> design;
        std::size_t circuit;
    } runs[] = {
        {{"lc", "--response", "--yield", "--trials", "40", "--seed", "7"}, lc_default, 0},
        {{"rcfilter", "--response", "--yield", "--trials", "40", "--seed", "7", "--yield-circuit",
          "2"},
         rc_default,
         1},
        {{"rfpsn", "--response", "--yield", "--trials", "40", "--seed", "7"}, rfpsn_default, 0},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.args[0]);
        // The window gets the command's trials and seed, so its random draws can match the
        // command's.
        fr::FilterResponseState state = window_state(r.design(), {{}, false, {}, {}});
        fr::YieldSettings s;
        s.trials = 40;
        s.seed = 7;
        // The circuit is chosen first; the splitter question and the default masks below are then
        // asked of the state with that circuit chosen.
        state.choose_yield_circuit(r.circuit);
        // A phase splitter takes the splitter mask with its own limits, and any other design takes
        // the filter mask.
        if (state.yield_of_splitter()) {
            ASSERT_EQ(state.start_yield(s, *state.default_splitter_mask()),
                      fr::FilterResponseState::YieldRefusal::None);
        } else {
            fr::YieldMask m = state.default_yield_mask();
            // Rounded as the default boxes hold it: pass loss to hundredths of a dB (1.23456
            // becomes 1.23) and the stop frequency to whole hertz, so the run uses the limits the
            // command reads.
            m.pass_loss_db = std::round(m.pass_loss_db * 100) / 100;
            m.stop_hz = std::round(m.stop_hz);
            ASSERT_EQ(state.start_yield(s, m), fr::FilterResponseState::YieldRefusal::None);
        }
        // Runs the job here and hands its result back, as the window does when its job ends.
        state.yield_ended(fr::run_yield_job(state.yield_job()));
        ASSERT_TRUE(state.yield_result());
        const nlohmann::json j = json_of(r.args);
        EXPECT_EQ(j["figures"]["yield"]["text"], fr::yield_text(*state.yield_result()));
        EXPECT_EQ(j["figures"]["yield_detail"]["text"], fr::yield_detail_text(state));
    }
}

// The window's options join each designer's own: none may take the name of one of them.
TEST(Response, NoCommandTakesAnOptionTwice) {
    for (const Command& command : commands()) {
        std::set<std::string> names;
        for (const OptionSpec& o : command.options) {
            // insert returns false for a name already seen; the failure names the command and the
            // repeated option.
            EXPECT_TRUE(names.insert(o.name).second) << command.name << " --" << o.name;
        }
    }
}

TEST(Response, RefusalsAreTheWindowsMessages) {
    using YR = fr::FilterResponseState::YieldRefusal;
    using LR = fr::LossSettings::Refusal;
    // Each line must exit with status 1, print exactly this message and a newline on stderr, and
    // print nothing on stdout. A fractional trial count is refused like zero, and circuit 5 gets
    // the RC sheet's own text because it holds four circuits.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"lc", "--response", "--losses", "--inductor-q", "0"},
         fr::losses_refusal_text(LR::InductorQ)},
        {{"active", "--response", "--losses", "--gbw", "999"},
         fr::losses_refusal_text(LR::GainBandwidth)},
        {{"lc", "--response", "--yield", "--trials", "0"}, fr::yield_refusal_text(YR::Trials)},
        {{"lc", "--response", "--yield", "--trials", "2.5"}, fr::yield_refusal_text(YR::Trials)},
        {{"lc", "--response", "--yield", "--seed", "-1"}, fr::yield_refusal_text(YR::Seed)},
        {{"lc", "--response", "--yield", "--capacitor-tolerance", "51"},
         fr::yield_refusal_text(YR::CapacitorTolerance)},
        {{"lc", "--response", "--yield", "--mask-stop-frequency", "3600k"},
         fr::yield_refusal_text(YR::StopFrequency)},
        {{"rfpsn", "--response", "--yield", "--mask-phase-error", "0"},
         fr::yield_refusal_text(YR::PhaseErrorLimit)},
        {{"rfpsn", "--response", "--yield", "--mask-balance", "-1"},
         fr::yield_refusal_text(YR::BalanceLimit)},
        {{"rcfilter", "--response", "--yield", "--yield-circuit", "5"},
         "Circuit: enter a whole number from 1 to 4."},
        {{"rcfilter", "--response", "--load-impedance", "0"},
         fr::termination_refusal_text(fr::FilterResponseState::TerminationRefusal::Load)},
        {{"rcfilter", "--response", "--touchstone", "-"}, fr::no_touchstone_file_text()},
        // The RC window takes a cutoff of 1e20 Hz by its own rules; its parts would be absurd.
        {{"rcfilter", "--response", "--cutoff", "1e20"},
         fr::handover_refusal_text(fr::FilterResponseState::HandoverRefusal::FrequencyOutOfRange)},
    };
    for (const auto& [args, message] : refused) {
        // The command and its last argument label each failure.
        SCOPED_TRACE(args[0] + " " + args.back());
        const Result r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, message + "\n");
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // What no window could be given.
    const std::vector<std::string> usage[] = {
        {"lc", "--parts-list"},
        {"lc", "--touchstone", "x.s2p"},
        {"lc", "--response", "--capacitors", "E12"},
        {"lc", "--response", "--parts", "--capacitors", "E7"},
        {"lc", "--response", "--inductor-q", "50"},
        {"lc", "--response", "--trials", "10"},
        {"lc", "--response", "--losses", "--inductor-q", "high"},
        {"lc", "--response", "--curves", "-", "--spice", "-"},
        {"lc-design", "--fewest", "--response"},
        {"lc", "--response", "--source-impedance", "50"},
        {"rcfilter", "--load-impedance", "1k"},
        {"rfpsn", "--response", "--yield", "--mask-pass-loss", "1"},
        {"lc", "--response", "--yield", "--mask-balance", "1"},
        {"lc", "--response", "--yield-circuit", "1"},
    };
    // Lines that break the usage rules: an option without the `--response`, `--parts`, `--losses`
    // or `--yield` it belongs to, an unknown series, a non-numeric Q, two exports to stdout, or a
    // mask of the wrong kind of design.
    for (const std::vector<std::string>& args : usage) {
        SCOPED_TRACE(args.back());
        const Result r = run(args);
        // Status 2 sets these apart from the refusals, which exit with 1; the error text is
        // printed on failure.
        EXPECT_EQ(r.status, 2) << r.err;
    }
}

}  // namespace
}  // namespace morvanex::cli::test
