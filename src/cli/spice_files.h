// SPDX-License-Identifier: GPL-3.0-or-later
// The SPICE netlists the commands write with --spice: each tool's circuits as its netlist
// builder makes them from the design the command printed, driven as the engine drives them
// (a 1 V source, the terminations), with an AC sweep two decades either side of the design's
// frequencies.
#pragma once

#include <string>

#include "activefilter/design.h"
#include "lcfilter/settings.h"
#include "rcfilter/design.h"
#include "rfpsn/design.h"

namespace morvanex::cli {

std::string lc_spice(const lcfilter::Settings& settings);
// The three lowpass ladders and the highpass side by side: lp6_, lp12_, lp18_ and hp_ nodes.
std::string rcfilter_spice(const rcfilter::Design& design);
std::string active_spice(const activefilter::FilterDesign& design, double cutoff_hz);
// The RC network (its splitter's two sources driving at once) and the high-frequency network
// side by side: rc_ and hf_ nodes.
std::string rfpsn_spice(const rfpsn::RcNetwork& rc, const rfpsn::HfNetwork& hf);

}  // namespace morvanex::cli
