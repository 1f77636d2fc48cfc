// SPDX-License-Identifier: GPL-3.0-or-later
// What lc-design's options put into the LC designer window's choices and boxes: the window's
// own starting texts, overwritten by each option given. The box texts are read by the
// window's entry reading, not here: a number the window refuses is refused with its message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "lcfilter/designer/designer_entries.h"

namespace morvanex::cli {

// The options for the window's choices and boxes, for the command's help.
std::vector<OptionSpec> lc_design_entry_options();

// The window's choices and box texts with the options given put in, starting from `shown`
// (what the window shows when it opens). A usage error for a choice not offered or a value
// that is no number.
lcfilter::designer::Entered lc_design_entered(const Arguments& arguments,
                                              lcfilter::designer::Entered shown);

// The options that give `entered`'s choices and the boxes a design with them reads (all
// boxes of the mask with `mask`), as the report's inputs.
std::vector<std::pair<std::string, std::string>> lc_design_inputs(
    const lcfilter::designer::Entered& entered, bool mask);

// The options that turn `from` into `to`: the choices and the box texts `to` reads that
// differ ("--even-order modified", "--load-r 36.89").
std::string lc_design_changed_options(const lcfilter::designer::Entered& from,
                                      const lcfilter::designer::Entered& to);

}  // namespace morvanex::cli
