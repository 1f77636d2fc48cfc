// SPDX-License-Identifier: GPL-3.0-or-later
// Several circuits in one netlist, each on nodes of its own, for a SPICE file that holds all
// of a tool's circuits at once (the RC filter's four filters, the RF PSN's two networks).
#pragma once

#include <string>
#include <vector>

#include "common/circuit/netlist.h"

namespace morvanex::circuit {

struct TaggedNetlist {
    std::string tag;  // "lp18", "hf" ...
    Netlist netlist;
};

// Ground stays shared; every other node is named "<tag>_<name>", every named element
// "<name>_<tag>" (its letter stays in front, as the SPICE writer wants it), so that nothing of
// one circuit meets another.
Netlist side_by_side(const std::vector<TaggedNetlist>& circuits);

}  // namespace morvanex::circuit
