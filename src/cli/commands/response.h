// SPDX-License-Identifier: GPL-3.0-or-later
// --response on the designers' commands (lc, rcfilter, active, rfpsn, lc-design): the filter
// response window's third face. The command designs as it always does and hands the design
// to the window's state, as its window's button does; what is printed is what the window shows.
#pragma once

#include "cli/command.h"
#include "filterresponse/filter_handover.h"

namespace morvanex::cli {

// The command with the window's options added. They are refused as a usage error without
// --response (and each group without its switch: --parts, --losses, --yield).
Command with_response(Command tool);

// What the window shows of `design` for the options given; `report` holds the command's
// name and the inputs it took.
Outcome response_outcome(const filterresponse::DesignedFilter& design, const Arguments& arguments,
                         Report report);

}  // namespace morvanex::cli
