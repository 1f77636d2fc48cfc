// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/numbers.h"

namespace morvanex::activefilter {
namespace {

Settings settings_for(Method method, double cutoff_hz, double key_cap_nf, int order) {
    Settings s;
    s.select_method(method);
    s.cutoff_hz = cutoff_hz;
    s.key_cap_nf = key_cap_nf;
    s.pole_count = static_cast<std::int16_t>(order);
    return s;
}

// One stage as printed: "series feedback to_ground r_f"; "-" where the stage has no such
// element, "?" where the case does not say.
std::string printed_stage(const StageDesign& s) {
    const auto or_dash = [](const std::string& t) { return t.empty() ? std::string("-") : t; };
    return or_dash(s.series.text) + " " + or_dash(s.feedback.text) + " " +
           or_dash(s.to_ground.text) + " " + or_dash(s.r_f.text);
}

bool matches(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string we, wa;
    while (e >> we) {
        if (!(a >> wa)) return false;
        if (we != "?" && we != wa) return false;
    }
    return !(a >> wa);
}

TEST(ActiveFilterDesign, PrintsTheWorkedExamples) {
    using enum DesignType;
    using enum Method;
    struct Setup {
        DesignType type;
        Method method;
        double cutoff_hz, key_cap_nf;
        int order;
    };
    struct Case {
        const char* name;
        Setup setup;
        std::vector<std::string> stages;
        const char* gain_total = "";  // Lowpass A>1 only
        const char* gain_db = "";
    };
    const Case cases[] = {
        {"unity lowpass, defaults",
         {LowpassUnity, ButterWorth, 3400, 22, 5},
         {"2.128K - 22.n -", "2.63K 22.n 14.399n -", "6.886K 22.n 2.101n -"}},
        {"highpass, defaults",
         {HighpassUnity, ButterWorth, 3400, 22, 5},
         {"22.n - 2.128k -", "22.n 1.721K 2.63K -", "22.n .658K 6.886K -"}},
        {"gain lowpass, defaults",
         {LowpassGain, ButterWorth, 3400, 22, 5},
         {"2.128K - 22.n -", "2.128K 22.n 22.n 3.82K", "2.128K 22.n 22.n 13.82K"},
         "3.29",
         "10.3dB"},
        {"highpass, order 2", {HighpassUnity, ButterWorth, 3400, 22, 2}, {"22.n 1.505K 3.009k -"}},
        {"gain lowpass, order 2",
         {LowpassGain, ButterWorth, 3400, 22, 2},
         {"2.1277K 22.n 22.n 5.8579K"},
         "1.59",
         "4.dB"},
        {"unity lowpass, order 7",
         {LowpassUnity, ButterWorth, 3400, 22, 7},
         {"? - ? -", "? ? ? -", "? ? ? -", "9.562K 22.n 1.089n -"}},
        {"gain lowpass, order 8",
         {LowpassGain, ButterWorth, 3400, 22, 8},
         {"? ? ? .384K", "? ? ? 3.371K", "? ? ? 8.889K", "? ? ? 16.098K"},
         "6.84",
         "16.7dB"},
        {"unity lowpass, Chebyshev 0.5dB order 2",
         {LowpassUnity, Chebyshev05, 1000, 10, 2},
         {"22.328K 10.n 3.351n -"}},
        // Only order 5 prints the highpass first-order resistor in lower case.
        {"highpass, order 3",
         {HighpassUnity, ButterWorth, 3400, 22, 3},
         {"22.n - 2.128K -", "22.n ? ? -"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Setup& u = c.setup;
        const FilterDesign d =
            design_filter(u.type, settings_for(u.method, u.cutoff_hz, u.key_cap_nf, u.order));
        ASSERT_EQ(d.stage_count, static_cast<int>(c.stages.size()));
        for (int k = 0; k < d.stage_count; ++k) {
            EXPECT_TRUE(matches(c.stages[k], printed_stage(d.stages[k])))
                << "stage " << k + 1 << ": " << printed_stage(d.stages[k]);
            if (!d.stages[k].r_f.text.empty()) {
                EXPECT_EQ(d.stages[k].r_g_text, "10K");
            }
        }
        EXPECT_EQ(d.gain_total.text, c.gain_total);
        EXPECT_EQ(d.gain_db.text, c.gain_db);
        EXPECT_EQ(d.cutoff.text, u.cutoff_hz == 3400 ? "3400Hz" : "1000Hz");
        EXPECT_EQ(d.method_text, method_caption(u.method));
    }
}

// A printed value read back (the unit letter dropped), with its relative uncertainty: half a
// unit of its last printed decimal.
struct ReadBack {
    double value;
    double spread;
};

ReadBack read_back(const Printed& p) {
    const std::string number = p.text.substr(0, p.text.find_first_not_of("0123456789."));
    const auto point = number.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
    const double value = parse_number(number).value_or(NAN);
    return {value, 0.5 * std::pow(10.0, -decimals) / value};
}

// What a built stage does: its natural frequency and Q worked out from the printed parts with
// the Sallen-Key formulas, and compared with the table within what the printed decimals allow.
TEST(ActiveFilterDesign, PrintedPartsGiveEachStageItsFrequencyAndQ) {
    constexpr double kCutoff = 3400;
    constexpr double kC = 22;
    const double two_pi = 2 * std::numbers::pi;
    for (DesignType type :
         {DesignType::LowpassUnity, DesignType::LowpassGain, DesignType::HighpassUnity}) {
        for (Method method : kMethods) {
            for (int n = kMinOrder; n <= kMaxOrder; ++n) {
                SCOPED_TRACE(std::string(design_caption(type)) + ", " + method_caption(method) +
                             ", order " + std::to_string(n));
                const FilterDesign d = design_filter(type, settings_for(method, kCutoff, kC, n));
                for (int k = 0; k < d.stage_count; ++k) {
                    const StageDesign& s = d.stages[k];
                    // Series element, the element from M to the output, the one to ground.
                    const ReadBack series = read_back(s.series);
                    const ReadBack ground = read_back(s.to_ground);
                    const ReadBack feedback = s.first_order ? ground : read_back(s.feedback);
                    // f0 = 1 / (2 pi sqrt(R1 R2 C1 C2)); kOhm times nF is a microsecond.
                    const double f0 =
                        1e6 / (two_pi * series.value * std::sqrt(feedback.value * ground.value));
                    const double f0_spread =
                        series.spread + (feedback.spread + ground.spread) / 2 + 1e-6;
                    double q = 0.5;  // a first-order section's
                    double q_spread = 0;
                    if (s.first_order) {
                        // Nothing more: its Q slot holds 0.5.
                    } else if (type == DesignType::LowpassGain) {
                        // Equal parts: Q = 1 / (3 - A) with A = 1 + R_f / R_g, R_g = 10 kOhm.
                        const ReadBack r_f = read_back(s.r_f);
                        q = 1 / (3 - (1 + r_f.value / 10));
                        q_spread = q * r_f.value / 10 * r_f.spread;
                    } else if (type == DesignType::LowpassUnity) {
                        q = std::sqrt(feedback.value / ground.value) / 2;  // sqrt(C1 / C2) / 2
                        q_spread = (feedback.spread + ground.spread) / 2;
                    } else {
                        q = std::sqrt(ground.value / feedback.value) / 2;  // sqrt(R_gnd / R_fb) / 2
                        q_spread = (feedback.spread + ground.spread) / 2;
                    }
                    const double wanted_f0 =
                        type == DesignType::HighpassUnity ? kCutoff / s.f : kCutoff * s.f;
                    EXPECT_NEAR(f0 / wanted_f0, 1, f0_spread) << "stage " << k + 1;
                    EXPECT_NEAR(q / s.q, 1, q_spread + 1e-6) << "stage " << k + 1;
                }
            }
        }
    }
}

}  // namespace
}  // namespace morvanex::activefilter
