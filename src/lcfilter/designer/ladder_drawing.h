// SPDX-License-Identifier: GPL-3.0-or-later
// The designed ladder as a schematic on a sheet: the source terminal, each position of the
// prototype as the parts it became (a coil or capacitor, the resonators of an elliptic ladder,
// the bandpass's series and parallel resonators), the load terminal, every part named and
// valued beside its symbol. Drawn with the LC filter window's ladder symbols, scaled to fit
// the sheet whatever the order.
#pragma once

#include "common/sheet.h"
#include "lcfilter/synthesis/real_ladder.h"

namespace morvanex::lcfilter::designer {

void draw_ladder(Sheet& sheet, const synthesis::Settings& s, const synthesis::RealLadder& ladder);

}  // namespace morvanex::lcfilter::designer
