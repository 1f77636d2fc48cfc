// SPDX-License-Identifier: GPL-3.0-or-later
// The response window's rules without the window: what a band entered does, what can be used
// without a network, one tolerance run at a time, and trials kept only for what is shown.
#include "afpsn/response/response_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "afpsn/designed.h"
#include "afpsn/network/standard_values.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

using BandEntry = ResponseState::BandEntry;
using Refusal = ToleranceSettings::Refusal;

Network designed_network() {
    return network_from_design(designed(70, 7, 350));
}

// A finished run's result; what is in it does not matter here.
ToleranceResult finished_run() {
    ToleranceResult r;
    r.yield = 0.5;
    r.worst_db = {-30, -50};
    return r;
}

TEST(AfpsnResponseState, WithoutANetworkNothingCanBeRunRoundedOrExported) {
    ResponseState state;
    EXPECT_FALSE(state.has_network());
    EXPECT_FALSE(state.run_allowed());
    EXPECT_EQ(state.start_run({}), Refusal::None);
    EXPECT_FALSE(state.running());  // refused nothing, started nothing

    state.show_network(designed_network());
    EXPECT_TRUE(state.run_allowed());
    EXPECT_EQ(state.frequencies(), shown_frequencies(300, 3000));
    EXPECT_EQ(format(state.ideal_response().worst.suppression_db, "###.00"), "-69.07");
    EXPECT_EQ(state.shown_standard(), nullptr);
    EXPECT_EQ(&state.exported_network(), &state.ideal());
    EXPECT_FALSE(state.view().standard);

    state.show_standard(true);
    ASSERT_NE(state.shown_standard(), nullptr);
    EXPECT_EQ(state.shown_standard()->upper[0].c_nf, standard_values(state.ideal()).upper[0].c_nf);
    EXPECT_EQ(&state.exported_network(), state.shown_standard());
    EXPECT_TRUE(state.view().standard);

    state.show_no_network();
    EXPECT_FALSE(state.has_network());
    EXPECT_FALSE(state.run_allowed());
    EXPECT_EQ(state.shown_standard(), nullptr);
}

TEST(AfpsnResponseState, ABandIsRefusedKeptOrApplied) {
    ResponseState state;
    state.show_network(designed_network());
    struct Case {
        double low, high;
        BandEntry entry;
    };
    const Case cases[] = {
        {0.5, 3000, BandEntry::Refused},    {3000, 3000, BandEntry::Refused},
        {300, 2e6, BandEntry::Refused},     {NAN, 3000, BandEntry::Refused},
        {300, 3000, BandEntry::Unchanged},  {1000, 3000, BandEntry::Applied},
        {1000, 3000, BandEntry::Unchanged}, {1, 1e6, BandEntry::Applied},
    };
    Band in_force{300, 3000};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        EXPECT_EQ(state.accept_band({c.low, c.high}), c.entry);
        if (c.entry == BandEntry::Applied) in_force = {c.low, c.high};
        EXPECT_EQ(state.band(), in_force);
        // The responses follow the band in force.
        EXPECT_EQ(state.frequencies(), shown_frequencies(in_force.low, in_force.high));
        const double worst_at = state.ideal_response().worst.frequency;
        EXPECT_TRUE(worst_at >= in_force.low && worst_at <= in_force.high) << worst_at;
    }
}

TEST(AfpsnResponseState, OneRunAtATimeOverTheBandInForce) {
    ResponseState state;
    state.show_network(designed_network());
    ToleranceSettings entered;
    entered.trials = 2.5;
    EXPECT_EQ(state.start_run(entered), Refusal::Trials);
    EXPECT_FALSE(state.running());

    entered.trials = 300;
    entered.band = {0, 0};  // not what the window entered: the band in force is used
    ASSERT_EQ(state.start_run(entered), Refusal::None);
    EXPECT_TRUE(state.running());
    EXPECT_FALSE(state.run_allowed());
    EXPECT_EQ(state.run_settings().band, (Band{300, 3000}));
    EXPECT_EQ(state.run_settings().trial_count(), 300);

    // A second run waits for the first.
    entered.trials = 500;
    EXPECT_EQ(state.start_run(entered), Refusal::None);
    EXPECT_EQ(state.run_settings().trial_count(), 300);

    EXPECT_TRUE(state.run_ended(finished_run()));
    EXPECT_FALSE(state.running());
    ASSERT_TRUE(state.trials());
    EXPECT_EQ(state.view().tolerance, &*state.trials());
}

TEST(AfpsnResponseState, AResultKeepsTheSettingsItWasRunWith) {
    ResponseState state;
    state.show_network(designed_network());
    ToleranceSettings entered;
    entered.target_db = 40;
    ASSERT_EQ(state.start_run(entered), Refusal::None);
    ASSERT_TRUE(state.run_ended(finished_run()));

    // A run for a new target, cancelled: the result and its target stay together.
    entered.target_db = 80;
    ASSERT_EQ(state.start_run(entered), Refusal::None);
    EXPECT_FALSE(state.run_ended(std::nullopt));
    ASSERT_TRUE(state.trials());
    EXPECT_EQ(state.trials_settings().target_db, 40);
    EXPECT_EQ(state.view().target_db, 40);

    // The same network handed over again keeps them; the run then finished replaces both.
    EXPECT_FALSE(state.show_network(designed_network()));
    ASSERT_EQ(state.start_run(entered), Refusal::None);
    EXPECT_FALSE(state.show_network(designed_network()));
    EXPECT_FALSE(state.run_stale());
    EXPECT_TRUE(state.run_ended(finished_run()));
    EXPECT_EQ(state.trials_settings().target_db, 80);
    EXPECT_EQ(state.view().target_db, 80);
}

