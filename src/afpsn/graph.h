// The phase-difference graph of an AF PSN design: phase difference in degrees against
// frequency on a log axis from 10 Hz to 100 kHz, magnified to span 89.0 to 90.6 degrees.
#pragma once

#include <string>

#include "afpsn/design.h"
#include "common/sheet.h"

namespace morvanex::afpsn {

// (-2.3, 0) top-left to (2.2, 110) bottom-right: x = log10(f / 1000), y = 4550 - 50 * degrees.
void set_graph_scale(Sheet& sheet);
// Grid, the blue 90-degree line, frequency and phase labels.
void draw_axes(Sheet& sheet);
// The clamped curve over the four sweeps, the red arrow and suppression at the centre, and
// the stage and centre texts (`stage_text` as the user entered it).
void draw_curve(Sheet& sheet, const Design& design, const std::string& stage_text);

}  // namespace morvanex::afpsn
