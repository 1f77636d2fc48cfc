// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanex::activefilter {
namespace {

// The fresh Settings start on Butterworth, which shows in both the method text and the working Q
// table, and check_run returning Ready proves the defaults pass the same range checks the run
// applies.
TEST(ActiveFilterSettings, StartFromTheWindowDefaults) {
    const Settings s;
    EXPECT_EQ(s.design_type, DesignType::LowpassUnity);
    EXPECT_EQ(s.method_text, "Butter Worth");
    EXPECT_EQ(s.stage_q, stage_table(Method::ButterWorth).q);
    EXPECT_EQ(s.cutoff_hz, 3400);
    EXPECT_EQ(s.key_cap_nf, 22);
    EXPECT_EQ(s.pole_count, 5);
    EXPECT_EQ(check_run(s), RunCheck::Ready);
}

// Enter in a box, from settings that hold other values than the defaults: an accepted text is
// stored, a refused one brings the box's default back.
TEST(ActiveFilterSettings, EnterStoresOrRefusesAndPutsTheDefaultBack) {
    // The value a box's field holds after the entry: the typed number when accepted, otherwise
    // that box's default (3400, 22 or 5), never the value it held before.
    struct Case {
        Box box;
        const char* text;
        EntryCheck check;
        double stored;
    };
    // Examples from the cases: "100000" is accepted and "100001" is refused, so the top bound is
    // inclusive; "0" and "0.0" are refused; text that does not parse, such as "1.2.3" or "..",
    // reports OutOfRange rather than a code of its own; "8.4" is refused because the range is
    // checked before rounding.
    const Case cases[] = {
        {Box::Cutoff, "", EntryCheck::Empty, 3400},
        {Box::Cutoff, "100000", EntryCheck::Accepted, 100000},
        {Box::Cutoff, "100001", EntryCheck::OutOfRange, 3400},
        {Box::Cutoff, "0", EntryCheck::OutOfRange, 3400},
        {Box::Cutoff, "0.5", EntryCheck::Accepted, 0.5},
        {Box::Cutoff, "1.2.3", EntryCheck::OutOfRange, 3400},  // not a number
        {Box::Cutoff, ".", EntryCheck::OutOfRange, 3400},
        {Box::KeyCapacitance, "", EntryCheck::Empty, 22},
        {Box::KeyCapacitance, "100000", EntryCheck::Accepted, 100000},
        {Box::KeyCapacitance, "100001", EntryCheck::OutOfRange, 22},
        {Box::KeyCapacitance, "0.0", EntryCheck::OutOfRange, 22},
        {Box::KeyCapacitance, "4.7", EntryCheck::Accepted, 4.7},
        {Box::KeyCapacitance, "..", EntryCheck::OutOfRange, 22},
        {Box::PoleCount, "", EntryCheck::Empty, 5},
        {Box::PoleCount, "1", EntryCheck::OutOfRange, 5},
        {Box::PoleCount, "1.9", EntryCheck::OutOfRange, 5},
        {Box::PoleCount, "2", EntryCheck::Accepted, 2},
        {Box::PoleCount, "8", EntryCheck::Accepted, 8},
        // The order is checked as typed, then rounded with halves to even.
        {Box::PoleCount, "2.5", EntryCheck::Accepted, 2},
        {Box::PoleCount, "3.5", EntryCheck::Accepted, 4},
        {Box::PoleCount, "7.5", EntryCheck::Accepted, 8},
        {Box::PoleCount, "6.4", EntryCheck::Accepted, 6},
        {Box::PoleCount, "8.4", EntryCheck::OutOfRange, 5},
        {Box::PoleCount, "88", EntryCheck::OutOfRange, 5},
        {Box::PoleCount, "3..", EntryCheck::OutOfRange, 5},
    };
    // Each case starts from 1000, 10 and 7, none of them a default, so restoring a default can be
    // told apart from leaving the field alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(default_text(c.box)) + " box, \"" + c.text + "\"");
        Settings s;
        s.cutoff_hz = 1000;
        s.key_cap_nf = 10;
        s.pole_count = 7;
        // check_entry only judges the text; accept_entry must give the same verdict and also store
        // it.
        EXPECT_EQ(check_entry(c.box, c.text), c.check);
        EXPECT_EQ(accept_entry(s, c.box, c.text), c.check);
        // The box's own value changes; the others' stay.
        EXPECT_EQ(s.cutoff_hz, c.box == Box::Cutoff ? c.stored : 1000);
        EXPECT_EQ(s.key_cap_nf, c.box == Box::KeyCapacitance ? c.stored : 10);
        EXPECT_EQ(s.pole_count, c.box == Box::PoleCount ? c.stored : 7);
        // Whether accepted or restored, the settings must stay runnable after any entry.
        EXPECT_EQ(check_run(s), RunCheck::Ready);
    }
}

// Fields set directly bypass the boxes, so check_run repeats the bounds and names the first field
// found out of range: a zero cutoff, 100001 nF and nine poles each fail on their own.
TEST(ActiveFilterSettings, RunRefusesSettingsNoBoxWouldAccept) {
    Settings zero_cutoff;
    zero_cutoff.cutoff_hz = 0;
    EXPECT_EQ(check_run(zero_cutoff), RunCheck::BadCutoff);
    Settings huge_capacitance;
    huge_capacitance.key_cap_nf = 100001;
    EXPECT_EQ(check_run(huge_capacitance), RunCheck::BadKeyCapacitance);
    Settings order_nine;
    order_nine.pole_count = 9;
    EXPECT_EQ(check_run(order_nine), RunCheck::BadPoleCount);
}

// The default texts are the values a refused entry restores in the test above.
TEST(ActiveFilterSettings, TypeCaptionsAndDefaultTexts) {
    EXPECT_STREQ(design_caption(DesignType::LowpassUnity), "Lowpass A=1");
    EXPECT_STREQ(design_caption(DesignType::LowpassGain), "Lowpass A>1");
    EXPECT_STREQ(design_caption(DesignType::HighpassUnity), "Highpass A=1");
    EXPECT_STREQ(default_text(Box::Cutoff), "3400");
    EXPECT_STREQ(default_text(Box::KeyCapacitance), "22");
    EXPECT_STREQ(default_text(Box::PoleCount), "5");
}

}  // namespace
}  // namespace morvanex::activefilter
