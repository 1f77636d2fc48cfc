// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols of the active filter sheet, in its user units (1024 x 768 across the window),
// drawn with straight lines in the sheet's foreground colour. Each is placed by one reference
// point; y grows downward.
#pragma once

#include "common/sheet.h"

namespace morvanex::activefilter {

// Horizontal, from its left end: 76 units long, the zigzag in the middle.
void series_resistor(Sheet& sheet, double x, double y);
// How far a series resistor's zigzag, or a series capacitor's first plate, stands from the
// part's left end: where a wire drawn along the part's lead must stop.
constexpr double kSeriesResistorLead = 20;
constexpr double kSeriesCapacitorLead = 35;
// The shorter resistor of a gain network: 70 units from its left end.
void gain_resistor(Sheet& sheet, double x, double y);
// Hanging from its top end: 60 units down.
void shunt_resistor(Sheet& sheet, double x, double y);
// Horizontal, from its left end: plates at x + 35 and x + 41, 76 units long.
void series_capacitor(Sheet& sheet, double x, double y);
// Hanging from its node: plates at y + 40 and y + 46.
void shunt_capacitor(Sheet& sheet, double x, double y);
// Earth bars below a wire ending at (x, y).
void ground(Sheet& sheet, double x, double y);
// Earth bars standing at the left end of a horizontal wire at (x, y).
void side_ground(Sheet& sheet, double x, double y);
// An op-amp whose non-inverting input wire starts at (n, y): the triangle spans n + 20 to
// n + 60, the inverting input is at (n + 20, y - 30), and the output comes down to the output
// line (n + 70, y) - (n + 100, y), or to `output_end` when that is nearer.
constexpr double kOpAmpOutputLength = 100;
void op_amp(Sheet& sheet, double n, double y, double output_end);
inline void op_amp(Sheet& sheet, double n, double y) {
    op_amp(sheet, n, y, n + kOpAmpOutputLength);
}
// Output tied to the inverting input, over the top of the op-amp at (n, y).
void buffer_feedback(Sheet& sheet, double n, double y);
// R_g from the inverting input to a side ground and R_f to the output, along y - 60.
void gain_network(Sheet& sheet, double n, double y);

}  // namespace morvanex::activefilter
