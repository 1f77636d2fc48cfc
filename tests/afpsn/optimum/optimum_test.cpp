// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/optimum/optimum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "afpsn/network/standard_values.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

using Refusal = OptimumSettings::Refusal;

OptimumSettings band(double low, double high, double sections = 3) {
    OptimumSettings s;
    s.band = {low, high};
    s.sections = sections;
    return s;
}

// The phase difference (upper minus lower, degrees) straight from the poles: each section
// turns by -2 atan(f / p).
double pole_phase_difference(const OptimumDesign& d, double f) {
    double upper = 0;
    double lower = 0;
    for (const OptimumSection& s : d.upper) upper += -2 * std::atan(f / s.pole_hz);
    for (const OptimumSection& s : d.lower) lower += -2 * std::atan(f / s.pole_hz);
    return (upper - lower) * 180 / PAI;
}

// Every ripple peak of the suppression over the band: the band edges and each interior local
// maximum of a dense sweep, refined by golden-section search in ln(f).
std::vector<double> ripple_peaks(const Network& net, double low, double high) {
    const NetworkStages stages = network_stages(net);
    const auto at = [&](double x) { return cascade_suppression(stages, std::exp(x)); };
    const int n = 4000;
    const double x0 = std::log(low);
    const double step = (std::log(high) - x0) / (n - 1);
    std::vector<double> s(n);
    for (int i = 0; i < n; ++i) s[i] = at(x0 + step * i);
    std::vector<double> peaks{s.front(), s.back()};
    const double inv_phi = (std::sqrt(5.0) - 1) / 2;
    for (int i = 1; i + 1 < n; ++i) {
        if (!(s[i] >= s[i - 1] && s[i] > s[i + 1])) continue;
        double a = x0 + step * (i - 1);
        double b = x0 + step * (i + 1);
        while (b - a > 1e-10) {
            const double c = b - inv_phi * (b - a);
            const double d = a + inv_phi * (b - a);
            if (at(c) > at(d)) {
                b = d;
            } else {
                a = c;
            }
        }
        peaks.push_back(at((a + b) / 2));
    }
    return peaks;
}

TEST(AfpsnOptimum, WorstSuppressionOfTheVoiceBand) {
    struct Case {
        int sections;
        const char* printed;
    };
    for (const Case c : {Case{3, "-63.74"}, Case{4, "-87.00"}}) {
        const OptimumDesign d = design_optimum(band(300, 3000, c.sections));
        EXPECT_EQ(format(d.worst.suppression_db, "###.00"), c.printed) << c.sections;
        ASSERT_EQ(d.upper.size(), static_cast<std::size_t>(c.sections));
        ASSERT_EQ(d.lower.size(), static_cast<std::size_t>(c.sections));
    }
}

TEST(AfpsnOptimum, FewestSectionsForATarget) {
    struct Case {
        double low, high, target;
        bool reached;
        int sections;
    };
    const Case cases[] = {
        {300, 3000, 60, true, 3},
        {300, 3000, 63.7, true, 3},
        {300, 3000, 63.8, true, 4},
        {300, 3000, 80, true, 4},
        {300, 3000, 10, true, 1},
        // Twenty sections per line hold a ratio of 100,000 to far less than 150 dB.
        {1, 100000, 150, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << "-" << c.high << " Hz, " << c.target << " dB");
        OptimumSettings s = band(c.low, c.high);
        s.target_db = c.target;
        const SectionSearch found = fewest_sections(s);
        EXPECT_EQ(found.reached, c.reached);
        EXPECT_EQ(found.sections, c.sections);
        const double worst = design_optimum(band(c.low, c.high, c.sections)).worst.suppression_db;
        EXPECT_EQ(found.worst.suppression_db, worst);
        EXPECT_EQ(worst <= -c.target, c.reached);
        if (c.reached && c.sections > 1) {
            // One section fewer must fall short, or the count was not the fewest.
            EXPECT_GT(design_optimum(band(c.low, c.high, c.sections - 1)).worst.suppression_db,
                      -c.target);
        }
    }
}

