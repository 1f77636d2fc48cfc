// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic vocabulary every drawing shares: symbols drawn with the lines, arcs and texts
// of a Sheet. Sizes are in the units of the picture drawings, one unit a pixel of a 96-dpi
// screen (a 9 pt text is 12 units tall), with y growing downward.
#pragma once

#include <initializer_list>
#include <string>

#include "common/sheet.h"

namespace morvanex::drawing {

// Clears the canvas and sets the scale of these units across its whole size.
void start_drawing(Sheet& sheet);

struct Point {
    double x = 0;
    double y = 0;
};

// A wire through the given corners.
void wire(Sheet& sheet, std::initializer_list<Point> corners);
// A vertical wire that hops over a horizontal wire crossing it at `crossing_y`.
void wire_hopping(Sheet& sheet, double x, double y1, double y2, double crossing_y);
// A dot where wires join.
void junction(Sheet& sheet, Point at);
// An open circle where a signal enters or leaves the circuit.
void terminal(Sheet& sheet, Point at);

// Two-terminal parts between `a` and `b`: the body sits in the middle and straight leads fill
// the rest, so a part can stand in any wire.
void resistor(Sheet& sheet, Point a, Point b);
void capacitor(Sheet& sheet, Point a, Point b);
void diode(Sheet& sheet, Point anode, Point cathode);

// Earth below `at`: a short lead and three shrinking bars.
void ground(Sheet& sheet, Point at);
// A supply rail's end at `at`, with its voltage printed above it.
void supply(Sheet& sheet, Point at, const std::string& voltage);

void rectangle(Sheet& sheet, double left, double top, double width, double height);
void dashed_rectangle(Sheet& sheet, double left, double top, double width, double height);
// A small filled arrowhead at `tip`, pointing away from `from`.
void arrowhead(Sheet& sheet, Point from, Point tip);

struct OpAmpPins {
    Point minus, plus, out;
};
// An operational amplifier pointing right, the inverting input on top.
OpAmpPins op_amp(Sheet& sheet, double left, double centre_y);
constexpr double kOpAmpWidth = 48;

struct AmplifierPins {
    Point in, out;
};
// A plain amplifier (a triangle without its feedback shown), pointing right.
AmplifierPins amplifier(Sheet& sheet, Point in, double length);

struct TransistorPins {
    Point base, collector, emitter;
};
// An NPN transistor with its base lead at `base`, collector up and emitter down.
TransistorPins npn(Sheet& sheet, Point base);

struct RingPorts {
    Point left, right, top, bottom;
};
// Four diodes in a ring, drawn as a diamond around `centre`, as in a double-balanced mixer.
RingPorts diode_ring(Sheet& sheet, Point centre, double half_diagonal);

struct FlipFlopPins {
    Point d, clock, q, q_bar;
};
// A D flip-flop block with D and the clock on the left, Q and /Q on the right.
FlipFlopPins d_flip_flop(Sheet& sheet, double left, double top, const std::string& name);
constexpr double kFlipFlopWidth = 60;
constexpr double kFlipFlopHeight = 64;

// A loudspeaker whose two leads end at `top_lead` and 12 units below it.
void speaker(Sheet& sheet, Point top_lead);

// Texts. The width is an estimate from the Gothic face's proportions, a little generous, so
// layouts can centre texts and keep them apart without a real font.
double text_width(const std::string& text, double points);
double text_height(double points);
void text(Sheet& sheet, double x, double y, const std::string& s, double points, bool bold = false,
          Rgb color = colours::black);
void centred_text(Sheet& sheet, double centre_x, double y, const std::string& s, double points,
                  bool bold = false, Rgb color = colours::black);
// A letter with a bar over it (an inverted output such as /Q).
void overlined_text(Sheet& sheet, double x, double y, const std::string& s, double points);

// A box with its text centred inside.
void labelled_box(Sheet& sheet, double left, double top, double width, double height,
                  const std::string& label, double points);

}  // namespace morvanex::drawing
