// SPDX-License-Identifier: GPL-3.0-or-later
// Yield against a mask: the same trials whatever the threads, every filter passing with exact
// parts, the mask's refusals, and cancelling; a phase splitter's yield against its phase
// error and balance limits; a run of each filter of a sheet of several.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "filterresponse/filter_curves.h"
#include "filterresponse/filter_response_state.h"
#include "filterresponse/response_sweep.h"
#include "filterresponse/response_texts.h"
#include "filterresponse/splitter_yield.h"
#include "filterresponse/yield_run.h"
#include "lcfilter/response_handover.h"
#include "rcfilter/response_handover.h"
#include "rfpsn/response_handover.h"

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

    // Parts named exact (a crystal's motional arm) stay as designed whatever the tolerances:
    // with every part so named, every trial is the nominal filter again.
    std::vector<std::string> names;
    for (const circuit::Element& e : c.netlist.elements) names.push_back(circuit::name_of(e));
    const YieldResult kept = run_yield(c, s, mask, f, {}, nullptr, 1, {}, names);
    EXPECT_EQ(kept.yield, 1);
    EXPECT_EQ(kept.margins.front(), all.margins.front());
    EXPECT_EQ(kept.margins.back(), all.margins.back());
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
        {{-1, 5, 5, trials::Spread::Uniform, 10, 1}, YieldSettings::Refusal::ResistorTolerance},
        {{1, 50.5, 5, trials::Spread::Uniform, 10, 1}, YieldSettings::Refusal::CapacitorTolerance},
        {{1, 5, NAN, trials::Spread::Uniform, 10, 1}, YieldSettings::Refusal::InductorTolerance},
        {{1, 5, 5, trials::Spread::Uniform, 0, 1}, YieldSettings::Refusal::Trials},
        {{1, 5, 5, trials::Spread::Uniform, 2.5, 1}, YieldSettings::Refusal::Trials},
        {{1, 5, 5, trials::Spread::Uniform, 10, std::nullopt}, YieldSettings::Refusal::Seed},
        {{0, 50, 50, trials::Spread::Gaussian, 100000, 0}, YieldSettings::Refusal::None},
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

// The worksheet's two networks at their start values.
std::vector<DesignedFilter> rf_psn_networks() {
    rfpsn::HfNetwork coil;
    coil.l_hf = rfpsn::hf_inductance(coil);
    rfpsn::RcNetwork rc;
    rfpsn::calc_c_from_r(rc);
    return {rfpsn::designed_filter(coil), rfpsn::designed_filter(rc)};
}

TEST(SplitterYield, ExactPartsGiveTheNominalFiguresInEveryTrial) {
    for (const DesignedFilter& d : rf_psn_networks()) {
        SCOPED_TRACE(d.title);
        const auto pair = splitter_pair(d, d.circuits);
        ASSERT_TRUE(pair);
        EXPECT_EQ(pair->target_deg, 90);
        const auto f = sweep_frequencies(d);
        const auto nominal = splitter_worst(*pair, f);
        ASSERT_TRUE(nominal);
        // The window's own curves agree on the worst over the band.
        const Curves curves = sweep_curves(d.circuits, f);
        double worst_phase = 0;
        double worst_balance = 0;
        for (double p : phase_differences(curves))
            worst_phase = std::max(worst_phase, std::abs(p - 90));
        for (double b : balances(curves)) worst_balance = std::max(worst_balance, std::abs(b));
        EXPECT_NEAR(nominal->phase_error_deg, worst_phase, 1e-9);
        EXPECT_NEAR(nominal->balance_db, worst_balance, 1e-9);
        EXPECT_GT(nominal->phase_error_deg, 1);  // half an octave off its frequency, it strays

        const SplitterMask mask = default_splitter_mask(*nominal);
        // Up to a tenth of a degree and a hundredth of a dB (a balance of 1e-10 dB is noise).
        EXPECT_GE(mask.phase_error_deg, nominal->phase_error_deg + 1);
        EXPECT_LT(mask.phase_error_deg, nominal->phase_error_deg + 1.1);
        EXPECT_GE(mask.balance_db, nominal->balance_db + 0.5 - 1e-6);
        EXPECT_LT(mask.balance_db, nominal->balance_db + 0.51);

        YieldSettings exact;
        exact.resistor_percent = exact.capacitor_percent = exact.inductor_percent = 0;
        exact.trials = 5;
        const YieldResult r = run_splitter_yield(*pair, exact, mask, f, {}, nullptr, 2);
        ASSERT_EQ(r.margins.size(), 5u);
        EXPECT_EQ(r.unit, MarginUnit::PercentOfLimit);
        EXPECT_EQ(r.yield, 1);
        for (std::size_t i = 0; i < r.margins.size(); ++i) {
            EXPECT_EQ(r.phase_errors_deg[i], nominal->phase_error_deg);
            EXPECT_EQ(r.balances_db[i], nominal->balance_db);
            // Each limit's margin is the limit less the nominal figure; the tighter counts.
            const double phase_left =
                (mask.phase_error_deg - nominal->phase_error_deg) / mask.phase_error_deg * 100;
            const double balance_left =
                (mask.balance_db - nominal->balance_db) / mask.balance_db * 100;
            EXPECT_NEAR(r.margins[i], std::min(phase_left, balance_left), 1e-9);
        }
        const auto nominal_phase = phase_differences(curves);
        ASSERT_EQ(r.median.size(), f.size());
        for (std::size_t k = 0; k < f.size(); k += 50) {
            EXPECT_NEAR(r.median[k], nominal_phase[k], 1e-9);
            EXPECT_EQ(r.percentile5[k], r.median[k]);
            EXPECT_EQ(r.percentile95[k], r.median[k]);
        }
    }
}

