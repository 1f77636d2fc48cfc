// SPDX-License-Identifier: GPL-3.0-or-later
// The Sallen-Key design of the last RUN, described for the filter response window.
#pragma once

#include "activefilter/settings.h"
#include "filterresponse/filter_handover.h"

namespace morvanex::activefilter {

// For settings that pass check_run.
filterresponse::DesignedFilter designed_filter(const Settings& settings, DesignType type);

}  // namespace morvanex::activefilter
