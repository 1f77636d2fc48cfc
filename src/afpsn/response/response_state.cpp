// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/response/response_state.h"

#include "afpsn/network/standard_values.h"

namespace morvanex::afpsn {

bool ResponseState::show_network(const Network& network) {
    // An equal network returns here, before any state changes, so its trials and a run going on
    // both stay. The first network always passes, since ideal_ starts empty.
    if (ideal_ && *ideal_ == network) return false;
    ideal_ = network;
    // The rounded network is worked out on every change of network and kept whether shown or not,
    // so show_standard only flips a flag and needs no recompute.
    standard_ = standard_values(network);
    // Must come before the caller learns of the change: a run going on is marked stale here, so
    // its result is thrown away when it ends.
    drop_trials();
    recompute();
    return true;
}

void ResponseState::show_no_network() {
    // The frequencies and responses are left as they were computed; has_network() and
    // run_allowed() now answer false.
    ideal_.reset();
    drop_trials();
}

ResponseState::BandEntry ResponseState::accept_band(const Band& band) {
    // A refused band changes nothing: not the band, the responses, the trials or a run going on.
    if (band.check() != Band::Refusal::None) return BandEntry::Refused;
    if (band == band_) return BandEntry::Unchanged;
    band_ = band;
    drop_trials();
    recompute();
    return BandEntry::Applied;
}

const Network* ResponseState::shown_standard() const {
    // standard_ still holds the last network's rounding after show_no_network, so has_network() is
    // checked as well as the flag.
    return has_network() && standard_shown_ ? &standard_ : nullptr;
}

const Network& ResponseState::exported_network() const {
    // Without the rounded network shown, this dereferences ideal_, so has_network() must hold
    // first.
    return standard_shown_ ? standard_ : *ideal_;
}

ToleranceSettings::Refusal ResponseState::start_run(ToleranceSettings entered) {
    // Whatever band the caller put in the settings is replaced by the band in force before the
    // check, so the check always judges that band.
    entered.band = band_;
    const ToleranceSettings::Refusal refusal = entered.check();
    // With no network, or a run going on, None comes back and nothing starts; running() tells this
    // apart from a start.
    if (refusal != ToleranceSettings::Refusal::None || !run_allowed()) return refusal;
    run_settings_ = entered;
    running_ = true;
    // A stale mark left over from an earlier run must not carry over to this one.
    stale_ = false;
    return refusal;
}

ResponseState::RunRefusal ResponseState::start_run(ToleranceSettings entered,
                                                   std::optional<MatchSettings> matching) {
    entered.band = band_;
    // The matching is judged only against tolerances that pass their own check; otherwise the
    // settings' refusal comes from start_run below, with no matching refusal.
    if (matching && entered.check() == ToleranceSettings::Refusal::None) {
        if (const auto why = matching->check(entered); why != MatchSettings::Refusal::None) {
            return {ToleranceSettings::Refusal::None, why};
        }
    }
    // was_running lets the matching be set only when this very call started the run. A refused or
    // disallowed start leaves the matching of a run going on as it was.
    const bool was_running = running_;
    const ToleranceSettings::Refusal refusal = start_run(entered);
    if (running_ && !was_running) run_matching_ = matching;
    return {refusal, MatchSettings::Refusal::None};
}

ToleranceJob ResponseState::run_job() const {
    // With no network the job carries a default Network, so building a job never dereferences an
    // empty optional.
    return {ideal_.value_or(Network{}), run_settings_, frequencies_, run_matching_};
}

bool ResponseState::run_ended(std::optional<ToleranceResult> result) {
    // Trials are kept only for a result that exists, was not cancelled, and belongs to a run that
    // did not go stale.
    const bool kept = running_ && !stale_ && result && !result->cancelled;
    running_ = false;
    stale_ = false;
    if (kept) {
        trials_ = std::move(*result);
        trials_settings_ = run_settings_;
        // Cleared here so matched trials of an earlier run never sit beside this run's trials.
        matched_trials_.reset();  // keep_matched brings this run's own
    }
    // Opens the way for one keep_matched call, and only after trials were kept.
    matched_may_follow_ = kept;
    return kept;
}

ResponseView ResponseState::view() const {
    ResponseView v;
    v.band_low = band_.low;
    v.band_high = band_.high;
    v.frequencies = frequencies_;
    v.ideal = ideal_response_;
    if (standard_shown_) v.standard = standard_response_;
    // Points into trials_, so it is valid only until the trials are next kept or dropped.
    v.tolerance = trials_ ? &*trials_ : nullptr;
    v.target_db = trials_settings_.target_db;
    return v;
}

void ResponseState::recompute() {
    frequencies_ = shown_frequencies(band_.low, band_.high);
    // The frequencies follow the band even with no network; the responses need one.
    if (!ideal_) return;
    ideal_response_ = network_response(*ideal_, frequencies_, band_.low, band_.high);
    standard_response_ = network_response(standard_, frequencies_, band_.low, band_.high);
}

void ResponseState::keep_matched(ToleranceResult result) {
    // Matched trials are taken only straight after run_ended kept a run that asked for matching,
    // and only when not cancelled. Either way the way is then closed, so a second call does
    // nothing.
    if (matched_may_follow_ && run_matching_ && !result.cancelled) {
        matched_trials_ = std::move(result);
    }
    matched_may_follow_ = false;
}

void ResponseState::drop_trials() {
    trials_.reset();
    matched_trials_.reset();
    matched_may_follow_ = false;
    // Only a run going on turns stale; with none running the flag is cleared.
    stale_ = running_;
}

}  // namespace morvanex::afpsn
