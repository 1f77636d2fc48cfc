// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/symbols.h"

#include <algorithm>
#include <initializer_list>

namespace morvanex::activefilter {

namespace {

// A plain pair, so that a brace list such as {x + 20, y} builds a point inside path's initializer
// list.
struct PathPoint {
    double x, y;
};

// A chain of lines through the points.
void path(Sheet& sheet, std::initializer_list<PathPoint> points) {
    // Points into the initializer list's array, which lives until path returns. The first point
    // only sets the start, so n points draw n - 1 lines and a single point draws nothing.
    const PathPoint* previous = nullptr;
    for (const PathPoint& p : points) {
        if (previous) sheet.line(previous->x, previous->y, p.x, p.y);
        previous = &p;
    }
}

}  // namespace

// Leads of 20 units on each side of a zigzag that spans x + 20 to x + 56 and swings 6 units above
// and below the wire.
void series_resistor(Sheet& sheet, double x, double y) {
    path(sheet, {{x, y},
                 {x + 20, y},
                 {x + 23, y - 6},
                 {x + 29, y + 6},
                 {x + 35, y - 6},
                 {x + 41, y + 6},
                 {x + 47, y - 6},
                 {x + 53, y + 6},
                 {x + 56, y},
                 {x + 76, y}});
}

// The same zigzag shape as series_resistor on 17-unit leads, so two of them fill the 140 units
// gain_network gives them.
void gain_resistor(Sheet& sheet, double x, double y) {
    path(sheet, {{x, y},
                 {x + 17, y},
                 {x + 20, y - 6},
                 {x + 26, y + 6},
                 {x + 32, y - 6},
                 {x + 38, y + 6},
                 {x + 44, y - 6},
                 {x + 50, y + 6},
                 {x + 53, y},
                 {x + 70, y}});
}

// A straight lead of 30, then the zigzag ends back on the axis at y + 60; no lead runs below it.
void shunt_resistor(Sheet& sheet, double x, double y) {
    path(sheet, {{x, y},
                 {x, y + 30},
                 {x - 6, y + 33},
                 {x + 6, y + 39},
                 {x - 6, y + 45},
                 {x + 6, y + 51},
                 {x - 6, y + 57},
                 {x, y + 60}});
}

// The plates stand 6 apart, each 20 tall and centred on the wire.
void series_capacitor(Sheet& sheet, double x, double y) {
    sheet.line(x, y, x + 35, y);
    sheet.line(x + 35, y - 10, x + 35, y + 10);
    sheet.line(x + 41, y - 10, x + 41, y + 10);
    sheet.line(x + 41, y, x + 76, y);
}

// Only the upper plate is wired. The lower plate at y + 46 is left for whatever the caller hangs
// below it.
void shunt_capacitor(Sheet& sheet, double x, double y) {
    sheet.line(x, y, x, y + 40);
    sheet.line(x - 10, y + 40, x + 10, y + 40);
    sheet.line(x - 10, y + 46, x + 10, y + 46);
}

// The lower bar is the shorter one: 16 wide at y, 6 wide 4 below.
void ground(Sheet& sheet, double x, double y) {
    sheet.line(x - 8, y, x + 8, y);
    sheet.line(x - 3, y + 4, x + 3, y + 4);
}

// The same bars turned on their side: the longer one at x, the shorter one 5 units to its left.
void side_ground(Sheet& sheet, double x, double y) {
    sheet.line(x, y - 8, x, y + 8);
    sheet.line(x - 5, y - 3, x - 5, y + 3);
}

// The triangle's apex is at (n + 60, y - 15). std::min lets a caller shorten the output line: with
// output_end = n + 80 it runs from n + 70 to n + 80, and any larger end still stops at n + 100.
void op_amp(Sheet& sheet, double n, double y, double output_end) {
    path(sheet, {{n + 20, y + 10}, {n + 20, y - 40}, {n + 60, y - 15}, {n + 20, y + 10}});
    // The non-inverting input is the lower one, 10 above the triangle's lower corner.
    sheet.line(n, y, n + 20, y);
    sheet.line(n + 60, y - 15, n + 70, y - 15);
    sheet.line(n + 70, y, std::min(output_end, n + kOpAmpOutputLength), y);
}

// Runs left from the inverting input to x = n, up to y - 50, across to n + 70 and down to the
// output line at y.
void buffer_feedback(Sheet& sheet, double n, double y) {
    path(sheet, {{n + 20, y - 30}, {n, y - 30}, {n, y - 50}, {n + 70, y - 50}, {n + 70, y}});
}

// The wire leaves the inverting input, goes left and up to (n, y - 60). R_g then spans n - 70 to n
// with its side ground at n - 70, and R_f spans n to n + 70 before dropping to the output line.
void gain_network(Sheet& sheet, double n, double y) {
    path(sheet, {{n + 20, y - 30}, {n, y - 30}, {n, y - 60}});
    gain_resistor(sheet, n - 70, y - 60);
    side_ground(sheet, n - 70, y - 60);
    gain_resistor(sheet, n, y - 60);
    sheet.line(n + 70, y - 60, n + 70, y);
}

}  // namespace morvanex::activefilter
