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
#include "lcfilter/messages.h"
#include "rcfilter/messages.h"
#include "rfpsn/messages.h"

namespace morvanex::cli::test {
namespace {

std::string lines(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n";
}

TEST(Refusals, EachWindowsMessageOnStandardErrorWithStatusOne) {
    using handycalc::EntryCheck;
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
        SCOPED_TRACE(args[0] + " " + args[1]);
        ASSERT_FALSE(message.text.empty());
        const Result r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, lines(message.text));
        EXPECT_EQ(r.out, "");
    }
}

TEST(Refusals, TheWindowsOwnTextsReachTheCommandLine) {
    // Spot checks of texts as the windows show them (the scenarios check the windows).
    EXPECT_EQ(run({"afpsn", "--stages", "12"}).err,
              "段数の指定が間違っているか、 ENTER キーを押すのを忘れています。\n");
    EXPECT_EQ(run({"level", "--dbu", "0"}).err, "無茶を言わないで、ちょ！\n");
}

TEST(Refusals, WhatNoWindowCouldBeGivenIsAUsageError) {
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
        {"pad", "--spice", "x.cir"},  // no circuit for this tool
        {"afpsn", "--language", "fr"},
        {"afpsn", "--language"},
        {"--language=en"},  // no command
    };
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& a : args) line += a + " ";
        SCOPED_TRACE(line);
        const Result r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: morvanex-cli"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// --language en gives the window's refusal in English, wherever the option stands; the next
// run without it is Japanese again.
TEST(Refusals, InEnglishWhenAskedFor) {
    const Result english = run({"afpsn", "--stages", "12", "--language", "en"});
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.err, "The number of stages is wrong, or Enter was not pressed.\n");
    const Result first = run({"--language=en", "rcfilter", "--cutoff", "0"});
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.err, "Zero cannot be calculated.\n");
    const Result japanese = run({"afpsn", "--stages", "12"});
    EXPECT_EQ(japanese.err, "段数の指定が間違っているか、 ENTER キーを押すのを忘れています。\n");
    EXPECT_EQ(run({"afpsn", "--stages", "12", "--language", "ja"}).err, japanese.err);
    // Figures are the same in either language.
    EXPECT_EQ(run({"lc", "--language", "en"}).out, run({"lc"}).out);
}

}  // namespace
}  // namespace morvanex::cli::test
