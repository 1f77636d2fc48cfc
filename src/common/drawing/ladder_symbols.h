// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols of the LC ladder sheets, drawn on a sheet whose user scale runs about 12000
// units across a window, y growing downward: terminals, grounds, capacitors and coils, each
// placed by its reference point. Coils are rows of five overlapping loops of radius r at a
// pitch of r, so they read as a wound coil whose leads meet the wires.
#pragma once

#include "common/drawing/schematic_symbols.h"
#include "common/sheet.h"

namespace morvanex::drawing {

// A circle of radius 30 centred on `centre`.
void ladder_terminal(Sheet& sheet, Point centre);
// Three bars, 300, 200 and 100 wide, the widest at `top`, 50 apart.
void ladder_ground(Sheet& sheet, Point top);

// A capacitor from a node on the main wire down to ground: plates 300 wide at 600 and 700
// below the node, ground 1400 below it.
void shunt_capacitor(Sheet& sheet, Point node);
// A capacitor in the main wire, 1200 long, ending at `right_end`: upright plates 400 tall,
// 100 apart, in its right half.
void series_capacitor(Sheet& sheet, Point right_end);
// A shunt capacitor split in two in series, plates at 300/400 and 1000/1100 below the node,
// ground 1400 below it. Returns the tap between the two, 700 below the node.
Point split_shunt_capacitor(Sheet& sheet, Point node);

// A coil from `left_end` to 10 r to its right.
void horizontal_coil(Sheet& sheet, Point left_end, double r);
// A coil from `top_end` to 10 r below it, with its ground at its foot.
void vertical_coil(Sheet& sheet, Point top_end, double r);

// A coil of pitch 120 from `left_end` followed by a capacitor whose upright plates, 300 tall,
// stand at 1200 and 1300 to the right; the main wire goes on from the second plate.
void series_resonator(Sheet& sheet, Point left_end);
constexpr double kSeriesResonatorLength = 1300;

// The pieces the resonators of elliptic ladders are built from, in the same style.
// A capacitor in a horizontal wire from `left_end`, `length` long (at least 200): upright
// plates 300 tall in its middle, 100 apart.
void inline_capacitor(Sheet& sheet, Point left_end, double length);
// A coil from `top_end` to 10 r below it, without a ground (a coil within a shunt arm).
void vertical_coil_lead(Sheet& sheet, Point top_end, double r);
// A capacitor in a vertical wire from `top_end`, `length` long (at least 200): flat plates
// 300 wide in its middle, 100 apart.
void vertical_capacitor(Sheet& sheet, Point top_end, double length);

// A tank in the main wire, from `left_end`: a coil of pitch 80 on a rail 300 above the wire
// and a capacitor on a rail 300 below it, joined 200 from either end.
void series_tank(Sheet& sheet, Point left_end);
constexpr double kSeriesTankLength = 1200;
// A coil of pitch 100 and a capacitor in series from a node on the main wire down to
// ground, which lies 1700 below the node.
void shunt_resonator(Sheet& sheet, Point node);
constexpr double kShuntResonatorDepth = 1700;

}  // namespace morvanex::drawing
