// SPDX-License-Identifier: GPL-3.0-or-later
// The AF PSN design window's settings and the R and C table's edits as options, shared by
// the commands that start from an AF PSN design.
#pragma once

#include <vector>

#include "afpsn/design.h"
#include "afpsn/rc_table.h"
#include "cli/command.h"

namespace morvanex::cli {

// --suppression, --stages, --centre (and --center).
std::vector<OptionSpec> afpsn_design_options();
// The design RUN makes of the options: refused as the window refuses it. Records the texts
// the window's boxes received.
afpsn::Design afpsn_design(const Arguments& arguments, Report& report);

// --set CELL=VALUE.
OptionSpec rc_edit_option();

// The R and C table of a design after the --set edits, each made as typing the value into
// the cell and pressing Input; `texts` are the grid's texts afterwards.
afpsn::RcTable edited_rc_table(const afpsn::Design& design, const Arguments& arguments,
                               afpsn::GridTexts& texts);

}  // namespace morvanex::cli
