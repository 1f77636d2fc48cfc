// SPDX-License-Identifier: GPL-3.0-or-later
// The active filter sheet: the schematic of a design, one op-amp stage after another from
// left to right (orders 7 and 8 put the last stage on a second row), every component value
// beside its symbol, then the method, the cutoff and, for the gain lowpass, the amplitude.
#pragma once

#include "activefilter/design.h"
#include "activefilter/settings.h"
#include "common/sheet.h"

namespace morvanex::activefilter {

// The sheet's user scale: (0, 0) to (1024, 768) across the window's client area.
void set_sheet_scale(Sheet& sheet);

// What RUN and the window's activation call: sets the scale, clears the sheet and draws the
// design of `type` for the settings in bold. Settings that fail check_run leave the sheet as
// it was and are returned.
RunCheck draw_design(Sheet& sheet, const Settings& settings, DesignType type);

// The drawing alone, in whatever scale and font size the sheet has (texts bold): the blocks,
// the values and the closing texts. Lets another drawing show a design at its own size.
void draw_schematic(Sheet& sheet, const FilterDesign& design);

}  // namespace morvanex::activefilter
