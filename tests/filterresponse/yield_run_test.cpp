// Yield against a mask: the same trials whatever the threads, every filter passing with exact
// parts, the mask's refusals, and cancelling.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "filterresponse/filter_curves.h"
#include "filterresponse/response_sweep.h"
#include "filterresponse/yield_run.h"
#include "lcfilter/response_handover.h"

namespace morvanex::filterresponse {
namespace {

DesignedFilter bandpass(int poles) {
    lcfilter::Settings s;
    s.poles = poles;
    return lcfilter::designed_filter(s);
}

TEST(FilterYield, SameTrialsWhateverTheThreadsAndExactPartsAllPass) {
    const DesignedFilter d = bandpass(5);
    const circuit::FilterCircuit& c = d.circuits[0].circuit;
    const YieldMask mask = default_mask(d, d.circuits[0]);
    ASSERT_EQ(mask.check(), YieldMask::Refusal::None);
    YieldSettings s;
    s.trials = 200;
    const auto f = sweep_frequencies(d);
    const YieldResult one = run_yield(c, s, mask, f, {}, nullptr, 1);
    const YieldResult two = run_yield(c, s, mask, f, {}, nullptr, 2);
    ASSERT_EQ(one.margins.size(), 200u);
    EXPECT_EQ(one.margins, two.margins);
    EXPECT_EQ(one.yield, two.yield);
    EXPECT_GT(one.yield, 0);
    EXPECT_LT(one.yield, 1);  // 5 % parts in a 0.1 dB Chebyshev: some fail its 0.6 dB limit
    ASSERT_EQ(one.median.size(), f.size());
    int counted = 0;
    for (int n : one.histogram.counts) counted += n;
    EXPECT_EQ(counted, 200);

    YieldSettings exact = s;
    exact.resistor_percent = exact.capacitor_percent = exact.inductor_percent = 0;
    const YieldResult all = run_yield(c, exact, mask, f);
    EXPECT_EQ(all.yield, 1);
    // With exact parts every trial is the nominal filter, 3 dB or more inside the mask.
    EXPECT_GE(all.margins[0], 0);
    EXPECT_NEAR(all.median[kSweepIntervals / 2], *level_db_at(c, d.cutoff_hz), 1e-9);
}

TEST(FilterYield, RefusesAMaskAndSettingsNoFilterCouldMeet) {
    const DesignedFilter d = bandpass(5);
    YieldMask m = default_mask(d, d.circuits[0]);
    m.stop_hz = d.cutoff_hz;  // inside the passband
    EXPECT_EQ(m.check(), YieldMask::Refusal::StopFrequency);
    m = default_mask(d, d.circuits[0]);
    m.pass_loss_db = 0;
    EXPECT_EQ(m.check(), YieldMask::Refusal::PassLoss);
    m.pass_loss_db = 1;
    m.stop_db = NAN;
    EXPECT_EQ(m.check(), YieldMask::Refusal::StopAttenuation);

    const struct {
        YieldSettings s;
        YieldSettings::Refusal why;
    } cases[] = {
        {{-1, 5, 5, YieldSpread::Uniform, 10, 1}, YieldSettings::Refusal::ResistorTolerance},
        {{1, 50.5, 5, YieldSpread::Uniform, 10, 1}, YieldSettings::Refusal::CapacitorTolerance},
        {{1, 5, NAN, YieldSpread::Uniform, 10, 1}, YieldSettings::Refusal::InductorTolerance},
        {{1, 5, 5, YieldSpread::Uniform, 0, 1}, YieldSettings::Refusal::Trials},
        {{1, 5, 5, YieldSpread::Uniform, 2.5, 1}, YieldSettings::Refusal::Trials},
        {{1, 5, 5, YieldSpread::Uniform, 10, std::nullopt}, YieldSettings::Refusal::Seed},
        {{0, 50, 50, YieldSpread::Gaussian, 100000, 0}, YieldSettings::Refusal::None},
    };
    for (const auto& k : cases) EXPECT_EQ(k.s.check(), k.why);
}

TEST(FilterYield, CancelledRunKeepsNothing) {
    const DesignedFilter d = bandpass(9);
    const std::atomic<bool> cancel{true};
    const YieldResult r =
        run_yield(d.circuits[0].circuit, YieldSettings{}, default_mask(d, d.circuits[0]),
                  sweep_frequencies(d), {}, &cancel, 2);
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.margins.empty());
}

}  // namespace
}  // namespace morvanex::filterresponse
