// SPDX-License-Identifier: GPL-3.0-or-later
// The RF PSN worksheet's drawing on the window's canvas: the RC phase splitter network on the
// left (user scale (0, -10) to (190, 90)), the coupled-winding network on the right (user
// scale (0, 0) to (9000, 6000)), both over the whole canvas. The component values of the RC
// network are the window's boxes and labels, laid over the drawing.
#pragma once

#include <string>

#include "common/sheet.h"

namespace morvanex::rfpsn {

// Clears the sheet and draws the RC network.
void draw_rc_network(Sheet& sheet);
// Draws the high-frequency network and its texts, with the system impedance `z_hf` printed
// at its input and its load, without clearing.
void draw_hf_network(Sheet& sheet, double z_hf);
// Both networks, the sheet cleared first.
void draw_worksheet(Sheet& sheet, double z_hf);
// Prints the capacitor at the windings' tap, in pF, beside it.
void print_hf_capacitance(Sheet& sheet, double c_hf);
// "179.3 pF"
std::string hf_capacitance_text(double c_hf);

// An impedance as the worksheet shows it: a whole number of ohms. One below half an ohm has
// no whole-number digits and is shown with one decimal instead, so it never reads as nothing.
std::string impedance_figure(double ohms);

}  // namespace morvanex::rfpsn
