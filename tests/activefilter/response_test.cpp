#include "activefilter/response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace morvanex::activefilter {
namespace {

// Each design's response at the cutoff, relative to its passband gain (at DC for a lowpass, at
// very high frequency for the highpass): the whole chain from the table through the component
// formulas to the built circuit. Butter Worth is 3 dB down at the cutoff; a Chebyshev design
// is down by its ripple at the cutoff, where an odd order starts from its ripple's top at DC
// and an even order from its bottom; Bessel's tabulated factors put it within a tenth of a dB
// of 3 dB down.
TEST(ActiveFilterResponse, EveryDesignMeetsItsMethodAtTheCutoff) {
    struct Case {
        Method method;
        double ripple_db;
        double tolerance_db;
    };
    const Case cases[] = {
        {Method::ButterWorth, 0, 1e-4},   {Method::Bessel, 0, 0.1},
        {Method::Chebyshev01, 0.1, 1e-3}, {Method::Chebyshev025, 0.25, 1e-3},
        {Method::Chebyshev05, 0.5, 1e-3}, {Method::Chebyshev10, 1.0, 1e-3},
    };
    constexpr double kCutoff = 3400;
    for (DesignType type :
         {DesignType::LowpassUnity, DesignType::LowpassGain, DesignType::HighpassUnity}) {
        for (const Case& c : cases) {
            Settings s;
            s.select_method(c.method);
            s.cutoff_hz = kCutoff;
            for (int n = kMinOrder; n <= kMaxOrder; ++n) {
                SCOPED_TRACE(std::string(design_caption(type)) + ", " + s.method_text + ", order " +
                             std::to_string(n));
                s.pole_count = static_cast<std::int16_t>(n);
                const FilterDesign d = design_filter(type, s);
                const double passband_f = type == DesignType::HighpassUnity ? kCutoff * 1e5 : 1e-3;
                const double passband_db = response_db(d, passband_f);
                const double at_cutoff = response_db(d, kCutoff) - passband_db;
                double wanted = -10 * std::log10(2.0);
                if (c.ripple_db > 0) wanted = n % 2 == 1 ? -c.ripple_db : 0;
                EXPECT_NEAR(at_cutoff, wanted, c.tolerance_db);
                // The passband gain is the op-amps' gain: 1, or the gain lowpass's amplitude.
                const double gain = type == DesignType::LowpassGain ? d.gain_total.value : 1;
                EXPECT_NEAR(passband_db, 20 * std::log10(gain), 1e-6);
            }
        }
    }
}

}  // namespace
}  // namespace morvanex::activefilter
