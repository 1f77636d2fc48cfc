// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace morvanex::lcfilter {
namespace {

// The worked designs: each value's number in its unit, its unit and its printed text.
TEST(LcScaling, WorkedDesignsGiveTheirValuesUnitsAndTexts) {
    const auto lowpass = lowpass_values(prototype(Method::Cheby010, 5), 7000, 50);
    const auto highpass = highpass_values(prototype(Method::Cheby010, 5), 7000, 50);
    const auto audio = lowpass_values(prototype(Method::ButterWorth, 3), 1, 600);
    // The window's start design, and the same with a 50-ohm tap at both ends.
    const auto start = bandpass_values(prototype(Method::Cheby010, 5), 800, 3600, 500, 0);
    const auto tapped = bandpass_values(prototype(Method::Cheby010, 5), 800, 3600, 500, 50);
    // A z_change of 0 builds no divider, while 50 builds both; the assertions also guard the
    // dereferences of the dividers in the table below.
    ASSERT_FALSE(start.input_divider);
    ASSERT_TRUE(tapped.input_divider && tapped.output_divider);

    // number is the expected value in the chosen unit, unit keeps its leading space, and text is
    // the printed form. Its precision depends on the filter: two decimals for every lowpass value,
    // one for every highpass value, and it varies by value in the bandpass. The tapped dividers
    // rebuild P1 C: 667.33 * 1442.95 / (667.33 + 1442.95) is about 456.30 pF, and ((667.33 +
    // 1442.95) / 667.33)^2 is about 10, that is 500 / 50.
    const struct {
        const char* what;
        Value got;
        double number;
        const char* unit;
        const char* text;
    } cases[] = {
        {"lowpass C1", lowpass[0], 521.49, " pF", "521.49 pF"},
        {"lowpass L2", lowpass[1], 1.5588, " uH", "1.56 uH"},
        {"lowpass C3", lowpass[2], 898.09, " pF", "898.09 pF"},
        {"lowpass L4", lowpass[3], 1.5588, " uH", "1.56 uH"},
        {"lowpass C5", lowpass[4], 521.49, " pF", "521.49 pF"},
        {"highpass C1", highpass[0], 396.52, " pF", "396.5 pF"},
        {"highpass L2, below 1 uH", highpass[1], 829.06, " nH", "829.1 nH"},
        {"highpass C3", highpass[2], 230.24, " pF", "230.2 pF"},
        {"highpass C5", highpass[4], 396.52, " pF", "396.5 pF"},
        {"audio lowpass C1, 10000 pF and up", audio[0], 265.26, " nF", "265.26 nF"},
        {"audio lowpass L2, 1000 uH and up", audio[1], 190.99, " mH", "190.99 mH"},
        {"audio lowpass C3", audio[2], 265.26, " nF", "265.26 nF"},
        {"bandpass P1 C, below 10 nF", start.resonators[0].capacitor, 456.30, " pF", "456.3 pF"},
        {"bandpass P1 L", start.resonators[0].inductor, 4.2834, " uH", "4.28 uH"},
        {"bandpass S2 L", start.resonators[1].inductor, 136.40, " uH", "136.4 uH"},
        {"bandpass S2 C", start.resonators[1].capacitor, 14.330, " pF", "14.33 pF"},
        {"bandpass P3 C", start.resonators[2].capacitor, 785.83, " pF", "785.8 pF"},
        {"bandpass P3 L", start.resonators[2].inductor, 2.4872, " uH", "2.49 uH"},
        {"bandpass S4 C", start.resonators[3].capacitor, 14.330, " pF", "14.33 pF"},
        {"bandpass P5 C", start.resonators[4].capacitor, 456.30, " pF", "456.3 pF"},
        {"bandpass P5 L", start.resonators[4].inductor, 4.2834, " uH", "4.28 uH"},
        {"tapped P1 L stays", tapped.resonators[0].inductor, 4.2834, " uH", "4.28 uH"},
        {"tapped input Ct", tapped.input_divider->upper, 667.33, " pF", "667.3 pF"},
        {"tapped input Cb", tapped.input_divider->lower, 1442.95, " pF", "1443.0 pF"},
        {"tapped output Ct", tapped.output_divider->upper, 667.33, " pF", "667.3 pF"},
        {"tapped output Cb", tapped.output_divider->lower, 1442.95, " pF", "1443.0 pF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The number must lie within 5 parts in 100000 of the rounded expected figure, about 0.026
        // for 521.49, while the unit and the text must match exactly.
        EXPECT_NEAR(c.got.number, c.number, 5e-5 * c.number);
        EXPECT_EQ(c.got.unit, c.unit);
        EXPECT_EQ(c.got.text(), c.text);
    }
}

// The plain choosers take pF and uH. 10000 pF already reads as nF, 1 uH stays uH, 1000 uH reads as
// mH, and nothing goes past nF or mH. The bandpass inductor chooser moves 1 uH itself to nH and
// never uses mH. The bandpass capacitor chooser takes nF, as 5 becoming 5000 pF shows, and its
// second argument lets 5 nF keep its nF while 1.5 nF still drops to pF.
TEST(LcScaling, UnitChoicesAtTheirThresholds) {
    const struct {
        const char* what;
        Quantity got;
        double number;
        const char* unit;
    } cases[] = {
        {"capacitor just below 10000 pF", choose_capacitor_unit(9999.5), 9999.5, " pF"},
        {"capacitor at 10000 pF", choose_capacitor_unit(10000), 10, " nF"},
        {"no unit above nF", choose_capacitor_unit(1e7), 10000, " nF"},
        {"inductor of 1 uH", choose_inductor_unit(1), 1, " uH"},
        {"inductor below 1 uH", choose_inductor_unit(0.5), 500, " nH"},
        {"inductor at 1000 uH", choose_inductor_unit(1000), 1, " mH"},
        {"no unit above mH", choose_inductor_unit(5e6), 5000, " mH"},
        {"bandpass inductor of 1 uH", choose_bandpass_inductor_unit(1), 1000, " nH"},
        {"bandpass inductor above 1 uH", choose_bandpass_inductor_unit(1.25), 1.25, " uH"},
        {"no mH in a bandpass", choose_bandpass_inductor_unit(5000), 5000, " uH"},
        {"bandpass capacitor at 10 nF", choose_bandpass_capacitor_unit(10, false), 10, " nF"},
        {"bandpass capacitor below 10 nF", choose_bandpass_capacitor_unit(5, false), 5000, " pF"},
        {"9-pole middle at 5 nF", choose_bandpass_capacitor_unit(5, true), 5, " nF"},
        {"9-pole middle at 1.5 nF", choose_bandpass_capacitor_unit(1.5, true), 1500, " pF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The choosers only rescale by powers of 1000, for example 0.5 uH to 500 nH, so the
        // numbers are compared to within a few units in the last place rather than to a tolerance.
        EXPECT_DOUBLE_EQ(c.got.number, c.number);
        EXPECT_EQ(c.got.unit, c.unit);
    }
}

// A Constant K 9-pole bandpass has equal capacitors at positions 3, 5 and 7, here about
// 5 nF: only the middle one keeps its nF.
TEST(LcScaling, NinePoleMiddleCapacitorKeepsItsNanofarads) {
    // Constant K with a 636.6 kHz band at a 10000 kHz centre and 100 ohms puts about 5000.2 pF at
    // positions 3, 5 and 7, which are indices 2, 4 and 6. Only index 4, the middle, prints as 5.0
    // nF; its equal neighbours print in pF.
    const auto v = bandpass_values(prototype(Method::ConstantK, 9), 636.6, 10000, 100, 0);
    EXPECT_EQ(v.resonators[2].capacitor.text(), "5000.2 pF");
    EXPECT_EQ(v.resonators[4].capacitor.text(), "5.0 nF");
    EXPECT_EQ(v.resonators[6].capacitor.text(), "5000.2 pF");
}

// The divider is two capacitors in series that make the end capacitor again, with the node
// seeing z_circuit where the tap sees z_change. Each end comes from its own capacitor, which
// matters for the Bessel ladder, whose two ends differ.
TEST(LcScaling, EachEndDividerStepsTheImpedanceAndKeepsItsEndCapacitor) {
    // A 5-pole Bessel bandpass, 200 kHz band at 7000 kHz, 600 ohms, tapped to 50 ohms. The two end
    // capacitors differ, so each divider has its own target.
    const auto v = bandpass_values(prototype(Method::Bessel, 5), 200, 7000, 600, 50);
    ASSERT_TRUE(v.input_divider && v.output_divider);
    const Value& c1 = v.resonators[0].capacitor;
    const Value& c5 = v.resonators[4].capacitor;
    // Differing texts make sure the loop checks two distinct ends, not one end twice.
    EXPECT_NE(c1.text(), c5.text());
    for (const auto& [end, d] :
         {std::pair{c1, *v.input_divider}, std::pair{c5, *v.output_divider}}) {
        SCOPED_TRACE(end.text());
        // Both divider capacitors carry their end capacitor's unit, so the series formula below
        // can use the bare numbers.
        EXPECT_EQ(d.upper.unit, end.unit);
        EXPECT_EQ(d.lower.unit, end.unit);
        // Ct * Cb / (Ct + Cb) must give back the end capacitor to 1 part in 10^9.
        const double series = d.upper.number * d.lower.number / (d.upper.number + d.lower.number);
        EXPECT_NEAR(series, end.number, 1e-9 * end.number);
        // Impedance ratio of a capacitive tap: ((Ct + Cb) / Ct)^2.
        const double ratio = std::pow((d.upper.number + d.lower.number) / d.upper.number, 2);
        // 600 / 50 is 12, so (Ct + Cb) / Ct must be sqrt(12), about 3.46, which makes Cb about
        // 2.46 times Ct.
        EXPECT_NEAR(ratio, 600.0 / 50.0, 1e-9);
    }
}

// Impedances print rounded to whole ohms with the ohm sign, so 49.4 gives 49. The lowpass pattern
// prints one decimal and drops a leading zero, as .5 KHz shows, while the bandpass pattern prints
// no decimals.
TEST(LcScaling, ImpedanceAndFrequencyTexts) {
    EXPECT_EQ(impedance_text(500), "500 Ω");
    EXPECT_EQ(impedance_text(49.4), "49 Ω");
    EXPECT_EQ(frequency_text(7000, patterns::lowpass_frequency), "7000.0 KHz");
    EXPECT_EQ(frequency_text(0.5, patterns::lowpass_frequency), ".5 KHz");
    EXPECT_EQ(frequency_text(3600, patterns::bandpass_frequency), "3600 KHz");
}

}  // namespace
}  // namespace morvanex::lcfilter
