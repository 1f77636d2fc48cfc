// SPDX-License-Identifier: GPL-3.0-or-later
// Schematics of the sample circuits, drawn on a Sheet (plain drawing, no windows).
#pragma once

#include "common/sheet.h"

namespace morvanex::pictures {

// Each drawing works in pixels of a 96-dpi screen (15 twips), origin at the top-left, and
// keeps within its extent from there: a little less than its picture box, which reaches below
// the window's nominal client area. The window grows to show the whole box, so the drawing
// never depends on how much of the box a desktop's frame leaves visible.
struct Extent {
    double width;
    double height;
};
// The size of every label on the sample drawings.
inline constexpr double kLabelPoints = 8;
constexpr Extent kSsbGeneratorExtent{745, 638};
constexpr Extent kQuadratureDividerExtent{340, 242};
constexpr Extent kSsbDetectorExtent{753, 652};
constexpr Extent kChebyshevLowpassExtent{803, 476};
// The RC lowpass sample: the response graph, and the schematic inset drawn over it.
constexpr Extent kRcLowpassResponseExtent{465, 593};
constexpr Extent kRcLowpassSchematicExtent{257, 257};

void draw_ssb_generator(Sheet& sheet);
void draw_quadrature_divider(Sheet& sheet);
void draw_ssb_detector(Sheet& sheet);
void draw_rc_lowpass_response(Sheet& sheet);
void draw_rc_lowpass_schematic(Sheet& sheet);

// The sample active lowpass (Chebyshev 0.25 dB, 6 poles, cutoff 3400 Hz): its gain in dB
// against frequency, and its schematic as the active filter tool draws it, for the inset
// picture box laid over the graph's empty lower left. The inset takes the whole box, on the
// tool's own layout scaled to fit, its texts at this size.
void draw_chebyshev_lowpass_response(Sheet& sheet);
void draw_chebyshev_lowpass_schematic(Sheet& sheet);
constexpr double kChebyshevLowpassSchematicPoints = 7;
// The gain the graph plots: the circuit engine's for the designed parts.
double chebyshev_lowpass_gain_db(double f_hz);

}  // namespace morvanex::pictures
