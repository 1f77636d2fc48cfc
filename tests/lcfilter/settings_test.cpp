// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace morvanex::lcfilter {
namespace {

// choose_filter_type runs first and clears the bandpass-only centre and change, so these settings
// carry f_center 0 and z_change 0, which the entry test reads back. The band and impedance are set
// after it, so it cannot touch them.
Settings lowpass(double f_band, double z_circuit) {
    Settings s;
    choose_filter_type(s, FilterType::Lowpass);
    s.f_band = f_band;
    s.z_circuit = z_circuit;
    return s;
}

// Keeps the default Bandpass type of Settings{} and sets all four numbers directly, without
// choose_filter_type, so a centre of 0 can be given to reach the missing-centre refusal.
Settings bandpass(double f_center, double f_band, double z_circuit, double z_change) {
    Settings s;
    s.f_center = f_center;
    s.f_band = f_band;
    s.z_circuit = z_circuit;
    s.z_change = z_change;
    return s;
}

// tap_on is false because z_change is 0, and check accepts these settings, so a test can break one
// field of Settings{} at a time and expect a single refusal.
TEST(LcSettings, StartSettingsAreTheFivePoleChebyshevBandpass) {
    const Settings s;
    EXPECT_EQ(s.filter_type, FilterType::Bandpass);
    EXPECT_EQ(s.method, Method::Cheby010);
    EXPECT_EQ(s.poles, 5);
    EXPECT_EQ(s.f_center, 3600);
    EXPECT_EQ(s.f_band, 800);
    EXPECT_EQ(s.z_circuit, 500);
    EXPECT_EQ(s.z_change, 0);
    EXPECT_FALSE(s.tap_on());
    EXPECT_EQ(check(s), Refusal::None);
}

// The cases fix the order: centre, band, band below centre, impedance, change. Impedance and
// change are rounded half to even before comparing, so 49.5 becomes 50 and equals a 50-ohm
// impedance, while 50.5 becomes 50 and sits below 51. A nonzero impedance that rounds to 0, such
// as 0.4 or 0.5, is refused as BadImpedanceChange, not NoImpedance.
TEST(LcSettings, RunChecksInOrderAndTheFirstRefusalWins) {
    const struct {
        const char* what;
        Settings s;
        Refusal expected;
    } cases[] = {
        {"bandpass without centre", bandpass(0, 800, 500, 0), Refusal::NoCenterFrequency},
        {"centre is checked before the band", bandpass(0, 0, 0, 0), Refusal::NoCenterFrequency},
        {"a lowpass needs no centre", lowpass(800, 500), Refusal::None},
        {"no band", lowpass(0, 500), Refusal::NoBand},
        {"band is checked before the impedance", lowpass(0, 0), Refusal::NoBand},
        {"band above centre", bandpass(3600, 4000, 500, 0), Refusal::BandNotBelowCenter},
        {"band equal to centre", bandpass(3600, 3600, 500, 0), Refusal::BandNotBelowCenter},
        {"a lowpass cutoff has no upper bound", lowpass(4000, 500), Refusal::None},
        {"no impedance", bandpass(3600, 800, 0, 0), Refusal::NoImpedance},
        {"change equal to impedance", bandpass(3600, 800, 50, 50), Refusal::BadImpedanceChange},
        {"change above impedance", bandpass(3600, 800, 50, 75), Refusal::BadImpedanceChange},
        {"49.4 rounds to 49", bandpass(3600, 800, 50, 49.4), Refusal::None},
        {"49.5 rounds to the even 50", bandpass(3600, 800, 50, 49.5), Refusal::BadImpedanceChange},
        {"50.5 rounds to the even 50", bandpass(3600, 800, 51, 50.5), Refusal::None},
        {"lowpass impedance rounding to 0", lowpass(800, 0.4), Refusal::BadImpedanceChange},
        {"half an ohm rounds to 0", lowpass(800, 0.5), Refusal::BadImpedanceChange},
        {"one and a half ohms round to 2", lowpass(800, 1.5), Refusal::None},
        // Impedances beyond 32767 ohms compare as the numbers they are.
        {"large impedance", lowpass(800, 40000), Refusal::None},
        {"large impedance and change", bandpass(3600, 800, 100000, 70000), Refusal::None},
        {"large change above", bandpass(3600, 800, 70000, 100000), Refusal::BadImpedanceChange},
        {"change of 32768 below 40000", bandpass(3600, 800, 40000, 32768), Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the earliest refusal is returned, so a case with several faults expects just that
        // one.
        EXPECT_EQ(check(c.s), c.expected);
    }
}

// accept_entry stores the parsed text only when it returns Stored, and it checks nothing across
// fields: a 4000 band above a 3600 centre is taken and left to check. Empty covers an empty box
// and any text that is not a plain unsigned number, and the field keeps its value. A bandpass-only
// box on a lowpass is refused by type, yet an empty one is still reported as Empty.
TEST(LcSettings, EnterStoresANumberAndRefusesEverythingElse) {
    const auto low = [] { return lowpass(800, 500); };
    const auto band = [] { return Settings{}; };
    const struct {
        const char* what;
        // A factory, so every case builds its own starting settings.
        std::function<Settings()> start;
        Entry box;
        const char* text;
        EntryResult result;
        // Member pointer to the field read back after the entry, whatever the result.
        double Settings::*field;
        double stored;
    } cases[] = {
        {"centre", band, Entry::CenterFrequency, "455", EntryResult::Stored, &Settings::f_center,
         455},
        {"band", band, Entry::Band, "10.7", EntryResult::Stored, &Settings::f_band, 10.7},
        {"band above centre is taken", band, Entry::Band, "4000", EntryResult::Stored,
         &Settings::f_band, 4000},
        {"impedance with a leading zero", band, Entry::Impedance, "050", EntryResult::Stored,
         &Settings::z_circuit, 50},
        {"change", band, Entry::ImpedanceChange, "49.4", EntryResult::Stored, &Settings::z_change,
         49.4},
        {"zero is a number", band, Entry::Band, "0", EntryResult::Stored, &Settings::f_band, 0},
        {"empty box", band, Entry::Band, "", EntryResult::Empty, &Settings::f_band, 800},
        {"two points", band, Entry::Band, "1.2.3", EntryResult::Empty, &Settings::f_band, 800},
        {"lone point", band, Entry::Impedance, ".", EntryResult::Empty, &Settings::z_circuit, 500},
        {"pasted minus", band, Entry::Impedance, "-50", EntryResult::Empty, &Settings::z_circuit,
         500},
        {"centre for a lowpass", low, Entry::CenterFrequency, "3600",
         EntryResult::CenterNotForThisType, &Settings::f_center, 0},
        {"change for a lowpass", low, Entry::ImpedanceChange, "50",
         EntryResult::ChangeNotForThisType, &Settings::z_change, 0},
        {"empty centre for a lowpass", low, Entry::CenterFrequency, "", EntryResult::Empty,
         &Settings::f_center, 0},
        {"lowpass cutoff", low, Entry::Band, "7000", EntryResult::Stored, &Settings::f_band, 7000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps one case's stored value from reaching the next.
        Settings s = c.start();
        EXPECT_EQ(accept_entry(s, c.box, c.text), c.result);
        // For refused entries this proves the old value stayed: 800 for the band, 500 for the
        // impedance, and 0 for a lowpass centre or change.
        EXPECT_EQ(s.*c.field, c.stored);
    }
}

TEST(LcSettings, TypeChoiceAndBoxClicksForgetOnlyTheBandpassValues) {
    Settings s = bandpass(3600, 800, 500, 50);
    EXPECT_TRUE(s.tap_on());

    // Leaving bandpass clears only the centre and the change; the band and the impedance stay.
    choose_filter_type(s, FilterType::Highpass);
    EXPECT_EQ(s.f_center, 0);
    EXPECT_EQ(s.z_change, 0);
    EXPECT_EQ(s.f_band, 800);
    EXPECT_EQ(s.z_circuit, 500);

    // Back to bandpass: nothing comes back, so RUN stops for the missing centre.
    choose_filter_type(s, FilterType::Bandpass);
    // The type itself does switch back, even though the cleared values do not.
    EXPECT_EQ(s.filter_type, FilterType::Bandpass);
    EXPECT_EQ(check(s), Refusal::NoCenterFrequency);

    s = bandpass(3600, 800, 500, 50);
    // Clearing the centre, band and impedance boxes changes none of their values. Only the change
    // box is cleared, to 0, which turns the tap off.
    for (Entry box : {Entry::CenterFrequency, Entry::Band, Entry::Impedance}) clear_entry(s, box);
    EXPECT_EQ(s.f_center, 3600);
    EXPECT_EQ(s.f_band, 800);
    EXPECT_EQ(s.z_circuit, 500);
    EXPECT_EQ(s.z_change, 50);
    clear_entry(s, Entry::ImpedanceChange);
    EXPECT_EQ(s.z_change, 0);
    EXPECT_FALSE(s.tap_on());
}

}  // namespace
}  // namespace morvanex::lcfilter