TEST(AfpsnResponseState, TrialsAreKeptOnlyForWhatIsShown) {
    // What happens while a run goes on, and whether its trials are kept when it ends.
    struct Case {
        const char* what;
        void (*during)(ResponseState&);
        std::optional<ToleranceResult> result;
        bool stale, kept;
    };
    const Case cases[] = {
        {"nothing", [](ResponseState&) {}, finished_run(), false, true},
        {"cancelled", [](ResponseState&) {}, std::nullopt, false, false},
        {"cancelled as it finished", [](ResponseState&) {},
         [] {
             ToleranceResult r = finished_run();
             r.cancelled = true;
             return r;
         }(),
         false, false},
        {"the band in force entered again",
         [](ResponseState& s) {
             s.accept_band({300, 3000});
         },
         finished_run(), false, true},
        {"a band refused",
         [](ResponseState& s) {
             s.accept_band({0, 3000});
         },
         finished_run(), false, true},
        {"the standard values shown", [](ResponseState& s) { s.show_standard(true); },
         finished_run(), false, true},
        {"a new band",
         [](ResponseState& s) {
             s.accept_band({500, 3000});
         },
         finished_run(), true, false},
        {"the network shown handed over again",
         [](ResponseState& s) { s.show_network(designed_network()); }, finished_run(), false, true},
        {"a new network",
         [](ResponseState& s) {
             Network other = designed_network();
             other.upper[0].r_kohm *= 1.01;
             s.show_network(other);
         },
         finished_run(), true, false},
        {"no network", [](ResponseState& s) { s.show_no_network(); }, finished_run(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResponseState state;
        state.show_network(designed_network());
        ASSERT_EQ(state.start_run({}), Refusal::None);
        c.during(state);
        EXPECT_EQ(state.run_stale(), c.stale);
        EXPECT_EQ(state.run_ended(c.result), c.kept);
        EXPECT_EQ(state.trials().has_value(), c.kept);
        EXPECT_FALSE(state.run_stale());
    }

    // Kept trials go when the band changes.
    ResponseState state;
    state.show_network(designed_network());
    ASSERT_EQ(state.start_run({}), Refusal::None);
    ASSERT_TRUE(state.run_ended(finished_run()));
    state.accept_band({500, 3000});
    EXPECT_FALSE(state.trials());
}

TEST(AfpsnResponseState, MatchedTrialsGoWithTheRunsTheyBelongTo) {
    ResponseState state;
    state.show_network(designed_network());
    const auto run = [&](std::optional<MatchSettings> matching, bool cancelled) {
        state.set_run_matching(matching);
        ASSERT_EQ(state.start_run({}), Refusal::None);
        ToleranceResult r = finished_run();
        r.cancelled = cancelled;
        if (state.run_ended(r)) state.keep_matched(finished_run());
    };
    run(MatchSettings{}, false);
    EXPECT_TRUE(state.matched_trials());
    // A cancelled run keeps the trials before it, matched ones too, and takes none of its own.
    run(MatchSettings{}, true);
    EXPECT_TRUE(state.matched_trials());
    state.keep_matched(ToleranceResult{});
    EXPECT_EQ(state.matched_trials()->yield, finished_run().yield);
    // A run of independent parts only replaces both.
    run(std::nullopt, false);
    EXPECT_TRUE(state.trials());
    EXPECT_FALSE(state.matched_trials());
    run(MatchSettings{}, false);
    // What is shown changes: both go.
    ASSERT_EQ(state.accept_band({400, 3000}), BandEntry::Applied);
    EXPECT_FALSE(state.trials());
    EXPECT_FALSE(state.matched_trials());
}

// Matched parts are checked by the state, after the tolerances they are judged against; the
// run it starts is handed out as a job, and the job runs the matched trials after the others.
TEST(AfpsnResponseState, MatchingIsCheckedBeforeARunIsHandedOut) {
    ResponseState state;
    state.show_network(designed_network());
    ToleranceSettings entered;
    entered.trials = 40;
    MatchSettings wide;
    wide.matching_percent = 1.5;  // wider than the 1 % resistors
    using Why = ResponseState::RunRefusal;
    EXPECT_EQ(state.start_run(entered, wide),
              (Why{Refusal::None, MatchSettings::Refusal::AboveTolerance}));
    EXPECT_FALSE(state.running());
    // Refused tolerances are named first: the matching is not judged against them.
    ToleranceSettings no_trials = entered;
    no_trials.trials = 0;
    EXPECT_EQ(state.start_run(no_trials, wide),
              (Why{Refusal::Trials, MatchSettings::Refusal::None}));
    EXPECT_FALSE(state.running());

    ASSERT_EQ(state.start_run(entered, MatchSettings{}), Why{});
    EXPECT_TRUE(state.run_matching());
    const ToleranceJob job = state.run_job();
    EXPECT_EQ(job.nominal, state.ideal());
    EXPECT_EQ(job.frequencies, state.frequencies());
    EXPECT_EQ(job.settings.trial_count(), 40);
    ASSERT_TRUE(job.matching);
    int last_done = 0;
    int last_total = 0;
    ToleranceJobResult r = run_tolerance_job(job, [&](int done, int total) {
        last_done = done;
        last_total = total;
    });
    EXPECT_EQ(last_total, 80);  // both runs on one bar
    EXPECT_EQ(last_done, 80);
    ASSERT_TRUE(r.matched);
    EXPECT_EQ(r.independent.worst_db.size(), 40u);
    EXPECT_EQ(r.matched->worst_db.size(), 40u);
    ASSERT_TRUE(state.run_ended(r.independent));
    state.keep_matched(*r.matched);
    EXPECT_TRUE(state.matched_trials());
}

}  // namespace
}  // namespace morvanex::afpsn
