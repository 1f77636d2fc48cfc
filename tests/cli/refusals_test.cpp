// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows refuse, the commands refuse with the same message on standard error and
// exit status 1; what no window could be given is a usage error with exit status 2.
#include <gtest/gtest.h>

#include <algorithm>

#include "activefilter/messages.h"
#include "afpsn/messages.h"
#include "afpsn/optimum/optimum_texts.h"
#include "afpsn/parts/parts_texts.h"
#include "afpsn/response/response_texts.h"
#include "cli/cli_run.h"
#include "handycalc/messages.h"
#include "lcfilter/designer/designer_state.h"
#include "lcfilter/messages.h"
#include "rcfilter/messages.h"
#include "rfpsn/messages.h"

namespace morvanex::cli::test {
namespace {

// The expected standard error is the message text with each carriage return turned into a newline
// and one newline added, so "a\rb" is expected as "a\nb\n".
std::string lines(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n";
}

TEST(Refusals, EachWindowsMessageOnStandardErrorWithStatusOne) {
    using handycalc::EntryCheck;
    // Each case pairs a command line with the message the window shows for the same entry. A count
    // such as "6.5" stages reaches the window and is refused there with status 1, unlike "7k",
    // which is a usage error.
    const std::pair<std::vector<std::string>, Message> cases[] = {
        {{"afpsn", "--stages", "12"}, afpsn::run_refusal_message(afpsn::Settings::Refusal::Stages)},
        {{"afpsn", "--stages", "6.5"},
         afpsn::run_refusal_message(afpsn::Settings::Refusal::Stages)},
        {{"afpsn", "--centre", "50"}, afpsn::run_refusal_message(afpsn::Settings::Refusal::Centre)},
        {{"afpsn", "--centre", "40k"}, afpsn::centre_not_a_number_message()},
        {{"rc-table", "--set", "RU1=0"}, afpsn::rc_refusal_message(afpsn::RcRefusal::Zero, 7)},
        {{"rc-table", "--set", "CU9=10n"},
         afpsn::rc_refusal_message(afpsn::RcRefusal::NoSuchStage, 7)},
        {{"rc-table", "--set", "CU1=1e-30"},
         afpsn::rc_refusal_message(afpsn::RcRefusal::PartnerTooLarge, 7)},
        {{"rfpsn", "--r1", "0"},
         rfpsn::rc_refusal_message(rfpsn::RcBox::Resistor1, rfpsn::RcRefusal::Zero)},
        {{"rfpsn", "--hf-frequency", "0"},
         rfpsn::hf_refusal_message(rfpsn::HfBox::Frequency, rfpsn::HfRefusal::Zero)},
        {{"rcfilter", "--cutoff", "0"},
         rcfilter::redraw_refusal_message(rcfilter::Settings::Refusal::ZeroFrequency)},
        {{"rcfilter", "--key-capacitor", "0"},
         rcfilter::key_capacitor_entry_message(rcfilter::Settings::EntryRefusal::Zero)},
        {{"lc", "--type", "lowpass", "--centre", "3600k"},
         lcfilter::entry_message(lcfilter::EntryResult::CenterNotForThisType)},
        {{"lc", "--type", "highpass", "--impedance-change", "50"},
         lcfilter::entry_message(lcfilter::EntryResult::ChangeNotForThisType)},
        {{"lc", "--bandwidth", "4M"},
         lcfilter::run_refusal_message(lcfilter::Refusal::BandNotBelowCenter)},
        {{"lc", "--impedance", "50", "--impedance-change", "50"},
         lcfilter::run_refusal_message(lcfilter::Refusal::BadImpedanceChange)},
        {{"lc", "--type", "lowpass", "--impedance", "0.4"},
         lcfilter::run_refusal_message(lcfilter::Refusal::BadImpedanceChange)},
        {{"lc", "--cutoff", "0"}, lcfilter::run_refusal_message(lcfilter::Refusal::NoBand)},
        {{"active", "--cutoff", "100001"},
         activefilter::entry_message(activefilter::Box::Cutoff,
                                     activefilter::EntryCheck::OutOfRange)},
        {{"active", "--poles", "1"},
         activefilter::entry_message(activefilter::Box::PoleCount,
                                     activefilter::EntryCheck::OutOfRange)},
        {{"active", "--poles", "8.6"},
         activefilter::entry_message(activefilter::Box::PoleCount,
                                     activefilter::EntryCheck::OutOfRange)},
        {{"pad", "--attenuation", "0"},
         handycalc::pad_message(handycalc::PadBox::Att, EntryCheck::Zero)},
        {{"impedance", "--open-volt", "300.5m", "--loaded-volt", "300.4m"},
         handycalc::measure_message(handycalc::MeasureBox::OpenVolt,
                                    handycalc::MeasureRefusal::NotBelow)},
        {{"impedance", "--source", "0"},
         handycalc::measure_message(handycalc::MeasureBox::Source,
                                    handycalc::MeasureRefusal::Zero)},
        {{"level", "--dbu", "0"},
         handycalc::level_message(handycalc::LevelBox::Dbu, EntryCheck::Zero)},
        {{"resonance", "--frequency", "0"},
         handycalc::resonance_message(handycalc::ResonanceBox::Frequency, EntryCheck::Zero)},
        {{"psn-response", "--band-low", "3k", "--band-high", "300"},
         afpsn::tolerance_refusal_message(afpsn::ToleranceSettings::Refusal::Band)},
        {{"psn-response", "--trials", "2.5"},
         afpsn::tolerance_refusal_message(afpsn::ToleranceSettings::Refusal::Trials)},
        {{"psn-response", "--seed", "-1"},
         afpsn::tolerance_refusal_message(afpsn::ToleranceSettings::Refusal::Seed)},
        {{"psn-optimum", "--sections", "21"},
         Message{afpsn::optimum_refusal_text(afpsn::OptimumSettings::Refusal::Sections),
                 " Optimum"}},
        {{"psn-optimum", "--capacitors", "mine", "--my-values", "1n 4.7k"},
         Message{afpsn::parts_refusal_text(afpsn::PartsRefusal::OwnedUnknownSuffix, "4.7k"),
                 " Optimum"}},
        {{"psn-response", "--capacitors", "e12", "--level-low", "100k", "--level-high", "10k"},
         Message{afpsn::parts_refusal_text(afpsn::PartsRefusal::LevelOrder), " Response"}},
    };
    for (const auto& [args, message] : cases) {
        // Every case has at least two arguments, so args[1] is always there for the trace label.
        SCOPED_TRACE(args[0] + " " + args[1]);
        // A non-empty message is needed, or an empty text would only check for a lone newline.
        ASSERT_FALSE(message.text.empty());
        const Result r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, lines(message.text));
        // A refusal prints nothing on standard output.
        EXPECT_EQ(r.out, "");
    }
}

TEST(Refusals, TheWindowsOwnTextsReachTheCommandLine) {
    // Spot checks of texts as the windows show them (the scenarios check the windows).
    EXPECT_EQ(run({"afpsn", "--stages", "12"}).err,
              "段数の指定が間違っているか、 ENTER キーを押すのを忘れています。\n");
    // The level refusal for a zero dBu entry, as the window shows it in Japanese by default.
    EXPECT_EQ(run({"level", "--dbu", "0"}).err, "無茶を言わないで、ちょ！\n");
}

TEST(Refusals, WhatNoWindowCouldBeGivenIsAUsageError) {
    // Arguments that fail before any window check: unknown commands or options, missing or
    // malformed values, options that exclude each other, and exports a tool does not have. The
    // first case is no arguments at all.
    const std::vector<std::string> cases[] = {
        {},
        {"nonsense"},
        {"--nonsense"},
        {"afpsn", "--nonsense"},
        {"afpsn", "--stages"},             // missing value
        {"afpsn", "--stages", "seven"},    // not a number
        {"afpsn", "--centre", "350x"},     // unknown suffix
        {"afpsn", "--stages", "7k"},       // no suffix on a count
        {"afpsn", "--suppression", "65"},  // no such option button
        {"afpsn", "7"},                    // no positional arguments
        {"afpsn", "--json", "--csv"},
        {"afpsn", "--json=yes"},
        {"rc-table", "--set", "RX1=5"},
        {"rc-table", "--set", "RU11=5k"},
        {"rc-table", "--set", "RU1"},
        {"rfpsn", "--r1", "1k", "--c1", "100p"},
        {"lc", "--method", "cheby0.2"},
        {"lc", "--poles", "4"},
        {"lc", "--cutoff", "1k", "--bandwidth", "1k"},
        {"level", "--dbm", "0", "--dbv", "0"},
        {"resonance", "--inductance", "1u", "--capacitance", "1n"},
        {"pad", "--spice", "x.cir"},      // no circuit for this tool
        {"lc", "--touchstone", "x.s2p"},  // no Touchstone export in this window
        {"lc-design", "--family", "cauer"},
        {"lc-design", "--shape", "notch"},
        {"lc-design", "--first-element", "shunt"},
        {"lc-design", "--order", "7k"},       // no suffix on a count
        {"lc-design", "--cutoff", "30x"},     // unknown suffix
        {"lc-design", "--ripple", "0.1mdB"},  // no suffix on dB
        {"lc-design", "--fewest", "--spice", "x.cir"},
        {"lc-design", "--spice", "-", "--touchstone", "-"},
        {"lc-design", "--touchstone", "x.s2p", "--touchstone-format", "2.0"},
        {"lc-design", "--touchstone-format", "2"},  // no file to write it to
        {"afpsn", "--touchstone-format", "1"},      // no Touchstone export in this window
        {"afpsn", "--language", "fr"},
        {"afpsn", "--language"},
        {"--language=en"},  // no command
    };
    for (const auto& args : cases) {
        std::string line;
        // The arguments are joined with spaces for the trace, so a failure shows the whole command
        // line.
        for (const std::string& a : args) line += a + " ";
        SCOPED_TRACE(line);
        const Result r = run(args);
        // Usage errors exit with 2, print the usage line on standard error, and print nothing on
        // standard output.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: morvanex-cli"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// lc-design refuses what the LC designer window refuses, with its message: each case's
// options and the same texts typed into the window's boxes.
TEST(Refusals, LcDesignAsTheDesignerWindowRefuses) {
    namespace designer = lcfilter::designer;
    using designer::Box;
    // One refusal case: the options given to lc-design and the same text typed into the matching
    // window box; fewest picks the window's find-fewest action instead of design.
    struct LcCase {
        std::vector<std::string> args;
        Box box;
        std::string typed;  // into `box`
        bool fewest = false;
    };
    const LcCase cases[] = {
        {{"--order", "16"}, Box::Order, "16"},
        {{"--order", "7.5"}, Box::Order, "7.5"},
        {{"--ripple", "5"}, Box::Ripple, "5"},
        {{"--cutoff", "0"}, Box::Cutoff, "0"},
        {{"--load-r", "-50"}, Box::LoadR, "-50"},
        {{"--cutoff", "1e300"}, Box::Cutoff, "1e300"},
        {{"--load-r", "1e20"}, Box::LoadR, "1e20"},
        // The mask's stop edge below its cutoff.
        {{"--fewest", "--stop-edge", "7M"}, Box::StopEdge, "7M", true},
    };
    for (const LcCase& c : cases) {
        std::vector<std::string> args = {"lc-design"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(args[1] + " " + args.back());
        // A fresh window for each case, so no earlier case's entries carry over.
        designer::LcDesignerState window;
        designer::Entered e = designer::entered_of(window.settings());
        e.text(c.box) = c.typed;
        // The window is asked first, so that each case is checked against a real refusal message.
        const designer::Outcome refused = c.fewest ? window.find_fewest(e) : window.design(e);
        ASSERT_FALSE(refused.done());
        const Result r = run(args);
        EXPECT_EQ(r.status, 1);
        // Here the message is compared with only a newline added, without the carriage-return
        // conversion that lines() makes.
        EXPECT_EQ(r.err, refused.message + "\n");
        EXPECT_EQ(r.out, "");
    }
    // In English the designer's own words are unchanged.
    EXPECT_EQ(run({"lc-design", "--order", "16", "--language", "en"}).err,
              "Order: a whole number from 2 to 15 for Chebyshev ladders.\n");
}

// Settings that make no ladder: why on standard error, the nearest that can be built on
// standard output with the options that ask for them, and each of those builds.
TEST(Refusals, LcDesignOffersTheNearestLadders) {
    // Order 6 is refused with status 1, yet with --json standard output still holds a JSON
    // document listing the alternatives.
    const Result r = run({"lc-design", "--order", "6", "--json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "An even-order Chebyshev ladder of order 6 passes DC at the bottom of its ripple: it "
              "needs a load further from the source than 50 Ω (equal terminations never work). "
              "See the nearest ladders that can be built.\n");
    // parse throws if standard output is not valid JSON, which fails the test.
    const nlohmann::json j = nlohmann::json::parse(r.out);
    const nlohmann::json& rows = j["tables"]["alternatives"];
    // Exactly two alternatives: the modified even-order form and a changed load.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["change"]["text"], "modified even-order form (passes DC whole)");
    EXPECT_EQ(rows[0]["options"]["text"], "--even-order modified");
    EXPECT_EQ(rows[1]["change"]["text"], "load 36.89 Ω");
    EXPECT_EQ(rows[1]["options"]["text"], "--load-r 36.89");
    // Each suggested option set, taken as given, builds a ladder and exits 0.
    EXPECT_EQ(run({"lc-design", "--order", "6", "--load-r", "36.89"}).status, 0);
    EXPECT_EQ(run({"lc-design", "--order", "6", "--even-order", "modified"}).status, 0);
    // Standard output given to a file's text gets nothing else.
    const Result netlist = run({"lc-design", "--order", "6", "--spice", "-"});
    EXPECT_EQ(netlist.status, 1);
    EXPECT_EQ(netlist.out, "");
    // The readable table carries the window's heading.
    EXPECT_NE(run({"lc-design", "--order", "6"}).out.find("Nearest that can be built"),
              std::string::npos);
}

// --language en gives the window's refusal in English, wherever the option stands; the next
// run without it is Japanese again.
TEST(Refusals, InEnglishWhenAskedFor) {
    // --language en after the command's options selects English.
    const Result english = run({"afpsn", "--stages", "12", "--language", "en"});
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.err, "The number of stages is wrong, or Enter was not pressed.\n");
    // The --language=en form before the command name also works.
    const Result first = run({"--language=en", "rcfilter", "--cutoff", "0"});
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.err, "Zero cannot be calculated.\n");
    // The next run without the option is in Japanese again, so the choice lasts only for that run.
    const Result japanese = run({"afpsn", "--stages", "12"});
    EXPECT_EQ(japanese.err, "段数の指定が間違っているか、 ENTER キーを押すのを忘れています。\n");
    // Asking for ja gives the same text as giving no language.
    EXPECT_EQ(run({"afpsn", "--stages", "12", "--language", "ja"}).err, japanese.err);
    // Figures are the same in either language.
    EXPECT_EQ(run({"lc", "--language", "en"}).out, run({"lc"}).out);
}

}  // namespace
}  // namespace morvanex::cli::test
