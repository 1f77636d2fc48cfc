// SPDX-License-Identifier: GPL-3.0-or-later
// The RC filters the sheet shows, described for the filter response window: the three
// lowpass ladders and the highpass, each between the terminations the window sets.
#pragma once

#include "filterresponse/filter_handover.h"
#include "rcfilter/design.h"

namespace morvanex::rcfilter {

filterresponse::DesignedFilter designed_filter(const Design& design);

}  // namespace morvanex::rcfilter
