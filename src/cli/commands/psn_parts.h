// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list both AF PSN commands print when asked for one, as the windows' parts grid
// shows it: capacitors first, each resistor made for its pole, and what each section costs.
#pragma once

#include <string>
#include <vector>

#include "afpsn/parts/capacitors_first.h"
#include "cli/command.h"

namespace morvanex::cli {

std::vector<OptionSpec> psn_parts_options();

// With --capacitors given: the list's worst suppression (or why a pole cannot be placed) and
// the parts table; a refused setting is refused as the window titled `title` refuses it.
void report_psn_parts(const Arguments& arguments, const afpsn::Network& as_designed,
                      const afpsn::LinePoles& poles, const afpsn::Band& band,
                      const std::string& title, Report& report);

}  // namespace morvanex::cli
