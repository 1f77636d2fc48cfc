// The worksheet's high-frequency network, described for the filter response window: its
// two outputs (the far end "out" and the input side "in") as two circuits whose outputs are
// compared.
#pragma once

#include "filterresponse/filter_handover.h"
#include "rfpsn/design.h"

namespace morvanex::rfpsn {

// For a network that is_computable.
filterresponse::DesignedFilter designed_filter(const HfNetwork& net);

}  // namespace morvanex::rfpsn
