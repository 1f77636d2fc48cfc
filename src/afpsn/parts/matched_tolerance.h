// SPDX-License-Identifier: GPL-3.0-or-later
// Matched parts in a tolerance run: the parts come from a batch whose common error is drawn
// within the tolerance, and parts of one batch agree within a matching figure. A batch is the
// whole network (all capacitors from one reel, all resistors from another) or one section
// (each section's resistors matched to each other, its capacitor from a batch of its own).
#pragma once

#include "afpsn/network/tolerance.h"

namespace morvanex::afpsn {

enum class MatchScope { Network, Section };

struct MatchSettings {
    double matching_percent = 0.5;
    MatchScope scope = MatchScope::Network;

    enum class Refusal {
        None,
        OutOfRange,      // not a number from 0 to 50 %
        AboveTolerance,  // wider than a tolerance: parts within it would agree anyway
    };
    Refusal check(const ToleranceSettings& tolerance) const;
    bool operator==(const MatchSettings&) const = default;
};

// Trial i of matched parts: every part is its nominal value times its batch's factor (drawn
// within the tolerance of its kind) times its own factor (within the matching figure), both
// with the tolerance settings' spread. The same trial gives the same network on any thread.
Network matched_trial_network(const Network& nominal, const ToleranceSettings& tolerance,
                              const MatchSettings& matching, int trial);

// run_tolerance with matched parts; settings that fail either check give an empty result.
ToleranceResult run_matched_tolerance(const Network& nominal, const ToleranceSettings& tolerance,
                                      const MatchSettings& matching,
                                      const std::vector<double>& frequencies,
                                      const trials::Progress& progress = {},
                                      const std::atomic<bool>* cancel = nullptr, int threads = 0,
                                      const ThreadStarter& starter = {});

}  // namespace morvanex::afpsn
