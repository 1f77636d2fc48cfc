// SPDX-License-Identifier: GPL-3.0-or-later
// The files the filter response window writes, made whole in memory: the curves and the
// parts list as CSV, a SPICE netlist through the one writer, a Touchstone file of a ladder.
#pragma once

#include <string>

#include "common/circuit/touchstone.h"
#include "filterresponse/filter_response_state.h"

namespace morvanex::filterresponse {

// One row per frequency; a column per curve of each variant shown.
std::string curves_csv(const FilterResponseState& state);
// Name, kind, ideal value, chosen value, error % (the chosen series).
std::string parts_csv(const FilterResponseState& state);
// The circuits shown (with the parts and losses shown) between their terminations, an AC
// sweep over the plotted range and a transient of the step; several circuits side by side.
std::string spice_netlist(const FilterResponseState& state);
// S11, S21, S12, S22 of the (single) circuit shown over the plotted frequencies; empty when
// the design has no two terminations to refer them to or the engine has no solution.
std::string touchstone_file(const FilterResponseState& state,
                            circuit::TouchstoneVersion version = circuit::TouchstoneVersion::One);
// Whether a Touchstone file can be written for the design shown.
bool touchstone_applies(const FilterResponseState& state);

}  // namespace morvanex::filterresponse
