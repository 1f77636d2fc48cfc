// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's two networks, described for the filter response window, each as its two
// outputs in two circuits whose outputs are compared: the high-frequency network's far end
// "out" and input side "in"; the RC network's branch 2 ("out2", which lags) and branch 1
// ("out1", 90 degrees ahead of it at the design frequency).
#pragma once

#include "filterresponse/filter_handover.h"
#include "rfpsn/design.h"

namespace morvanex::rfpsn {

// For a network that is_computable.
filterresponse::DesignedFilter designed_filter(const HfNetwork& net);
filterresponse::DesignedFilter designed_filter(const RcNetwork& net);

}  // namespace morvanex::rfpsn
