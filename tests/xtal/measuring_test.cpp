// SPDX-License-Identifier: GPL-3.0-or-later
// The oscillator method gives back the crystal its readings were computed from, Cp included,
// and refuses readings that describe no crystal.
#include <gtest/gtest.h>

#include "xtal/measuring.h"

namespace morvanex::xtal {
namespace {

TEST(Measuring, GivesBackTheMotionalInductanceWithTheHolderCapacitance) {
    struct Row {
        double fs, lm, cp, cs;
    };
    const Row rows[] = {{4.9152e6, 0.095, 4.2e-12, 33e-12},
                        {10e6, 0.015, 6e-12, 22e-12},
                        {20e6, 0.009, 0, 100e-12},
                        {455e3, 4.5, 30e-12, 470e-12}};
    for (const Row& row : rows) {
        Crystal c{row.fs, row.lm, row.cp, 12};
        Readings r{row.fs, frequency_with_series_c(c, row.cs), row.cs, row.cp, 12};
        const Measured m = measure(r);
        ASSERT_EQ(m.refusal, MeasureRefusal::None);
        EXPECT_NEAR(m.crystal.lm / row.lm, 1, 0.005);
        EXPECT_NEAR(m.crystal.lm / row.lm, 1, 1e-9);  // the formula is exact, not only close
        EXPECT_EQ(m.crystal.rm, 12);
        EXPECT_EQ(m.crystal.cp, row.cp);
    }
}

TEST(Measuring, RefusesReadingsOfNoCrystal) {
    const Readings good{10e6, 10.002e6, 33e-12, 4e-12, 0};
    struct Row {
        Readings r;
        MeasureRefusal why;
    };
    Row rows[] = {{good, MeasureRefusal::FAlone},
                  {good, MeasureRefusal::FWithCs},
                  {good, MeasureRefusal::SeriesC},
                  {good, MeasureRefusal::MeterCp},
                  {good, MeasureRefusal::SubstitutionR}};
    rows[0].r.f_alone = 0;
    rows[1].r.f_with_cs = 9.999e6;  // not above fs
    rows[2].r.series_c = -1e-12;
    rows[3].r.meter_cp = NAN;
    rows[4].r.substitution_r = -3;
    for (const Row& row : rows) EXPECT_EQ(measure(row.r).refusal, row.why);
}

}  // namespace
}  // namespace morvanex::xtal
