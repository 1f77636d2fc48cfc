// SPDX-License-Identifier: GPL-3.0-or-later
// The commands, one a tool window or a computation of one.
#pragma once

#include "cli/command.h"

namespace morvanex::cli {

Command afpsn_command();
Command rc_table_command();
Command rfpsn_command();
Command rcfilter_command();
Command lc_command();
Command lc_design_command();
Command xtal_command();
Command active_command();
Command pad_command();
Command convertor_command();
Command impedance_command();
Command level_command();
Command resonance_command();
Command psn_response_command();
Command psn_optimum_command();

}  // namespace morvanex::cli
