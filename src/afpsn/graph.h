// SPDX-License-Identifier: GPL-3.0-or-later
// The phase-difference graph of an AF PSN design: phase difference in degrees against
// frequency on a log axis from 10 Hz to 100 kHz, magnified to span 89.0 to 90.6 degrees.
//
// Every coordinate handed to the Sheet goes through single precision first, as the original
// canvas took its coordinates: a dump of the drawing shows e.g. -2.0299999713897705 for
// -2.03, and tests compare within a tolerance.
#pragma once

#include <string>

#include "afpsn/design.h"
#include "common/sheet.h"

namespace morvanex::afpsn {

// The graph canvas's font size in points. At 7.5 pt the phase labels fit left of the grid,
// "Center =" keeps clear of the centre figure 0.4 units on, and the text is still easy to
// read; only a two-digit stage count ("10") runs up against "stages", which the layout puts
// 0.1 unit (about 11 pixels at 96 dpi) after it.
constexpr double kGraphFontPoints = 7.5;

// (-2.3, 0) top-left to (2.2, 110) bottom-right: x = log10(f / 1000), y = 4550 - 50 * degrees.
void set_graph_scale(Sheet& sheet);
// Grid, the blue 90-degree line, frequency and phase labels.
void draw_axes(Sheet& sheet);
// The clamped curve over the four sweeps, the red arrow and suppression at the centre, and
// the stage and centre texts (`stage_text` as the user entered it).
void draw_curve(Sheet& sheet, const Design& design, const std::string& stage_text);

// The centre suppression as the graph prints it, before its "dB" ("-70.66").
std::string centre_suppression_text(const Design& design);

// The graph's y of a phase difference in degrees, unclamped: 90 degrees is at 50.
double phase_y(double degrees);
// The same, clamped to the plotted range 20 (90.6 degrees) to 100 (89.0 degrees).
double clamped_phase_y(double degrees);

}  // namespace morvanex::afpsn