// The limits hold near the design frequency, where the network is meant to give 90 degrees;
// the curves still span the whole sweep.
TEST(SplitterYield, TheLimitsHoldOverTheBandAroundTheDesignFrequencyOnly) {
    for (const DesignedFilter& d : rf_psn_networks()) {
        SCOPED_TRACE(d.title);
        const auto pair = splitter_pair(d, d.circuits);
        ASSERT_TRUE(pair);
        const auto [low, high] = splitter_band(d);
        EXPECT_NEAR(low * high, d.cutoff_hz * d.cutoff_hz, 1e-6 * d.cutoff_hz * d.cutoff_hz);
        EXPECT_NEAR(high / low, 1.02 * 1.02, 1e-12);
        const auto f = sweep_frequencies(d);
        const auto in_band = frequencies_within(f, low, high);
        ASSERT_GT(in_band.size(), 10u);
        EXPECT_GE(in_band.front(), low);
        EXPECT_LE(in_band.back(), high);
        const auto band_worst = splitter_worst(*pair, in_band);
        const auto sweep_worst = splitter_worst(*pair, f);
        ASSERT_TRUE(band_worst && sweep_worst);
        EXPECT_LT(band_worst->phase_error_deg, sweep_worst->phase_error_deg / 4);

        SplitterMask mask = default_splitter_mask(*band_worst);
        mask.band_low_hz = low;
        mask.band_high_hz = high;
        YieldSettings exact;
        exact.resistor_percent = exact.capacitor_percent = exact.inductor_percent = 0;
        exact.trials = 3;
        const YieldResult r = run_splitter_yield(*pair, exact, mask, f, {}, nullptr, 2);
        ASSERT_EQ(r.margins.size(), 3u);
        EXPECT_EQ(r.yield, 1);
        EXPECT_EQ(r.phase_errors_deg[0], band_worst->phase_error_deg);
        EXPECT_EQ(r.median.size(), f.size());
    }
}

TEST(SplitterYield, LooserLimitsPassAtLeastAsManyOnTheSameSeed) {
    for (const DesignedFilter& d : rf_psn_networks()) {
        SCOPED_TRACE(d.title);
        const auto pair = splitter_pair(d, d.circuits);
        const auto f = sweep_frequencies(d);
        const SplitterMask tight = default_splitter_mask(*splitter_worst(*pair, f));
        YieldSettings s;
        s.trials = 300;
        s.resistor_percent = 2;
        s.capacitor_percent = 5;
        s.inductor_percent = 5;
        double previous = -1;
        for (double looser : {1.0, 1.2, 1.5, 2.0, 4.0}) {
            SplitterMask m = tight;
            m.phase_error_deg *= looser;
            m.balance_db *= looser;
            const double y = run_splitter_yield(*pair, s, m, f).yield;
            EXPECT_GE(y, previous) << looser;
            previous = y;
        }
        EXPECT_GT(previous, 0);
        // Each limit on its own too.
        SplitterMask phase_only = tight;
        phase_only.balance_db = 100;
        SplitterMask wider = phase_only;
        wider.phase_error_deg += 2;
        EXPECT_GE(run_splitter_yield(*pair, s, wider, f).yield,
                  run_splitter_yield(*pair, s, phase_only, f).yield);
    }
}

