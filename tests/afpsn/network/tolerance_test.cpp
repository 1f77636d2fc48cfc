// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "afpsn/designed.h"
#include "afpsn/network/standard_values.h"

namespace morvanex::afpsn {
namespace {

using Refusal = ToleranceSettings::Refusal;

// Each case sets the tolerances, the trial count and the band, and expects the first refusal that
// check() reports. The other fields keep their defaults, which pass.
TEST(AfpsnTolerance, SettingsOutsideTheirRangesAreRefused) {
    struct Case {
        double r, c;
        // The trial count is kept as a double in the table, so that 2.5 and NaN reach check()
        // unchanged.
        double trials;
        double low, high;
        Refusal expected;
    };
    // The second row shows the accepted limits: 0 % and 50 % tolerance, one trial, and a band from
    // 1 Hz to 1 MHz. Just past them, 50.01 %, 51 %, a million and one trials, 0.5 Hz and 2 MHz are
    // each refused. A band whose ends are equal or reversed is also refused.
    const Case cases[] = {
        {1, 2, 10000, 300, 3000, Refusal::None},
        {0, 50, 1, 1, 1e6, Refusal::None},
        {50.01, 2, 10, 300, 3000, Refusal::ResistorTolerance},
        {-1, 2, 10, 300, 3000, Refusal::ResistorTolerance},
        {NAN, 2, 10, 300, 3000, Refusal::ResistorTolerance},
        {1, 51, 10, 300, 3000, Refusal::CapacitorTolerance},
        {1, 2, 0, 300, 3000, Refusal::Trials},
        {1, 2, 1000001, 300, 3000, Refusal::Trials},
        {1, 2, 2.5, 300, 3000, Refusal::Trials},
        {1, 2, NAN, 300, 3000, Refusal::Trials},
        {1, 2, 10, 3000, 3000, Refusal::Band},
        {1, 2, 10, 3000, 300, Refusal::Band},
        {1, 2, 10, 0.5, 3000, Refusal::Band},
        {1, 2, 10, 300, 2e6, Refusal::Band},
        {1, 2, 10, NAN, 3000, Refusal::Band},
    };
    for (const Case& k : cases) {
        ToleranceSettings s;
        s.resistor_percent = k.r;
        s.capacitor_percent = k.c;
        s.trials = k.trials;
        s.band = {k.low, k.high};
        EXPECT_EQ(s.check(), k.expected)
            << k.r << " " << k.c << " " << k.trials << " " << k.low << " " << k.high;
    }
    // From here on, one settings object is reused, so each step changes only the field it names.
    ToleranceSettings s;
    // A target from 0 to 300 dB: a 309-digit one would leave the histogram no range.
    for (const double target : {-0.01, 300.01, 1e308, double{INFINITY}, double{NAN}}) {
        s.target_db = target;
        EXPECT_EQ(s.check(), Refusal::Target) << target;
    }
    // Both ends of the target range are accepted.
    for (const double target : {0.0, 300.0}) {
        s.target_db = target;
        EXPECT_EQ(s.check(), Refusal::None) << target;
    }
    // With the seed missing and the target NaN, the target is reported. This shows that the target
    // is checked before the seed.
    s.target_db = NAN;
    s.seed.reset();  // what was entered was no seed; the target is refused first
    EXPECT_EQ(s.check(), Refusal::Target);
    s.target_db = 40;
    EXPECT_EQ(s.check(), Refusal::Seed);
    // The seed is restored, so the zero trial count is the only thing refused below.
    s.seed = 0;

    // Refused settings run nothing.
    s.target_db = 40;
    s.trials = 0;
    // The third argument is the list of frequencies to evaluate. Refused settings return empty
    // curves and an empty histogram.
    const ToleranceResult r =
        run_tolerance(network_from_design(designed(70, 7, 350)), s, {300.0, 3000.0});
    EXPECT_TRUE(r.worst_db.empty());
    EXPECT_TRUE(r.histogram.counts.empty());
}

// At 0 % tolerance every trial is the nominal network. All 50 worst figures are therefore equal
// and fall into a single bar that contains the nominal worst suppression.
TEST(AfpsnTolerance, ExactPartsGiveOneBarAtTheNominal) {
    const Network net = network_from_design(designed(70, 7, 350));
    const double nominal = worst_suppression(net, 300, 3000).suppression_db;
    ToleranceSettings s;
    s.resistor_percent = 0;
    s.capacitor_percent = 0;
    s.trials = 50;
    const auto fs = log_frequencies(100, 10000, 20);
    for (trials::Spread spread : {trials::Spread::Uniform, trials::Spread::Gaussian}) {
        s.spread = spread;
        // Suppression figures are negative dB, about -69 for this design. A 40 dB target is met by
        // every trial and a 70 dB target by none, giving yields of 1 and 0.
        s.target_db = 40;
        const ToleranceResult pass = run_tolerance(net, s, fs);
        EXPECT_EQ(pass.yield, 1.0);
        ASSERT_EQ(pass.histogram.counts.size(), 1u);
        EXPECT_EQ(pass.histogram.counts[0], 50);
        EXPECT_LE(pass.histogram.first_edge, nominal);
        EXPECT_GT(pass.histogram.first_edge + pass.histogram.width, nominal);
        // With identical trials, the median and 5 % curves match each other and the nominal curve
        // at every frequency.
        EXPECT_EQ(pass.median_db, pass.percentile5_db);
        EXPECT_DOUBLE_EQ(pass.median_db[5], cascade_suppression(net, fs[5]));
        s.target_db = 70;
        EXPECT_EQ(run_tolerance(net, s, fs).yield, 0.0);
    }
}

// Each trial's parts come from the seed and the trial's index, as trial_network's index argument
// shows. Splitting the trials over one or three threads must therefore give identical curves.
TEST(AfpsnTolerance, SameSeedSameResultOnAnyNumberOfThreads) {
    const Network net = network_from_design(designed(70, 7, 350));
    ToleranceSettings s;
    s.trials = 200;
    s.spread = trials::Spread::Gaussian;
    s.seed = 42;
    const auto fs = log_frequencies(100, 10000, 30);
    // The trailing arguments are the progress callback, the cancel flag and the number of threads.
    const ToleranceResult one = run_tolerance(net, s, fs, {}, nullptr, 1);
    const ToleranceResult three = run_tolerance(net, s, fs, {}, nullptr, 3);
    EXPECT_EQ(one.worst_db, three.worst_db);
    EXPECT_EQ(one.percentile5_db, three.percentile5_db);
    EXPECT_GT(one.yield, 0.0);
    EXPECT_LT(one.yield, 1.0);  // 1 % and 2 % parts spoil a 70 dB design sometimes, not always
    for (std::size_t k = 0; k < fs.size(); ++k) {
        // Curves are in negative dB, so a higher value is worse. The 5 % curve is the worse tail
        // and lies at or above the median.
        EXPECT_GE(one.percentile5_db[k], one.median_db[k]);
    }
    s.seed = 43;
    EXPECT_NE(run_tolerance(net, s, fs, {}, nullptr, 2).worst_db, one.worst_db);
}

// A system at its process limit refuses threads: a run finishes with the helpers it got, or
// on the calling thread alone, with the same result.
TEST(AfpsnTolerance, HelpersThatCannotStartAreDoneWithout) {
    const Network net = network_from_design(designed(70, 7, 350));
    ToleranceSettings s;
    s.trials = 300;
    const auto fs = log_frequencies(100, 10000, 30);
    const ToleranceResult alone = run_tolerance(net, s, fs, {}, nullptr, 1);
    for (const int allowed : {0, 1, 2}) {
        SCOPED_TRACE(allowed);
        int started = 0;
        int asked = 0;
        // After `allowed` threads have started, the starter throws the same error that std::thread
        // raises when the system has no resources left.
        const ThreadStarter limited = [&](std::function<void()> work) {
            ++asked;
            if (started == allowed) {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            ++started;
            return std::thread(std::move(work));
        };
        int last_done = 0;
        // The run asks for four threads, but only `allowed` of them ever start. The calling thread
        // must take over the remaining trials.
        const ToleranceResult r = run_tolerance(
            net, s, fs, [&](int done, int) { last_done = done; }, nullptr, 4, limited);
        EXPECT_FALSE(r.cancelled);
        EXPECT_EQ(r.worst_db, alone.worst_db);
        EXPECT_EQ(r.median_db, alone.median_db);
        EXPECT_EQ(r.yield, alone.yield);
        EXPECT_EQ(last_done, 300);
        EXPECT_EQ(started, allowed);
        // The first refusal ends the asking: with 0 allowed, exactly one request is made.
        EXPECT_EQ(asked, allowed + 1);  // no more asking once the system said no
    }
}

TEST(AfpsnTolerance, PartsStayWithinTheirTolerance) {
    // A Gaussian tolerance is three standard deviations and truncated there: 100 trials of
    // 80 parts draw some 20 beyond it untruncated, and at 50 % those would reach zero.
    const Network net = network_from_design(designed(70, 10, 350));
    for (const trials::Spread spread : {trials::Spread::Uniform, trials::Spread::Gaussian}) {
        for (const double percent : {5.0, 50.0}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(spread) << " " << percent);
            ToleranceSettings s;
            s.spread = spread;
            s.resistor_percent = percent;
            s.capacitor_percent = 2 * percent;
            // Capacitor tolerance is capped at 50 %, because check() refuses anything above that.
            if (s.capacitor_percent > 50) s.capacitor_percent = 50;
            for (int t = 0; t < 100; ++t) {
                const Network n = trial_network(net, s, t);
                for (std::size_t k = 0; k < n.upper.size(); ++k) {
                    EXPECT_LE(std::abs(n.upper[k].r_kohm / net.upper[k].r_kohm - 1),
                              s.resistor_percent / 100);
                    EXPECT_LE(std::abs(n.lower[k].c_nf / net.lower[k].c_nf - 1),
                              s.capacitor_percent / 100);
                    // The feedback resistor is measured against 10 kOhm, its nominal value in
                    // designed networks.
                    EXPECT_LE(std::abs(n.lower[k].r_fb_kohm / 10 - 1), s.resistor_percent / 100);
                    EXPECT_GT(n.upper[k].c_nf, 0);
                }
            }
        }
    }
}

TEST(AfpsnTolerance, LargeRunsCountTheirCurvesWithinAFineBin) {
    // 1001 trials over 4000 frequencies are past what is kept value by value: the median and
    // 5 % curves come from counts, and stay within their 0.02 dB bin of the exact quantiles
    // (which the test works out from the same trials' networks).
    const Network nominal = network_from_design(designed(70, 7, 350));
    ToleranceSettings s;
    s.trials = 1001;
    const std::vector<double> f = log_frequencies(100, 9000, 4000);
    const ToleranceResult r = run_tolerance(nominal, s, f);
    ASSERT_EQ(r.median_db.size(), f.size());
    // The sampled columns include the first and the last frequency.
    for (std::size_t k : {0u, 1234u, 2500u, 3999u}) {
        std::vector<double> column;
        for (int t = 0; t < s.trial_count(); ++t) {
            column.push_back(cascade_suppression(trial_network(nominal, s, t), f[k]));
        }
        std::sort(column.begin(), column.end());
        // Sorted ascending, the 1001 values have their middle at index 500. At index 950, 50
        // values lie above, about 5 % of the trials.
        EXPECT_NEAR(r.median_db[k], column[500], 0.02) << f[k];
        EXPECT_NEAR(r.percentile5_db[k], column[950], 0.02) << f[k];
    }
}

// The callback requests cancellation on its first call. The run must then stop early and keep no
// curves.
TEST(AfpsnTolerance, CancelStopsWithNoResult) {
    const Network net = network_from_design(designed(70, 7, 350));
    ToleranceSettings s;
    s.trials = 100000;
    std::atomic<bool> cancel{false};
    int last_done = -1;
    const ToleranceResult r = run_tolerance(
        net, s, log_frequencies(100, 10000, 10),
        [&](int done, int total) {
            EXPECT_EQ(total, 100000);
            // Progress counts never go backwards, even when several threads report.
            EXPECT_GE(done, last_done);
            last_done = done;
            cancel = true;
        },
        &cancel);
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.worst_db.empty());
    EXPECT_LT(last_done, 100000);
}

TEST(AfpsnStandardValues, RoundToTheNearestSeriesValueInAnyDecade) {
    struct Case {
        double value, e96, e24;
    };
    // Rounding crosses decade boundaries: 97.9 goes down to 97.6 in E96 but up to 100 in E24, and
    // 0.956 rounds to 1 in E24. The comparisons allow a relative 1e-12, because the values come
    // from floating-point arithmetic.
    const Case cases[] = {
        {10, 10, 10},     {10.1, 10.2, 10},   {97.9, 97.6, 100},
        {99.5, 100, 100}, {4.7, 4.75, 4.7},   {0.0123, 0.0124, 0.012},
        {9.6, 9.53, 10},  {1234, 1240, 1200}, {0.956, 0.953, 1},
    };
    for (const Case& k : cases) {
        EXPECT_NEAR(nearest_e96(k.value), k.e96, k.e96 * 1e-12) << k.value;
        EXPECT_NEAR(nearest_e24(k.value), k.e24, k.e24 * 1e-12) << k.value;
    }
    // Zero is returned as zero and NaN as NaN, rather than being rounded to a series value.
    EXPECT_EQ(nearest_e96(0), 0);
    EXPECT_TRUE(std::isnan(nearest_e24(NAN)));

    // After rounding the whole network, the first upper resistor is still 10 kOhm and every lower
    // capacitor is already an E24 value.
    const Network std_net = standard_values(network_from_design(designed(70, 7, 350)));
    EXPECT_NEAR(std_net.upper[0].r_kohm, 10, 1e-12);
    for (const Section& s : std_net.lower) {
        EXPECT_NEAR(nearest_e24(s.c_nf), s.c_nf, s.c_nf * 1e-12);
    }
}

}  // namespace
}  // namespace morvanex::afpsn
