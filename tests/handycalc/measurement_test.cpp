// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/measurement.h"

#include <gtest/gtest.h>

#include <string>

#include "common/numbers.h"

namespace morvanex::handycalc {
namespace {

// The default readings print 666.7 and 1450.0, which fit z_out = R·(open − loaded)/loaded and z_in
// = R·loaded/(open − loaded) − source with R 1000, open 500, loaded 300 and source 50:
// 1000·200/300 = 666.7 and 1000·300/200 − 50 = 1450.
TEST(HandyMeasurement, KnownReadingsGiveTheKnownImpedances) {
    const Measurement at_load;
    EXPECT_EQ(format(at_load.z_out(), "###.0"), "666.7");
    EXPECT_EQ(format(at_load.z_in(), "###.0"), "1450.0");

    // The readings go R, open, loaded, source: 100·400/100 gives 400 ohms out, and 100·100/400 −
    // 50 gives −25 ohms in, which input_impedance_realistic rejects.
    const Measurement inconsistent{100, 500, 100, 50};
    EXPECT_EQ(format(inconsistent.z_out(), "###.0"), "400.0");
    EXPECT_DOUBLE_EQ(inconsistent.z_in(), -25);
    EXPECT_FALSE(input_impedance_realistic(inconsistent.z_in()));

    // With R at 0 the output figure is 0, printed ".0" because the pattern forces no digit before
    // the point, and the input figure is 0 − 50.
    const Measurement no_resistor{0, 500, 300, 50};
    EXPECT_EQ(format(no_resistor.z_out(), "###.0"), ".0");
    EXPECT_FALSE(input_impedance_realistic(no_resistor.z_in()));

    // Voltages that end up equal (a loaded reading that was never accepted) divide by zero.
    const Measurement equal{1000, 300, 300, 50};
    EXPECT_FALSE(input_impedance_realistic(equal.z_in()));
}

// Readings simulated from a known source and a known stage give those impedances back.
TEST(HandyMeasurement, SimulatedReadingsGiveTheImpedancesBack) {
    const double r = 1000;
    {
        const double z_out = 600;
        const double open = 1.0;
        // The loaded reading is the open one divided between the output impedance and R, so z_out
        // has to come back from the two readings and R alone.
        const double loaded = open * r / (z_out + r);
        EXPECT_NEAR((Measurement{r, open, loaded, 50}.z_out()), z_out, 1e-9);
    }
    {
        // A source e behind z_source drives the stage's z_in, first directly and then through R;
        // z_in must come back within 1e-6 ohm of 10000.
        const double z_source = 50, z_in = 10000, e = 1.0;
        const double open = e * z_in / (z_source + z_in);
        const double loaded = e * z_in / (z_source + r + z_in);
        EXPECT_NEAR((Measurement{r, open, loaded, z_source}.z_in()), z_in, 1e-6);
    }
}

// One typed entry: the box where Enter was pressed, the texts of all four boxes as typed, and the
// refusal expected.
struct EntryCase {
    const char* what;
    MeasureBox box;
    MeasureTexts texts;  // Loaded R, open volt, loaded volt, signal source
    MeasureRefusal refusal;
};

TEST(HandyMeasurement, EachBoxMakesItsChecksInItsOrder) {
    using R = MeasureRefusal;
    // huge is 10^308, still a finite double, and tiny is 10^-306; the cases that use them are
    // refused as out of range.
    const std::string huge = "1" + std::string(308, '0');
    const std::string tiny = "0." + std::string(305, '0') + "1";
    // Cases with two faults at once pin down each box's order of checks: its own text first, then
    // an empty loaded voltage before the other reading, then the comparison, zero and range.
    // Voltages are compared as whole numbers, so 300.5 against 300.4 is refused but 301 against
    // 300.5 passes; an R of 0 is accepted, and the source box checks only its own text.
    const EntryCase cases[] = {
        {"R empty", MeasureBox::LoadedR, {"", "500", "300", "50"}, R::OwnEmpty},
        {"R: loaded before open", MeasureBox::LoadedR, {"1000", "", "", "50"}, R::LoadedVoltEmpty},
        {"R: open empty", MeasureBox::LoadedR, {"1000", "", "300", "50"}, R::OpenVoltEmpty},
        {"R of 0 is accepted", MeasureBox::LoadedR, {"0", "500", "300", "50"}, R::None},
        {"R too large to divide by",
         MeasureBox::LoadedR,
         {huge, "500", "300", "50"},
         R::OutOfRange},
        {"open: no number", MeasureBox::OpenVolt, {"1000", "5..", "300", "50"}, R::OwnEmpty},
        {"open: loaded before R", MeasureBox::OpenVolt, {"", "500", "", "50"}, R::LoadedVoltEmpty},
        {"open: R empty", MeasureBox::OpenVolt, {"", "500", "300", "50"}, R::LoadedREmpty},
        {"open 300.5, loaded 300.4: both 300",
         MeasureBox::OpenVolt,
         {"1000", "300.5", "300.4", "50"},
         R::NotBelow},
        {"open 301, loaded 300.5 rounds to 300",
         MeasureBox::OpenVolt,
         {"1000", "301", "300.5", "50"},
         R::None},
        {"loaded: R before open", MeasureBox::LoadedVolt, {"", "", "300", "50"}, R::LoadedREmpty},
        {"loaded: open empty", MeasureBox::LoadedVolt, {"1000", "", "300", "50"}, R::OpenVoltEmpty},
        {"loaded above open", MeasureBox::LoadedVolt, {"1000", "500", "600", "50"}, R::NotBelow},
        {"loaded 0", MeasureBox::LoadedVolt, {"1000", "500", "0", "50"}, R::Zero},
        {"loaded so small the impedance overflows",
         MeasureBox::LoadedVolt,
         {"1000", "500", tiny, "50"},
         R::OutOfRange},
        {"readings above the 16-bit range compare too",
         MeasureBox::LoadedVolt,
         {"1000", "70000", "69000", "50"},
         R::None},
        {"source empty", MeasureBox::Source, {"1000", "500", "300", ""}, R::OwnEmpty},
        {"source 0", MeasureBox::Source, {"1000", "500", "300", "0"}, R::Zero},
        {"source is not checked against the others",
         MeasureBox::Source,
         {"", "", "", "75"},
         R::None},
    };
    // Every refused entry must hand back the stored readings unchanged, here the defaults.
    const Measurement stored;
    for (const EntryCase& c : cases) {
        const MeasureEntry entry = accept_entry(c.box, c.texts, stored);
        EXPECT_EQ(entry.refusal, c.refusal) << c.what;
        if (c.refusal != R::None) {
            EXPECT_EQ(entry.accepted.r_loaded, stored.r_loaded) << c.what;
            EXPECT_EQ(entry.accepted.v_loaded, stored.v_loaded) << c.what;
        }
    }
}

TEST(HandyMeasurement, AnAcceptedEntryChangesOnlyItsOwnValue) {
    const Measurement stored;
    // The other three texts differ from the stored values, so the result shows that only the open
    // reading is read from the texts and the rest come from the stored readings.
    const MeasureEntry entry = accept_entry(MeasureBox::OpenVolt, {"1", "800", "2", "3"}, stored);
    ASSERT_EQ(entry.refusal, MeasureRefusal::None);
    EXPECT_EQ(entry.accepted.v_open, 800);
    EXPECT_EQ(entry.accepted.r_loaded, 1000);
    EXPECT_EQ(entry.accepted.v_loaded, 300);
    EXPECT_EQ(entry.accepted.z_source, 50);
}

}  // namespace
}  // namespace morvanex::handycalc
