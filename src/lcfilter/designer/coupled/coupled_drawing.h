// SPDX-License-Identifier: GPL-3.0-or-later
// The coupled-resonator filter as a schematic: the source, its end match (a series capacitor
// in the wire, or a tapped pair with the source at the tap), each resonator's coil and tuning
// capacitor to ground, the coupling capacitors between their tops, the load's end match and
// the load, every part named and valued.
#pragma once

#include "common/sheet.h"
#include "lcfilter/designer/coupled/coupled_design.h"

namespace morvanex::lcfilter::designer {

void draw_coupled(Sheet& sheet, const CoupledSettings& s, const CoupledDesign& d);

}  // namespace morvanex::lcfilter::designer