TEST(AfpsnOptimum, RipplePeaksAreEqual) {
    // Counts whose figures stay well above the double-precision floor of the suppression
    // (about -140 dB, where the sweep turns to noise and -inf).
    struct Case {
        double low, high;
        int first, last;
    };
    const Case cases[] = {
        {300, 3000, 1, 5}, {100, 10000, 1, 8}, {50, 5000, 4, 4},
        {1000, 1e5, 6, 6}, {1, 1e5, 1, 16},    {10, 1e6, 2, 2},
    };
    for (const Case& c : cases) {
        for (int s = c.first; s <= c.last; ++s) {
            SCOPED_TRACE(testing::Message() << c.low << "-" << c.high << " Hz, " << s);
            const OptimumDesign d = design_optimum(band(c.low, c.high, s));
            const std::vector<double> peaks = ripple_peaks(d.network, c.low, c.high);
            // Both edges and one peak between each pair of neighbouring zeros of the error.
            EXPECT_EQ(peaks.size(), static_cast<std::size_t>(2 * s + 1));
            const auto [lowest, highest] = std::minmax_element(peaks.begin(), peaks.end());
            EXPECT_LT(*highest - *lowest, 0.01);
            EXPECT_NEAR(d.worst.suppression_db, *highest, 1e-6);
        }
    }
}

TEST(AfpsnOptimum, DeepSuppressionKeepsItsDigits) {
    // Eight sections over two decades ripple near -108 dB. From the phase error e alone (equal
    // lines, a = 1) the suppression is 10 log10(sin^2(e/2) / cos^2(e/2)), with no difference of
    // nearly equal numbers; the fast figure must agree far below a printed digit, where a
    // formula that loses digits to rounding wanders by 1e-4 dB.
    const OptimumDesign d = design_optimum(band(100, 10000, 8));
    for (double f : {100.0, 129.4, 555.0, 1000.0, 4259.6, 9999.0}) {
        const ResponsePoint p = cascade_response(d.network, f);
        const double e = (p.phase_difference_deg - 90) * PAI / 180;
        const double expected = 20 * std::log10(std::abs(std::tan(e / 2)));
        EXPECT_LT(expected, -100) << f;
        EXPECT_NEAR(cascade_suppression(d.network, f), expected, 1e-6) << f;
    }
}

TEST(AfpsnOptimum, PolesMatchAHighPrecisionReference) {
    // The pole formula evaluated with 30 digits. The widest band puts k within 5e-11 of 1,
    // where K(k) from k alone keeps only about eight digits.
    struct Case {
        double low, high;
        std::vector<double> poles;
    };
    const Case cases[] = {
        {300,
         3000,
         {93.8739480084374, 319.005656523046, 674.594622741919, 1334.13455971812, 2821.26658758787,
          9587.32448239109}},
        {1, 1e5, {2.4077184292303, 63.0543769301398, 1585.9327277279, 41533.0957249715}},
    };
    for (const Case& c : cases) {
        const int per_line = static_cast<int>(c.poles.size()) / 2;
        const std::vector<double> poles = optimum_poles(c.low, c.high, per_line);
        ASSERT_EQ(poles.size(), c.poles.size());
        for (std::size_t i = 0; i < poles.size(); ++i) {
            EXPECT_NEAR(poles[i] / c.poles[i], 1, 1e-12) << c.high << " Hz, pole " << i;
        }
    }
}

TEST(AfpsnOptimum, CircuitOfTheValuesLeadsByTheDesignsPhase) {
    for (const auto& [low, high, sections] :
         {std::tuple{300.0, 3000.0, 3}, {100.0, 10000.0, 6}, {1.0, 1e5, 12}}) {
        SCOPED_TRACE(testing::Message() << low << "-" << high << " Hz, " << sections);
        const OptimumDesign d = design_optimum(band(low, high, sections));
        for (double f : log_frequencies(low / 10, high * 10, 31)) {
            const auto solved = circuit_response(d.network, f);
            ASSERT_TRUE(solved.has_value());
            EXPECT_NEAR(solved->phase_difference_deg, pole_phase_difference(d, f), 1e-6) << f;
            EXPECT_NEAR(solved->amplitude_ratio, 1, 1e-9);
            if (f >= low && f <= high) {
                EXPECT_NEAR(solved->phase_difference_deg, 90, 1);
            }
        }
    }
}

