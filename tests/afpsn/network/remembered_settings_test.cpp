// SPDX-License-Identifier: GPL-3.0-or-later
// What the response and optimum windows remember comes back only as settings that pass the
// same checks as settings typed: anything missing, damaged or out of range is not used.
#include <gtest/gtest.h>

#include "afpsn/network/remembered_settings.h"
#include "afpsn/optimum/remembered_optimum.h"

namespace morvanex::afpsn {
namespace {

// Each kind of settings is turned into remembered values and read back, and every field must
// return exactly as set. The seed is the largest value an unsigned 64-bit integer holds, so a
// reader that parsed it through a signed or floating type would not return it unchanged.
TEST(RememberedSettings, RoundTripsWhatWasSet) {
    const Band band{512.5, 2700};
    EXPECT_EQ(remembered_band(remembered_values(band)), band);

    ToleranceSettings s;
    s.resistor_percent = 0.5;
    s.capacitor_percent = 5;
    s.spread = trials::Spread::Gaussian;
    s.trials = 2000;
    s.seed = 18446744073709551615ull;
    s.target_db = 55.5;
    // The tolerance reader takes the band as a separate argument. The band checked on the result
    // is the one passed in here.
    const auto back = remembered_tolerance(remembered_values(s), band);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->resistor_percent, 0.5);
    EXPECT_EQ(back->capacitor_percent, 5);
    EXPECT_EQ(back->spread, trials::Spread::Gaussian);
    EXPECT_EQ(back->trials, 2000);
    EXPECT_EQ(back->seed, s.seed);
    EXPECT_EQ(back->target_db, 55.5);
    EXPECT_EQ(back->band, band);

    OptimumSettings o;
    o.band = {100, 10000};
    o.sections = 7;
    o.target_db = 80;
    o.resistance_kohm = 4.7;
    o.standard_values = true;
    const auto optimum = remembered_optimum(remembered_values(o));
    ASSERT_TRUE(optimum);
    EXPECT_EQ(optimum->band, o.band);
    EXPECT_EQ(optimum->sections, 7);
    EXPECT_EQ(optimum->resistance_kohm, 4.7);
    EXPECT_TRUE(optimum->standard_values);
}

// Each case spoils one remembered key, by giving it new text or by removing it. Every reader whose
// values hold that key must then refuse the whole set rather than return partial settings.
TEST(RememberedSettings, DamagedOrRefusedValuesAreNotUsed) {
    // Default-constructed settings serve as the valid baseline. Each case edits a copy, so the
    // cases do not affect one another.
    const RememberedValues good_band = remembered_values(Band{});
    const RememberedValues good_tolerance = remembered_values(ToleranceSettings{});
    const RememberedValues good_optimum = remembered_values(OptimumSettings{});
    struct Case {
        const char* key;
        const char* text;  // nullptr: the key is missing
    };
    // The refused texts include unparsable text, empty text, partly numeric text ("1x", "x5"), a
    // fraction where a whole count is needed, a negative seed, an unknown spread name, NaN and
    // values outside their ranges.
    const Case cases[] = {
        {"band_low", nullptr}, {"band_low", "abc"},  {"band_low", "-300"},
        {"band_low", "5000"},  {"band_high", "1e9"}, {"band_high", ""},
        {"trials", "0"},       {"trials", "2.5"},    {"seed", "-1"},
        {"seed", "1x"},        {"spread", "normal"}, {"resistor_percent", "NaN"},
        {"sections", "21"},    {"target_db", "x5"},  {"standard_values", "yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + (c.text ? c.text : "(missing)"));
        // The lambda takes the values by value, so the baselines stay intact for the next reader
        // and the next case.
        const auto damaged = [&](RememberedValues values) {
            if (!values.count(c.key)) return values;
            if (c.text) {
                values[c.key] = c.text;
            } else {
                values.erase(c.key);
            }
            return values;
        };
        // A key such as target_db can belong to more than one kind of settings, so every set that
        // holds it is checked.
        if (good_band.count(c.key)) {
            EXPECT_FALSE(remembered_band(damaged(good_band)));
        }
        if (good_tolerance.count(c.key)) {
            EXPECT_FALSE(remembered_tolerance(damaged(good_tolerance), Band{}));
        }
        if (good_optimum.count(c.key)) {
            EXPECT_FALSE(remembered_optimum(damaged(good_optimum)));
        }
    }
    // Empty values, where every key is missing, give no band and no optimum settings.
    EXPECT_FALSE(remembered_band({}));
    EXPECT_FALSE(remembered_optimum({}));
}

}  // namespace
}  // namespace morvanex::afpsn
