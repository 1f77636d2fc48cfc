// SPDX-License-Identifier: GPL-3.0-or-later
// The least gain-bandwidth each op-amp of an active filter needs, found with the engine: the
// lowest for which, with that op-amp a one-pole one and the others ideal, the filter's gain
// stays within kGainBandwidthToleranceDb of the ideal filter's over the passband (up to the
// cutoff of a lowpass; from the cutoff to ten times it for a highpass).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "filterresponse/filter_handover.h"

namespace morvanex::filterresponse {

inline constexpr double kGainBandwidthToleranceDb = 0.1;

struct StageNeed {
    std::string op_amp;            // as the netlist names it ("U1")
    std::optional<double> gbw_hz;  // none: not even 10 GHz will do
};

// Of the first circuit of the design; empty when it has no op-amp.
std::vector<StageNeed> needed_gain_bandwidths(const DesignedFilter& design);

}  // namespace morvanex::filterresponse
