// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/drawing/ladder_symbols.h"

#include "common/numbers.h"

namespace morvanex::drawing {

namespace {

// Every line of the ladder symbols goes through this one helper.
void ladder_segment(Sheet& sheet, double x1, double y1, double x2, double y2) {
    sheet.line(x1, y1, x2, y2);
}

// Two plates across a vertical wire at `y` and `y + 100`.
void flat_plates(Sheet& sheet, double x, double y) {
    // The wire is left open between `y` and `y + 100`; callers stop it at the upper plate and
    // resume it at the lower one.
    ladder_segment(sheet, x - 150, y, x + 150, y);
    ladder_segment(sheet, x - 150, y + 100, x + 150, y + 100);
}

// Two upright plates at `x` and `x + 100`, reaching `half_height` above and below `y`.
void upright_plates(Sheet& sheet, double x, double y, double half_height) {
    ladder_segment(sheet, x, y - half_height, x, y + half_height);
    ladder_segment(sheet, x + 100, y - half_height, x + 100, y + half_height);
}

// The arcs of one loop, counter-clockwise from start to end; the first and last loops leave
// out the part where the lead enters.
struct LoopArcs {
    // A loop is up to two arcs on one circle, their angles in multiples of PAI; `second` false
    // draws only the first.
    double start1, end1;
    double start2, end2;
    bool second;
};

// `k` runs from 3 to 7 along a coil: loops 3 and 7 are the end loops, whose arcs differ, and loops
// 4 to 6 share one shape.
LoopArcs horizontal_loop(int k) {
    if (k == 3) return {0, PAI, 5 * PAI / 3, 0, true};
    if (k == 7) return {0, 4 * PAI / 3, 0, 0, false};
    return {0, 4 * PAI / 3, 5 * PAI / 3, 0, true};
}

// The same for a coil running downward, with loop 3 at the top and loop 7 at the foot.
LoopArcs vertical_loop(int k) {
    if (k == 3) return {0, PAI / 2, 7 * PAI / 6, 0, true};
    if (k == 7) return {0, 5 * PAI / 6, 3 * PAI / 2, 0, true};
    return {0, 5 * PAI / 6, 7 * PAI / 6, 0, true};
}

void loop(Sheet& sheet, double x, double y, double r, LoopArcs arcs) {
    sheet.arc(x, y, r, arcs.start1, arcs.end1);
    if (arcs.second) sheet.arc(x, y, r, arcs.start2, arcs.end2);
}

}  // namespace

void ladder_terminal(Sheet& sheet, Point centre) {
    sheet.circle(centre.x, centre.y, 30);
}

void ladder_ground(Sheet& sheet, Point top) {
    const double x = top.x;
    const double y = top.y;
    ladder_segment(sheet, x - 150, y, x + 150, y);
    ladder_segment(sheet, x - 100, y + 50, x + 100, y + 50);
    ladder_segment(sheet, x - 50, y + 100, x + 50, y + 100);
}

void shunt_capacitor(Sheet& sheet, Point node) {
    const double x = node.x;
    const double y = node.y;
    // The wire runs down to the upper plate at 600, resumes at the lower plate at 700 and reaches
    // the ground bars at 1400.
    ladder_segment(sheet, x, y, x, y + 600);
    flat_plates(sheet, x, y + 600);
    ladder_segment(sheet, x, y + 700, x, y + 1400);
    ladder_ground(sheet, {x, y + 1400});
}

void series_capacitor(Sheet& sheet, Point right_end) {
    const double x = right_end.x;
    const double y = right_end.y;
    // The lead from 1200 to 650 left of the end and the one from 550 to the end are both 550 long,
    // so the plates sit centred at 600.
    ladder_segment(sheet, x - 1200, y, x - 650, y);
    upright_plates(sheet, x - 650, y, 200);
    ladder_segment(sheet, x - 550, y, x, y);
}

Point split_shunt_capacitor(Sheet& sheet, Point node) {
    const double x = node.x;
    const double y = node.y;
    // Two plate pairs, at 300/400 and 1000/1100, leave the wire between 400 and 1000; the tap
    // returned at 700 lies midway along it.
    ladder_segment(sheet, x, y, x, y + 300);
    flat_plates(sheet, x, y + 300);
    ladder_segment(sheet, x, y + 400, x, y + 1000);
    flat_plates(sheet, x, y + 1000);
    ladder_segment(sheet, x, y + 1100, x, y + 1400);
    ladder_ground(sheet, {x, y + 1400});
    return {x, y + 700};
}

// A 2r lead, then five loops of radius r centred at 3r to 7r covering 2r to 8r, then a 2r lead:
// e.g. r = 120 spans 1200.
void horizontal_coil(Sheet& sheet, Point left_end, double r) {
    const double x = left_end.x;
    const double y = left_end.y;
    ladder_segment(sheet, x, y, x + 2 * r, y);
    for (int k = 3; k <= 7; ++k) loop(sheet, x + k * r, y, r, horizontal_loop(k));
    ladder_segment(sheet, x + 8 * r, y, x + 10 * r, y);
}

// The same layout downward: loops centred at 3r to 7r below the top, leads at either end, no
// ground.
void vertical_coil_lead(Sheet& sheet, Point top_end, double r) {
    const double x = top_end.x;
    const double y = top_end.y;
    ladder_segment(sheet, x, y, x, y + 2 * r);
    for (int k = 3; k <= 7; ++k) loop(sheet, x, y + k * r, r, vertical_loop(k));
    ladder_segment(sheet, x, y + 8 * r, x, y + 10 * r);
}

void vertical_coil(Sheet& sheet, Point top_end, double r) {
    vertical_coil_lead(sheet, top_end, r);
    ladder_ground(sheet, {top_end.x, top_end.y + 10 * r});
}

// With r = 120 the coil ends 1200 to the right, exactly where the first upright plate stands,
// matching kSeriesResonatorLength.
void series_resonator(Sheet& sheet, Point left_end) {
    horizontal_coil(sheet, left_end, 120);
    upright_plates(sheet, left_end.x + 1200, left_end.y, 150);
}

void inline_capacitor(Sheet& sheet, Point left_end, double length) {
    const double x = left_end.x;
    const double y = left_end.y;
    // Shifting by 50 centres the 100-wide plate gap on the middle: e.g. a length of 800 puts the
    // plates at 350 and 450.
    const double plate = x + length / 2 - 50;
    ladder_segment(sheet, x, y, plate, y);
    upright_plates(sheet, plate, y, 150);
    ladder_segment(sheet, plate + 100, y, x + length, y);
}

void vertical_capacitor(Sheet& sheet, Point top_end, double length) {
    const double x = top_end.x;
    const double y = top_end.y;
    // The same centring along y: a length of 700 puts the plates at 300 and 400 below the top.
    const double plate = y + length / 2 - 50;
    ladder_segment(sheet, x, y, x, plate);
    flat_plates(sheet, x, plate);
    ladder_segment(sheet, x, plate + 100, x, y + length);
}

void series_tank(Sheet& sheet, Point left_end) {
    const double x = left_end.x;
    const double y = left_end.y;
    // With the 1200 length the joins stand at 200 and 1000, leaving 800 for each rail; the coil's
    // r of 800 / 10 = 80 makes it span the rail exactly.
    const double join_left = x + 200;
    const double join_right = x + kSeriesTankLength - 200;
    ladder_segment(sheet, x, y, join_left, y);
    ladder_segment(sheet, join_right, y, x + kSeriesTankLength, y);
    // These uprights join both rails, 300 above and below, to the main wire at either join.
    ladder_segment(sheet, join_left, y - 300, join_left, y + 300);
    ladder_segment(sheet, join_right, y - 300, join_right, y + 300);
    horizontal_coil(sheet, {join_left, y - 300}, (join_right - join_left) / 10);
    inline_capacitor(sheet, {join_left, y + 300}, join_right - join_left);
}

void shunt_resonator(Sheet& sheet, Point node) {
    // A coil of r = 100 reaches 1000 below the node; the capacitor fills the remaining 700 down to
    // the ground at kShuntResonatorDepth.
    vertical_coil_lead(sheet, node, 100);
    vertical_capacitor(sheet, {node.x, node.y + 1000}, kShuntResonatorDepth - 1000);
    ladder_ground(sheet, {node.x, node.y + kShuntResonatorDepth});
}

}  // namespace morvanex::drawing
