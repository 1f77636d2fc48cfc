// SPDX-License-Identifier: GPL-3.0-or-later
// The runner and the summing up: every trial once on any number of threads, threads the system
// refuses done without, Cancel, a worker that cannot be made; one percentile rule, the
// histogram, the curves of a large run within a bin of the exact ones; the netlist draw.
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/trials/draws.h"
#include "common/trials/netlist_draws.h"
#include "common/trials/runner.h"
#include "common/trials/summary.h"

namespace morvanex::trials {
namespace {

// Each trial's first uniform draw, by trial number.
std::vector<double> first_draws(int trials, const RunControl& control, RunEnd* end = nullptr) {
    std::vector<double> draws(static_cast<std::size_t>(trials), -1);
    const RunEnd e = run_trials(
        trials,
        [&]() -> std::optional<TrialWorker> {
            // Each trial builds its generator from seed 9 and its own number and writes only its
            // own slot, so the result depends on the trial, not on the thread that ran it.
            return [&](int t) {
                Generator g = trial_generator(9, t);
                draws[static_cast<std::size_t>(t)] = uniform_unit(g);
            };
        },
        control);
    if (end) *end = e;
    return draws;
}

TEST(TrialRunner, EveryTrialOnceWhateverTheThreadsAndRefusals) {
    RunControl alone;
    alone.threads = 1;
    RunEnd end{};
    // One thread gives the reference each later run must match exactly.
    const std::vector<double> one = first_draws(1000, alone, &end);
    EXPECT_EQ(end, RunEnd::Done);
    for (double d : one) EXPECT_GE(d, 0);
    // allowed is how many threads the starter makes before refusing with
    // resource_unavailable_try_again; 0 means even the first request is refused.
    for (const int allowed : {0, 1, 3}) {
        SCOPED_TRACE(allowed);
        int started = 0;
        int asked = 0;
        RunControl c;
        c.threads = 4;
        c.starter = [&](std::function<void()> work) {
            ++asked;
            // Throws once started reaches allowed; the run must still do every trial on the
            // threads it already has.
            if (started == allowed) {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            ++started;
            return std::thread(std::move(work));
        };
        int last_done = 0;
        c.progress = [&](int done, int total) {
            EXPECT_EQ(total, 1000);
            last_done = done;
        };
        EXPECT_EQ(first_draws(1000, c, &end), one);
        EXPECT_EQ(end, RunEnd::Done);
        EXPECT_EQ(last_done, 1000);
        EXPECT_EQ(started, allowed);
        // With threads at 4, the starter is asked at most three times: allowed 0 stops at 1
        // request, 1 at 2, and 3 is granted all 3 with no refusal.
        EXPECT_EQ(asked, std::min(allowed + 1, 3));  // no more asking once the system said no
    }
}

// The first progress report sets cancel, so a run of a million trials must end early.
TEST(TrialRunner, CancelAndAWorkerThatCannotBeMadeEndTheRun) {
    std::atomic<bool> cancel{false};
    RunControl c;
    c.cancel = &cancel;
    c.threads = 2;
    int last_done = -1;
    c.progress = [&](int done, int) {
        last_done = done;
        cancel = true;
    };
    RunEnd end{};
    first_draws(1000000, c, &end);
    EXPECT_EQ(end, RunEnd::Cancelled);
    // A last count below the total shows the run stopped short of the end.
    EXPECT_LT(last_done, 1000000);

    // A factory that gives no worker ends the run with Failed.
    const RunEnd failed = run_trials(
        10, [] { return std::optional<TrialWorker>{}; }, RunControl{});
    EXPECT_EQ(failed, RunEnd::Failed);
}

TEST(TrialSummary, OnePercentileRuleInterpolatedOverTheFiniteValues) {
    const struct {
        std::vector<double> values;
        double share;
        double expected;
    } cases[] = {
        {{4, 1, 3, 2}, 0.5, 2.5},
        {{4, 1, 3, 2}, 0, 1},
        {{4, 1, 3, 2}, 1, 4},
        {{4, 1, 3, 2}, 0.05, 1.15},
        {{10, NAN, 20, INFINITY}, 0.5, 15},
        {{7}, 0.95, 7},
    };
    // Worked cases: sorted 1, 2, 3, 4 and share 0.5 give position 1.5 between 2 and 3, so 2.5;
    // share 0.05 gives position 0.15, so 1.15. NaN and infinity are dropped, so {10, 20} has
    // median 15, and a single value is every percentile.
    for (const auto& k : cases) EXPECT_DOUBLE_EQ(percentile(k.values, k.share), k.expected);
    // With no finite value left there is no percentile, and the result is NaN.
    EXPECT_TRUE(std::isnan(percentile({NAN, -INFINITY}, 0.5)));
}

TEST(TrialSummary, HistogramOnMultiplesOfItsWidthWidenedToItsMostBins) {
    // Bins sit on multiples of 0.5: 0.2 falls in [0, 0.5), 0.7 and 0.74 in [0.5, 1), nothing in
    // [1, 1.5), 1.6 in [1.5, 2); NaN and -infinity are not counted.
    const Histogram h = histogram_of({0.2, 0.7, 0.74, 1.6, NAN, -INFINITY}, 0.5);
    EXPECT_EQ(h.first_edge, 0);
    EXPECT_EQ(h.width, 0.5);
    EXPECT_EQ(h.counts, (std::vector<int>{1, 2, 0, 1}));
    // The third argument caps the bins at 60: the width doubles from 0.5 to 1 to 2 until the 100
    // wide range fits in 50 bins, and the first edge is -4, the multiple of 2 at or below -3.
    const Histogram wide = histogram_of({-3, 0, 97}, 0.5, 60);
    EXPECT_EQ(wide.width, 2);  // 100 / 0.5 = 200 bins, halved twice to 50
    EXPECT_EQ(wide.first_edge, -4);
    int total = 0;
    for (int n : wide.counts) total += n;
    EXPECT_EQ(total, 3);
    EXPECT_TRUE(histogram_of({NAN}, 0.5).counts.empty());
    // The share of values the test accepts: 1, 2 and 0 of four, so 0.75.
    EXPECT_DOUBLE_EQ(share_passing({1, -1, 2, 0}, [](double m) { return m >= 0; }), 0.75);
}

// A run past four million values counts its curves in bins and stays within a bin of the
// exact percentiles; a smaller one keeps them exactly.
TEST(TrialSummary, LargeCurvesWithinABinOfTheExactOnes) {
    // 2001 trials times 2500 points make 5,002,500 values, past the four million, so the curves
    // are counted in bins; the values here stay within -5 to 5, inside the -10 to 10 range given.
    const int trials = 2001;
    const std::size_t points = 2500;
    CurveSpread spread(trials, points, {-10, 10, 0.02});
    ASSERT_FALSE(spread.exact());
    // Values spread over +-5 differently at each point.
    const auto value = [](int t, std::size_t k) {
        // Recomputable from trial and point alone, so the exact column can be built again below to
        // check against.
        return 5 * std::sin(12.9898 * t + 78.233 * static_cast<double>(k) + 0.001 * t * t);
    };
    {
        std::vector<std::thread> threads;
        for (int part = 0; part < 2; ++part) {
            // Two threads, each with its own rows handle, fill alternate trials (even and odd), so
            // no row is written by both.
            threads.emplace_back([&, part] {
                const auto rows = spread.rows();
                for (int t = part; t < trials; t += 2) {
                    double* r = rows->row(t);
                    for (std::size_t k = 0; k < points; ++k) r[k] = value(t, k);
                }
            });
        }
        // All rows are written and the threads joined before any curve is read.
        for (std::thread& t : threads) t.join();
    }
    const std::vector<double> median = spread.curve(0.5);
    const std::vector<double> low = spread.curve(0.05);
    // The first, a middle and the last point.
    for (std::size_t k : {0u, 1234u, 2499u}) {
        std::vector<double> column;
        for (int t = 0; t < trials; ++t) column.push_back(value(t, k));
        EXPECT_NEAR(median[k], percentile(column, 0.5), 0.02);
        EXPECT_NEAR(low[k], percentile(column, 0.05), 0.02);
    }

    // Three trials of two points is small enough to keep every value.
    CurveSpread small(3, 2);
    ASSERT_TRUE(small.exact());
    {
        const auto rows = small.rows();
        for (int t = 0; t < 3; ++t) rows->row(t)[0] = t;  // point 1 left without a value
    }
    // Point 0 holds 0, 1, 2, whose median is 1; point 1 was never written and gives NaN.
    EXPECT_EQ(small.curve(0.5)[0], 1);
    EXPECT_TRUE(std::isnan(small.curve(0.5)[1]));
}

// Resistors keep their nominal values here, the inductor moves within 10 %, and the capacitor
// follows its own rule instead of a tolerance.
TEST(NetlistDraw, PartsByKindLossesExactRulesOfTheirOwn) {
    circuit::Netlist nominal;
    const circuit::Node a = nominal.add_node("a");
    nominal.elements = {circuit::Resistor{a, 0, 100, "R1"}, circuit::Capacitor{a, 0, 1e-9, "C1"},
                        circuit::Resistor{a, 0, 5, "L1_loss"}, circuit::Inductor{a, 0, 1e-6, "L1"},
                        circuit::Resistor{a, 0, 50, "RL"}};
    NetlistDraw draw({tolerance(0, Spread::Uniform), tolerance(10, Spread::Uniform),
                      tolerance(10, Spread::Uniform)});
    // A capacitor named C1 moved by +-1 pF of its own.
    draw.with_rule([](const circuit::Element& e) { return circuit::name_of(e) == "C1"; },
                   [](const circuit::Element& n, circuit::Element& t, Generator& g) {
                       std::get<circuit::Capacitor>(t).farads =
                           std::get<circuit::Capacitor>(n).farads +
                           PartSpread{1e-12, Spread::Uniform}.offset(g);
                   });
    for (int trial = 0; trial < 50; ++trial) {
        // Each trial starts from a fresh copy of the nominal netlist and its own generator, seed 1
        // and the trial number.
        circuit::Netlist t = nominal;
        Generator g = trial_generator(1, trial);
        draw.draw_parts(nominal, 4, t, g);  // the load, after the filter's parts, stays
        EXPECT_EQ(std::get<circuit::Resistor>(t.elements[0]).ohms, 100);
        EXPECT_LE(std::abs(std::get<circuit::Capacitor>(t.elements[1]).farads - 1e-9), 1e-12);
        // The loss resistor beside the inductor keeps its 5 Ω exactly.
        EXPECT_EQ(std::get<circuit::Resistor>(t.elements[2]).ohms, 5);
        EXPECT_LE(std::abs(std::get<circuit::Inductor>(t.elements[3]).henries / 1e-6 - 1), 0.1);
        EXPECT_EQ(std::get<circuit::Resistor>(t.elements[4]).ohms, 50);
        circuit::Element copy = nominal.elements[3];
        // copy_part_values carries the drawn inductance over into another element of the same
        // kind.
        copy_part_values(t.elements[3], copy);
        EXPECT_EQ(std::get<circuit::Inductor>(copy).henries,
                  std::get<circuit::Inductor>(t.elements[3]).henries);
    }
}

}  // namespace
}  // namespace morvanex::trials
