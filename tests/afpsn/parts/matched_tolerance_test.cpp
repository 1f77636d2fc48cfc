// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/matched_tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "afpsn/designed.h"
#include "afpsn/optimum/optimum.h"
#include "afpsn/response/matched_plots.h"

namespace morvanex::afpsn {
namespace {

// The network from designed(70, 7, 350), shared by the tests below.
Network classic() {
    return network_from_design(designed(70, 7, 350));
}

// The factor a trial's poles all moved down by, read from its first section.
double shift_of(const Network& trial, const Network& nominal) {
    // The pole sits at 1 / (2 pi R C), so the ratio of RC products is the downward shift. An RC 2
    // % larger gives k = 1.02.
    return trial.upper[0].r_kohm * trial.upper[0].c_nf /
           (nominal.upper[0].r_kohm * nominal.upper[0].c_nf);
}

TEST(AfpsnMatchedTolerance, WithoutSpreadInABatchEveryTrialIsTheNominalShiftedInFrequency) {
    // The optimum network peaks at both band edges, so every shift costs suppression.
    OptimumSettings o;
    // Four sections with the default band: every trial's worst figure is the nominal's over a band
    // scaled by k.
    o.sections = 4;
    const Network nominal = design_optimum(o).network;
    ToleranceSettings t;
    t.trials = 200;
    t.resistor_percent = 1;
    t.capacitor_percent = 5;
    MatchSettings m;
    m.matching_percent = 0;
    // A target that the shift decides: in the widest gap between the trials' worst figures
    // in the middle of their range, so that no figure lies within rounding of it.
    std::vector<double> predicted;
    // Each trial's worst figure is predicted from the nominal network over 300k to 3000k Hz.
    for (int i = 0; i < t.trial_count(); ++i) {
        const double k = shift_of(matched_trial_network(nominal, t, m, i), nominal);
        predicted.push_back(worst_suppression(nominal, 300 * k, 3000 * k).suppression_db);
    }
    std::sort(predicted.begin(), predicted.end());
    // The search covers only the middle half of the sorted figures, so the chosen target leaves
    // roughly a quarter to three quarters of trials passing.
    std::size_t gap = predicted.size() / 4;
    for (std::size_t i = gap; i < 3 * predicted.size() / 4; ++i) {
        if (predicted[i + 1] - predicted[i] > predicted[gap + 1] - predicted[gap]) gap = i;
    }
    // A gap wider than 1e-3 dB keeps rounding from flipping any trial across the target.
    ASSERT_GT(predicted[gap + 1] - predicted[gap], 1e-3);
    // The target is a positive dB figure, the negated midpoint of the gap.
    t.target_db = -(predicted[gap] + predicted[gap + 1]) / 2;
    const std::vector<double> fs = log_frequencies(200, 5000, 7);
    const ToleranceResult run = run_matched_tolerance(nominal, t, m, fs);
    ASSERT_EQ(run.worst_db.size(), 200u);
    int passed = 0;
    for (int i = 0; i < t.trial_count(); ++i) {
        const Network trial = matched_trial_network(nominal, t, m, i);
        const double k = shift_of(trial, nominal);
        // For the first 20 trials, the suppression at f must equal the nominal's at f times k,
        // point by point.
        if (i < 20) {
            for (double f : fs) {
                EXPECT_NEAR(cascade_suppression(trial, f), cascade_suppression(nominal, f * k),
                            1e-6)
                    << i << " " << f;
            }
        }
        // The worst of the trial is the nominal's over the band moved by the same factor.
        const double worst = worst_suppression(nominal, 300 * k, 3000 * k).suppression_db;
        EXPECT_NEAR(run.worst_db[i], worst, 1e-6) << i;
        // A trial passes when its worst lies at or below -target_db.
        if (worst <= -t.target_db) ++passed;
    }
    // The yield is the passing fraction of the 200 trials.
    EXPECT_DOUBLE_EQ(run.yield, passed / 200.0);
    EXPECT_GT(run.yield, 0.2);
    EXPECT_LT(run.yield, 0.8);
}

TEST(AfpsnMatchedTolerance, MatchedPartsYieldFarMoreThanIndependentOnes) {
    const Network nominal = classic();
    ToleranceSettings t;
    t.trials = 500;
    const std::vector<double> fs = {1000};
    MatchSettings per_section;
    // Section scope matches parts within each section only. The default MatchSettings{} matches
    // them across the whole network.
    per_section.scope = MatchScope::Section;
    struct Yields {
        double independent, section, network;
    };
    // The lambda captures t by reference, so setting target_db here changes the settings all three
    // runs share.
    const auto yields_at = [&](double target) {
        t.target_db = target;
        const Yields y{run_tolerance(nominal, t, fs).yield,
                       run_matched_tolerance(nominal, t, per_section, fs).yield,
                       run_matched_tolerance(nominal, t, MatchSettings{}, fs).yield};
        std::printf("yield at %.0f dB: independent %.3f, matched per section %.3f, network %.3f\n",
                    target, y.independent, y.section, y.network);
        return y;
    };
    // 1 % resistors and 2 % capacitors, matched within 0.5 % across the network.
    const Yields at40 = yields_at(40);
    EXPECT_LT(at40.independent, 0.3);
    EXPECT_GT(at40.network, 0.7);
    // A batch per section matches each amplifier's resistor pair, but its pole still moves on
    // its own: a little better than independent parts.
    EXPECT_GT(at40.section, at40.independent);
    const Yields at45 = yields_at(45);
    // At 45 dB, network-wide matching must yield more than ten times as many passes as independent
    // parts.
    EXPECT_GT(at45.network, 10 * at45.independent);
}

TEST(AfpsnMatchedTolerance, PartsAgreeWithinTheMatchingAndTheRunIsTheSameOnAnyThreads) {
    const Network nominal = classic();
    ToleranceSettings t;
    t.resistor_percent = 5;
    t.capacitor_percent = 10;
    MatchSettings m;
    m.matching_percent = 0.5;
    for (int i = 0; i < 50; ++i) {
        const Network n = matched_trial_network(nominal, t, m, i);
        const double k = shift_of(n, nominal);
        for (std::size_t s = 0; s < nominal.lower.size(); ++s) {
            const double ks = n.lower[s].r_kohm * n.lower[s].c_nf /
                              (nominal.lower[s].r_kohm * nominal.lower[s].c_nf);
            EXPECT_NEAR(ks / k, 1, 0.0201);  // two parts each, +-0.5 % each
            // Within a section, the feedback and input resistors may differ by about 1 %, from two
            // parts at 0.5 % each.
            EXPECT_NEAR(n.lower[s].r_fb_kohm / n.lower[s].r_in_kohm, 1, 0.0101);
        }
    }
    t.trials = 64;
    const std::vector<double> fs = {500, 2000};
    // The last argument is the thread count. Each trial depends only on its index, so the worst
    // figures must match exactly.
    const ToleranceResult one = run_matched_tolerance(nominal, t, m, fs, {}, nullptr, 1);
    const ToleranceResult two = run_matched_tolerance(nominal, t, m, fs, {}, nullptr, 2);
    EXPECT_EQ(one.worst_db, two.worst_db);
}

TEST(AfpsnMatchedTolerance, AMatchingFigureOutsideItsRangeOrWiderThanATolerance) {
    using Refusal = MatchSettings::Refusal;
    struct Case {
        double matching, r, c;
        Refusal expected;
    };
    // The matching figure must be a number from 0 up to some limit below 51, and at most each
    // tolerance. 1 % passes with a 1 % resistor tolerance, but 1.5 % does not.
    const Case cases[] = {
        {0.5, 1, 2, Refusal::None},
        {0, 0, 0, Refusal::None},
        {1, 1, 2, Refusal::None},
        {-0.1, 1, 2, Refusal::OutOfRange},
        {NAN, 1, 2, Refusal::OutOfRange},
        {51, 50, 50, Refusal::OutOfRange},
        {1.5, 1, 2, Refusal::AboveTolerance},
        {3, 5, 2, Refusal::AboveTolerance},
    };
    for (const Case& k : cases) {
        ToleranceSettings t;
        t.resistor_percent = k.r;
        t.capacitor_percent = k.c;
        MatchSettings m;
        m.matching_percent = k.matching;
        EXPECT_EQ(m.check(t), k.expected) << k.matching << " " << k.r << " " << k.c;
        if (k.expected != Refusal::None) {
            // Refused settings run no trials at all.
            EXPECT_TRUE(run_matched_tolerance(classic(), t, m, {1000}).worst_db.empty());
        }
    }
}

TEST(AfpsnMatchedTolerance, TheHistogramDrawsBothRunsOnAxesThatHoldBoth) {
    const Network nominal = classic();
    ToleranceSettings t;
    t.trials = 300;
    const ToleranceResult independent = run_tolerance(nominal, t, {1000});
    const ToleranceResult matched = run_matched_tolerance(nominal, t, MatchSettings{}, {1000});
    const Plot plot = matched_histogram_plot(independent, matched, t.target_db);
    ASSERT_EQ(plot.series.size(), 2u);
    // Each series' bar heights must sum to the 300 trials, and every bar, right edge included,
    // must lie within the axes.
    for (const PlotSeries& s : plot.series) {
        double trials = 0;
        for (const PlotPoint& p : s.points) {
            trials += p.y;
            EXPECT_GE(p.x, plot.x_range.low);
            EXPECT_LE(p.x + s.bar_width, plot.x_range.high);
            EXPECT_LE(p.y, plot.y_range.high);
        }
        EXPECT_EQ(trials, 300) << s.name;
    }
    EXPECT_EQ(plot.series[0].name, "Independent parts");
    EXPECT_EQ(plot.series[1].name, "Matched parts");
}

}  // namespace
}  // namespace morvanex::afpsn
