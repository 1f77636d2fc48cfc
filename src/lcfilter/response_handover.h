// SPDX-License-Identifier: GPL-3.0-or-later
// The LC ladder the window has drawn, described for the filter response window.
#pragma once

#include "filterresponse/filter_handover.h"
#include "lcfilter/settings.h"

namespace morvanex::lcfilter {

// For settings that pass check().
filterresponse::DesignedFilter designed_filter(const Settings& s);

}  // namespace morvanex::lcfilter
