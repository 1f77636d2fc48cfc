// SPDX-License-Identifier: GPL-3.0-or-later
// What the LC designer writes and hands on: the SPICE netlist and the Touchstone file of its
// ladder, and the ladder as the filter response window takes it.
#pragma once

#include <string>

#include "common/circuit/touchstone.h"
#include "filterresponse/filter_handover.h"
#include "lcfilter/designer/designer_state.h"

namespace morvanex::lcfilter::designer {

// The ladder between its terminations, with an AC sweep over the plot's frequencies.
std::string spice_netlist(const LcDesignerState& state);
// S11, S21, S12, S22 over the plot's frequencies; empty when the engine has no solution.
std::string touchstone_file(const LcDesignerState& state,
                            circuit::TouchstoneVersion version = circuit::TouchstoneVersion::One);
// Why no Touchstone file was written when touchstone_file() is empty.
std::string no_touchstone_text();
filterresponse::DesignedFilter designed_filter(const LcDesignerState& state);

}  // namespace morvanex::lcfilter::designer
