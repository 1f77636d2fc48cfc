// SPDX-License-Identifier: GPL-3.0-or-later
// Two D flip-flops as a Johnson counter: clocked together at 4f, the first takes the inverted
// output of the second and the second the output of the first. Each output is a square wave
// at f, and the second follows the first by one clock period, a quarter of the output's.
#include "pictures/drawings.h"
#include "common/drawing/schematic_symbols.h"

namespace morvanex::pictures {

// The shared schematic vocabulary.
using namespace morvanex::drawing;

namespace {

void circuit(Sheet& sheet) {
    const FlipFlopPins first = d_flip_flop(sheet, 70, 44, "FF1");
    const FlipFlopPins second = d_flip_flop(sheet, 200, 44, "FF2");

    // 4f clocks both flip-flops.
    const double bus_y = 134;
    const Point in{16, bus_y};
    terminal(sheet, in);
    text(sheet, 6, bus_y - 17, "4f IN", kLabelPoints, true);
    const double first_riser = 55;
    const double second_riser = 185;
    wire(sheet, {{in.x + 3, bus_y}, {second_riser, bus_y}});
    junction(sheet, {first_riser, bus_y});
    wire(sheet, {{first_riser, bus_y}, {first_riser, first.clock.y}, first.clock});
    const double i_y = 122;
    wire_hopping(sheet, second_riser, bus_y, second.clock.y, i_y);
    wire(sheet, {{second_riser, second.clock.y}, second.clock});

    // Q1 drives D2 and is the in-phase output.
    const Point tap{150, first.q.y};
    wire(sheet, {first.q, second.d});
    junction(sheet, tap);
    const Point i_out{292, i_y};
    wire(sheet, {tap, {tap.x, i_y}, {i_out.x - 3, i_y}});
    terminal(sheet, i_out);
    text(sheet, i_out.x + 6, i_y - 6, "I (0°)", kLabelPoints, true);

    // Q2 is the quadrature output; /Q2 goes back over the top to D1.
    const Point q_out{292, second.q.y};
    wire(sheet, {second.q, {q_out.x - 3, q_out.y}});
    terminal(sheet, q_out);
    text(sheet, q_out.x + 6, q_out.y - 6, "Q (90°)", kLabelPoints, true);
    const double return_x = 276;
    const double return_y = 24;
    wire(sheet, {second.q_bar, {return_x, second.q_bar.y}});
    wire_hopping(sheet, return_x, second.q_bar.y, return_y, second.q.y);
    wire(sheet, {{return_x, return_y}, {40, return_y}, {40, first.d.y}, first.d});
}

// One waveform: `levels[k]` holds from clock edge k to edge k+1.
void waveform(Sheet& sheet, double y, double left, double step, const bool* levels, int count,
              const char* name) {
    constexpr double kSwing = 11;
    text(sheet, 6, y - 2, name, kLabelPoints);
    double x = left;
    bool previous = levels[0];
    sheet.set_current(x, previous ? y : y + kSwing);
    for (int k = 0; k < count; ++k) {
        if (levels[k] != previous) sheet.line_to(x, levels[k] ? y : y + kSwing);
        previous = levels[k];
        x += step;
        sheet.line_to(x, previous ? y : y + kSwing);
    }
}

void timing(Sheet& sheet) {
    constexpr double kLeft = 50;
    constexpr double kHalfClock = 17;
    constexpr int kHalves = 16;
    bool clock[kHalves];
    bool in_phase[kHalves];
    bool quadrature[kHalves];
    // The clock rises at the start of each odd half; Q1 and Q2 change on those edges.
    for (int h = 0; h < kHalves; ++h) {
        clock[h] = h % 2 == 1;
        const int edges = (h + 1) / 2;  // rising edges so far
        in_phase[h] = edges % 4 == 1 || edges % 4 == 2;
        quadrature[h] = edges % 4 == 2 || edges % 4 == 3;
    }
    waveform(sheet, 164, kLeft, kHalfClock, clock, kHalves, "4f");
    waveform(sheet, 192, kLeft, kHalfClock, in_phase, kHalves, "f  0°");
    waveform(sheet, 220, kLeft, kHalfClock, quadrature, kHalves, "f  90°");
}
}  // namespace

void draw_quadrature_divider(Sheet& sheet) {
    start_drawing(sheet);
    text(sheet, 6, 4, "QUADRATURE DIVIDER  ÷4", 9, true);
    const std::string parts = "FF1, FF2: 74HC74";
    text(sheet, kQuadratureDividerExtent.width - 6 - text_width(parts, kLabelPoints), 5, parts,
         kLabelPoints);
    circuit(sheet);
    timing(sheet);
}

}  // namespace morvanex::pictures