// The two outputs are one network: a part drawn once is the same part for both. The same
// circuit read twice therefore stays exactly in phase and in balance whatever is drawn.
TEST(SplitterYield, APartIsDrawnOnceForBothOutputs) {
    const DesignedFilter d = rf_psn_networks()[1];
    const SplitterPair same{d.circuits[0].circuit, d.circuits[0].circuit, 0};
    YieldSettings s;
    s.trials = 50;
    s.resistor_percent = s.capacitor_percent = 10;
    const YieldResult r =
        run_splitter_yield(same, s, {0.001, 0.001}, sweep_frequencies(d), {}, nullptr, 2);
    ASSERT_EQ(r.margins.size(), 50u);
    EXPECT_EQ(r.yield, 1);
    for (double e : r.phase_errors_deg) EXPECT_EQ(e, 0);
    for (double b : r.balances_db) EXPECT_EQ(b, 0);
}

TEST(SplitterYield, RefusesLimitsAtOrBelowZero) {
    const struct {
        SplitterMask m;
        SplitterMask::Refusal why;
    } cases[] = {
        {{0, 0.5}, SplitterMask::Refusal::PhaseError},
        {{-1, 0.5}, SplitterMask::Refusal::PhaseError},
        {{NAN, 0.5}, SplitterMask::Refusal::PhaseError},
        {{2, 0}, SplitterMask::Refusal::Balance},
        {{2, INFINITY}, SplitterMask::Refusal::Balance},
        {{0.01, 0.01}, SplitterMask::Refusal::None},
    };
    for (const auto& k : cases) EXPECT_EQ(k.m.check(), k.why);
    // Refused by the state, nothing started.
    FilterResponseState state;
    state.show_filter(rf_psn_networks()[0]);
    ASSERT_TRUE(state.yield_applies());
    ASSERT_TRUE(state.yield_of_splitter());
    EXPECT_EQ(state.start_yield(YieldSettings{}, SplitterMask{2, 0}),
              FilterResponseState::YieldRefusal::BalanceLimit);
    EXPECT_EQ(state.start_yield(YieldSettings{}, YieldMask{}),
              FilterResponseState::YieldRefusal::NoYield);
    EXPECT_FALSE(state.yield_running());
}

// The RC sheet's four filters: each can be run, each with its own default mask (the highpass
// with its stop frequency below its passband); a new choice leaves a run going on stale.
TEST(FilterYield, EveryCircuitOfASheetRunsWithItsOwnMask) {
    const DesignedFilter d =
        rcfilter::designed_filter(rcfilter::design(1000, 100, 3.14159265358979));
    FilterResponseState state;
    state.show_filter(d);
    const std::vector<std::string> names = state.yield_circuit_names();
    ASSERT_EQ(names.size(), 4u);
    YieldSettings s;
    s.trials = 100;
    std::vector<double> stop_db;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        state.choose_yield_circuit(i);
        EXPECT_EQ(state.yield_circuit(), i);
        const YieldMask m = state.default_yield_mask();
        const YieldMask own = default_mask(d, state.ideal_circuits()[i]);
        EXPECT_EQ(m.stop_hz, own.stop_hz);
        EXPECT_EQ(m.stop_db, own.stop_db);
        const bool highpass = i == 3;
        EXPECT_EQ(m.stop_hz < m.pass_low_hz, highpass);
        stop_db.push_back(m.stop_db);
        ASSERT_EQ(state.start_yield(s, m), FilterResponseState::YieldRefusal::None);
        EXPECT_TRUE(state.yield_job().filter);
        ASSERT_TRUE(state.yield_ended(run_yield_job(state.yield_job())));
        EXPECT_EQ(state.yield_result()->margins.size(), 100u);
        // Each run is of its own circuit: the trials' median is near that filter's level.
        const double centre = state.yield_result()->median[kSweepIntervals / 2];
        EXPECT_NEAR(centre, *level_db_at(state.ideal_circuits()[i].circuit, d.cutoff_hz), 1);
        EXPECT_NE(yield_detail_text(state).find(" of " + names[i] + " within "), std::string::npos);
    }
    // The first-order ladder is the least far down at twice the cutoff.
    EXPECT_LT(stop_db[0], stop_db[1]);

    ASSERT_EQ(state.start_yield(s, state.default_yield_mask()),
              FilterResponseState::YieldRefusal::None);
    const YieldResult finished = run_yield_job(state.yield_job());
    state.choose_yield_circuit(1);
    EXPECT_TRUE(state.yield_stale());
    EXPECT_FALSE(state.yield_ended(finished));
    EXPECT_FALSE(state.yield_result());
    state.choose_yield_circuit(9);  // out of range: ignored
    EXPECT_EQ(state.yield_circuit(), 1u);
}

}  // namespace
}  // namespace morvanex::filterresponse
