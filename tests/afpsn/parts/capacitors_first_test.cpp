// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/capacitors_first.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/e_series.h"
#include "afpsn/optimum/optimum.h"
#include "afpsn/parts/owned_values.h"

namespace morvanex::afpsn {
namespace {

// Only the count differs from the default settings, whose band gives the -63.74 and -87.00 dB
// figures expected below.
OptimumDesign optimum_of(int sections) {
    OptimumSettings s;
    s.sections = sections;
    return design_optimum(s);
}

// Membership test with a relative tolerance of 1e-12. A value already in the series is its own
// nearest member, so the ratio is 1.
bool in_series(double value, ESeries series) {
    return std::abs(nearest_in_series(value, series) / value - 1) < 1e-12;
}

TEST(AfpsnCapacitorsFirst, E12CapacitorsAndPairedResistorsComeCloseToTheIdeal) {
    struct Case {
        int sections;
        double ideal_db;  // the unrounded network's worst over 300-3000 Hz
        double allowed_db;
    };
    // The 4+4 design must land within 6 dB of its ideal (below -81 dB), and the 3+3 design within
    // 3 dB (below -60.74 dB).
    for (const Case& k : {Case{4, -87.00, 6}, Case{3, -63.74, 3}}) {
        const OptimumDesign ideal = optimum_of(k.sections);
        ASSERT_NEAR(ideal.worst.suppression_db, k.ideal_db, 0.005);
        PartsSettings s;
        s.capacitors = CapacitorSource::E12;
        s.resistors = ResistorMake::E96Pair;
        // The search takes each line's ideal pole frequencies and the band, and chooses parts to
        // place those poles.
        const PartsSearch found = capacitors_first(poles_of(ideal.network), s, {300, 3000});
        ASSERT_TRUE(found.list) << k.sections;
        EXPECT_LT(found.list->worst.suppression_db, k.ideal_db + k.allowed_db) << k.sections;
        // The parts are what the list says: E12 capacitors, E96 resistors, resistors in range.
        for (const auto* line : {&found.list->upper, &found.list->lower}) {
            ASSERT_EQ(line->size(), static_cast<std::size_t>(k.sections));
            for (const BuiltSection& b : *line) {
                EXPECT_TRUE(in_series(b.c_nf, ESeries::E12)) << b.c_nf;
                EXPECT_TRUE(in_series(b.r.first_ohm, ESeries::E96)) << b.r.first_ohm;
                // A second_ohm of zero marks a single resistor, not a pair.
                if (b.r.second_ohm > 0) {
                    EXPECT_TRUE(in_series(b.r.second_ohm, ESeries::E96));
                }
                // The check allows 1 % of slack on either side of the resistor range.
                EXPECT_GE(b.r_kohm(), 0.99 * s.r_low_kohm);
                EXPECT_LE(b.r_kohm(), 1.01 * s.r_high_kohm);
            }
        }
        // The figure is the network's own.
        EXPECT_DOUBLE_EQ(found.list->worst.suppression_db,
                         worst_suppression(found.list->network(), 300, 3000).suppression_db);
    }
}

// Figures to report for each resistor make; even single parts beat rounding every part on its
// own (about -33 dB for 3+3).
TEST(AfpsnCapacitorsFirst, ReportsEveryResistorMake) {
    for (int sections : {3, 4}) {
        const OptimumDesign ideal = optimum_of(sections);
        for (ResistorMake make :
             {ResistorMake::E96, ResistorMake::E96Pair, ResistorMake::E24Pair}) {
            PartsSettings s;
            s.resistors = make;
            const PartsSearch found = capacitors_first(poles_of(ideal.network), s, {300, 3000});
            ASSERT_TRUE(found.list);
            // The printed line is there for reading only. The one requirement is below -45 dB for
            // every make and count.
            std::printf("%d+%d, E12 capacitors, %s: %.2f dB (ideal %.2f dB)\n", sections, sections,
                        make == ResistorMake::E96       ? "single E96"
                        : make == ResistorMake::E96Pair ? "E96 pairs"
                                                        : "E24 pairs",
                        found.list->worst.suppression_db, ideal.worst.suppression_db);
            // For comparison, rounding each part on its own reaches about -33 dB for 3+3.
            EXPECT_LT(found.list->worst.suppression_db, -45);
        }
    }
}

TEST(AfpsnCapacitorsFirst, ASearchBeatsPlainRoundingWithTheSameParts) {
    const OptimumDesign ideal = optimum_of(4);
    PartsSettings s;
    s.resistors = ResistorMake::E96;
    const PartsSearch found = capacitors_first(poles_of(ideal.network), s, {300, 3000});
    ASSERT_TRUE(found.list);
    // Every R at 10 kOhm, C rounded to E12: what rounding alone would build.
    Network rounded = ideal.network;
    // Only the capacitors are rounded; each resistance keeps its ideal value.
    for (auto* line : {&rounded.upper, &rounded.lower}) {
        for (Section& sec : *line) sec.c_nf = nearest_in_series(sec.c_nf, ESeries::E12);
    }
    // The search must beat plain rounding by more than 20 dB.
    EXPECT_LT(found.list->worst.suppression_db,
              worst_suppression(rounded, 300, 3000).suppression_db - 20);
}

TEST(AfpsnCapacitorsFirst, OwnedValuesPlaceEveryPoleOrNameTheOneTheyCannot) {
    const OptimumDesign ideal = optimum_of(3);
    PartsSettings s;
    s.capacitors = CapacitorSource::Owned;
    s.owned_nf = parse_owned_values("1n 2.2n 4.7n 10n 22n 47n").nf;
    const PartsSearch found = capacitors_first(poles_of(ideal.network), s, {300, 3000});
    ASSERT_TRUE(found.list);
    // Every chosen capacitor must be exactly one of the owned values.
    for (const BuiltSection& b : found.list->upper) {
        EXPECT_NE(std::find(s.owned_nf.begin(), s.owned_nf.end(), b.c_nf), s.owned_nf.end());
    }

    // One value only, and a narrow range: the highest pole needs a smaller capacitor.
    s.owned_nf = {100};
    // A 5 to 20 kOhm range lets one capacitor reach only poles within a factor of 4, as the last
    // check confirms.
    s.r_low_kohm = 5;
    s.r_high_kohm = 20;
    const PartsSearch refused = capacitors_first(poles_of(ideal.network), s, {300, 3000});
    EXPECT_FALSE(refused.list);
    ASSERT_TRUE(refused.missing);
    const LinePoles poles = poles_of(ideal.network);
    // The result for a missing part names the line, the section index and the pole that could not
    // be placed.
    const auto& line = refused.missing->upper_line ? poles.upper : poles.lower;
    EXPECT_DOUBLE_EQ(refused.missing->pole_hz, line[refused.missing->section]);
    // 100 nF lies outside the capacitors that would place that pole.
    EXPECT_TRUE(100 < refused.missing->c_low_nf || 100 > refused.missing->c_high_nf);
    // The pole fixes R times C, so the usable capacitor span is the resistor ratio, 20 / 5 = 4.
    EXPECT_NEAR(refused.missing->c_high_nf / refused.missing->c_low_nf, 4, 1e-9);
}

TEST(AfpsnCapacitorsFirst, SettingsOutsideTheirRangesFindNothing) {
    using Refusal = PartsSettings::Refusal;
    struct Case {
        CapacitorSource source;
        double low, high;
        Refusal expected;
    };
    // Owned capacitors with none entered are refused. The range's low end must be a positive
    // number, 20000 is too high an upper end, and equal or reversed ends are refused as an order
    // fault.
    const Case cases[] = {
        {CapacitorSource::E12, 1, 100, Refusal::None},
        {CapacitorSource::Owned, 1, 100, Refusal::NoOwnedValues},
        {CapacitorSource::E6, 0, 100, Refusal::LevelLow},
        {CapacitorSource::E6, NAN, 100, Refusal::LevelLow},
        {CapacitorSource::E6, 1, 20000, Refusal::LevelHigh},
        {CapacitorSource::E6, 10, 10, Refusal::LevelOrder},
        {CapacitorSource::E6, 100, 10, Refusal::LevelOrder},
    };
    for (const Case& k : cases) {
        PartsSettings s;
        s.capacitors = k.source;
        s.r_low_kohm = k.low;
        s.r_high_kohm = k.high;
        EXPECT_EQ(s.check(), k.expected) << k.low << " " << k.high;
        if (k.expected != Refusal::None) {
            // Under a refusal, even trivial one-pole lines give neither a list nor a missing pole.
            const PartsSearch found = capacitors_first({{1000}, {500}}, s, {300, 3000});
            EXPECT_FALSE(found.list || found.missing);
        }
    }
}

TEST(AfpsnCapacitorsFirst, AMeasuredCapacitorGetsTheResistorThatRestoresItsPole) {
    // 15915.5 Ohm with 10 nF places the pole at 1000 Hz: 1 / (2 pi x 15915.5 x 10e-9) is about
    // 1000.
    const BuiltSection nominal{1000, 10, choose_resistor(15915.5, ResistorMake::E96Pair)};
    for (double measured : {10.31, 9.62}) {
        // A capacitor measured 3.1 % high (10.31 nF) gets a smaller resistance. A pair restores
        // the pole within 0.02 %, a single E96 part within 1.3 %.
        const BuiltSection trimmed = trimmed_section(nominal, measured, ResistorMake::E96Pair);
        EXPECT_EQ(trimmed.c_nf, measured);
        EXPECT_NEAR(trimmed.built_pole_hz(), 1000, 1000 * 2e-4) << measured;
        const BuiltSection single = trimmed_section(nominal, measured, ResistorMake::E96);
        EXPECT_EQ(single.r.second_ohm, 0);
        EXPECT_NEAR(single.built_pole_hz(), 1000, 1000 * 0.013);
    }
    // A NaN measurement leaves the nominal 10 nF in place.
    EXPECT_EQ(trimmed_section(nominal, NAN, ResistorMake::E96).c_nf, 10);
}

}  // namespace
}  // namespace morvanex::afpsn
