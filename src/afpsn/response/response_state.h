// SPDX-License-Identifier: GPL-3.0-or-later
// The response window without its widgets: the network shown and its parts rounded to
// standard values, the band in force and the responses over it, and the tolerance runs. Every
// change the user makes goes through here, so the window's rules (a band refused or applied,
// trials dropped once they no longer match what is shown, nothing to run, round or export
// without a network, one run at a time) are the same for every way the window is used.
#pragma once

#include <optional>
#include <vector>

#include "afpsn/network/band.h"
#include "afpsn/network/response.h"
#include "afpsn/network/tolerance.h"
#include "afpsn/parts/matched_tolerance.h"
#include "afpsn/response/response_plots.h"
#include "afpsn/response/tolerance_job.h"

namespace morvanex::afpsn {

class ResponseState {
  public:
    // A network to show, beside its parts rounded to standard values, over the band in force.
    // The trials of what was shown before are dropped, and a run going on is stale; the
    // network shown already changes nothing (its trials and its run stay). Returns whether
    // the network changed.
    bool show_network(const Network& network);
    // No network can be built: nothing to plot, run, round or export.
    void show_no_network();
    bool has_network() const { return ideal_.has_value(); }
    // The network shown; has_network() first.
    const Network& ideal() const { return *ideal_; }

    // What became of a band entered: refused (the band in force stays), the band in force
    // already (nothing changes), or applied: the responses follow, the trials are dropped and
    // a run going on is stale.
    enum class BandEntry { Applied, Unchanged, Refused };
    BandEntry accept_band(const Band& band);
    const Band& band() const { return band_; }

    // The network rounded to standard values, beside the ideal one.
    void show_standard(bool shown) { standard_shown_ = shown; }
    bool standard_shown() const { return standard_shown_; }
    // The rounded network when it is shown (what the read-out adds), or null.
    const Network* shown_standard() const;
    // What a SPICE export writes: the rounded network when it is shown, else the ideal one.
    const Network& exported_network() const;

    // Tolerance runs of the network shown, one at a time.
    bool run_allowed() const { return has_network() && !running_; }
    // The settings entered for a run, checked over the band in force. When they pass and a
    // run is allowed, the run starts: the caller runs them (run_settings()) on ideal() over
    // frequencies() and reports the end with run_ended.
    ToleranceSettings::Refusal start_run(ToleranceSettings entered);
    // What start_run refuses when matched parts are asked for too: the settings first; the
    // matching is judged against tolerances that pass their own checks.
    struct RunRefusal {
        ToleranceSettings::Refusal settings = ToleranceSettings::Refusal::None;
        MatchSettings::Refusal matching = MatchSettings::Refusal::None;
        bool operator==(const RunRefusal&) const = default;
    };
    // start_run with the matched parts run beside the independent ones (none: independent
    // parts only): on a start the run's matching is set (set_run_matching).
    RunRefusal start_run(ToleranceSettings entered, std::optional<MatchSettings> matching);
    // The run started, as a job for the caller to carry out (run_tolerance_job) and report
    // with run_ended and keep_matched.
    ToleranceJob run_job() const;
    bool running() const { return running_; }
    // Since it started, the network or the band changed: its trials will be dropped.
    bool run_stale() const { return running_ && stale_; }
    // The settings of the last run started: what the caller runs.
    const ToleranceSettings& run_settings() const { return run_settings_; }
    // The run has ended, with its result unless it was cancelled. Returns whether its trials
    // were kept: a run cancelled, or stale, leaves none.
    bool run_ended(std::optional<ToleranceResult> result);
    // The trials of the last run that ran to its end over what is shown, and the settings
    // they were run with (the yield's and the histogram's target): a run cancelled or stale
    // changes neither.
    const std::optional<ToleranceResult>& trials() const { return trials_; }
    const ToleranceSettings& trials_settings() const { return trials_settings_; }

    // Matched parts, run beside the independent ones when asked for: the matching for the run
    // about to start (none: independent parts only).
    void set_run_matching(std::optional<MatchSettings> matching) { run_matching_ = matching; }
    const std::optional<MatchSettings>& run_matching() const { return run_matching_; }
    // The matched trials of the run whose trials run_ended has just kept; dropped with them.
    void keep_matched(ToleranceResult result);
    const std::optional<ToleranceResult>& matched_trials() const { return matched_trials_; }

    // What the plots, the figures and the CSV export are made of.
    const std::vector<double>& frequencies() const { return frequencies_; }
    const NetworkResponse& ideal_response() const { return ideal_response_; }
    const NetworkResponse& standard_response() const { return standard_response_; }
    ResponseView view() const;

  private:
    void recompute();
    void drop_trials();

    std::optional<Network> ideal_;
    Network standard_;
    Band band_;
    bool standard_shown_ = false;
    std::vector<double> frequencies_;
    NetworkResponse ideal_response_;
    NetworkResponse standard_response_;
    bool running_ = false;
    bool stale_ = false;
    ToleranceSettings run_settings_;
    std::optional<ToleranceResult> trials_;
    ToleranceSettings trials_settings_;
    std::optional<MatchSettings> run_matching_;
    std::optional<ToleranceResult> matched_trials_;
    bool matched_may_follow_ = false;  // run_ended has just kept a run's trials
};

}  // namespace morvanex::afpsn