TEST(AfpsnOptimum, PartsFromTheChosenResistance) {
    OptimumSettings s = band(300, 3000, 3);
    s.resistance_kohm = 4.7;
    const OptimumDesign ideal = design_optimum(s);
    for (const auto* line : {&ideal.upper, &ideal.lower}) {
        for (const OptimumSection& part : *line) {
            EXPECT_EQ(part.r_kohm, 4.7);
            // 2 pi f R C = 1 with R in kOhm and C in nF.
            EXPECT_NEAR(2 * PAI * part.pole_hz * part.r_kohm * 1e3 * part.c_nf * 1e-9, 1, 1e-12);
        }
    }

    s.standard_values = true;
    const OptimumDesign bought = design_optimum(s);
    ASSERT_EQ(bought.lower.size(), ideal.lower.size());
    for (std::size_t k = 0; k < bought.lower.size(); ++k) {
        const OptimumSection& part = bought.lower[k];
        EXPECT_EQ(part.pole_hz, ideal.lower[k].pole_hz);
        EXPECT_EQ(part.r_kohm, 4.75);  // the nearest E96 value
        EXPECT_EQ(part.c_nf, nearest_e24(part.c_nf));
        EXPECT_EQ(bought.network.lower[k].c_nf, part.c_nf);
    }
    // Parts 5 % apart spoil the ripple: the worst figure is that of the rounded network.
    EXPECT_GT(bought.worst.suppression_db, ideal.worst.suppression_db + 10);
    EXPECT_EQ(bought.worst.suppression_db,
              worst_suppression(bought.network, 300, 3000).suppression_db);
}

TEST(AfpsnOptimum, SettingsOutsideTheirRangesAreRefused) {
    struct Case {
        double low, high;
        double sections;
        double target, r;
        Refusal expected;
    };
    const Case cases[] = {
        {300, 3000, 3, 60, 10, Refusal::None},
        {1, 1e5, 20, 150, 10000, Refusal::None},
        {10, 1e6, 1, 10, 0.01, Refusal::None},
        {0.5, 3000, 3, 60, 10, Refusal::EdgeOutOfRange},
        {300, 1000001, 3, 60, 10, Refusal::EdgeOutOfRange},
        {0.5, -1, 3, 60, 10, Refusal::EdgeNotPositive},  // not positive comes first
        {2e6, 1e6, 3, 60, 10, Refusal::EdgeOutOfRange},  // and out of range before the order
        {0, 3000, 3, 60, 10, Refusal::EdgeNotPositive},
        {-300, 3000, 3, 60, 10, Refusal::EdgeNotPositive},
        {300, -3000, 3, 60, 10, Refusal::EdgeNotPositive},
        {NAN, 3000, 3, 60, 10, Refusal::EdgeNotPositive},
        {3000, 3000, 3, 60, 10, Refusal::UpperNotAboveLower},
        {3000, 300, 3, 60, 10, Refusal::UpperNotAboveLower},
        {300, NAN, 3, 60, 10, Refusal::EdgeNotPositive},
        {INFINITY, INFINITY, 3, 60, 10, Refusal::EdgeOutOfRange},
        {1, 100000.01, 3, 60, 10, Refusal::RatioTooLarge},
        {300, INFINITY, 3, 60, 10, Refusal::EdgeOutOfRange},
        {300, 3000, 0, 60, 10, Refusal::Sections},
        {300, 3000, 21, 60, 10, Refusal::Sections},
        {300, 3000, 2.5, 60, 10, Refusal::Sections},
        {300, 3000, NAN, 60, 10, Refusal::Sections},
        {300, 3000, 3, 9.99, 10, Refusal::Target},
        {300, 3000, 3, 150.01, 10, Refusal::Target},
        {300, 3000, 3, NAN, 10, Refusal::Target},
        {300, 3000, 3, 60, 0, Refusal::Resistance},
        {300, 3000, 3, 60, -10, Refusal::Resistance},
        {300, 3000, 3, 60, INFINITY, Refusal::Resistance},
        {300, 3000, 3, 60, 0.0099, Refusal::Resistance},
        {300, 3000, 3, 60, 10001, Refusal::Resistance},
        {300, 3000, 3, 60, NAN, Refusal::Resistance},
    };
    for (const Case& c : cases) {
        OptimumSettings s = band(c.low, c.high, c.sections);
        s.target_db = c.target;
        s.resistance_kohm = c.r;
        SCOPED_TRACE(testing::Message() << c.low << " " << c.high << " " << c.sections << " "
                                        << c.target << " " << c.r);
        EXPECT_EQ(s.check(), c.expected);
        if (c.expected != Refusal::None) {
            EXPECT_TRUE(design_optimum(s).network.upper.empty());
            const SectionSearch found = fewest_sections(s);
            EXPECT_FALSE(found.reached);
            EXPECT_EQ(found.sections, 0);
        }
    }
}

}  // namespace
}  // namespace morvanex::afpsn
