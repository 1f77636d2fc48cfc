// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/graph.h"

#include <algorithm>

#include "common/numbers.h"

namespace morvanex::afpsn {

namespace {

// The graph's coordinates pass through single precision on their way to the canvas, so the
// dumps and the pictures hold exactly the figures the drawing works with.
double single(double v) {
    return static_cast<float>(v);
}

void line(Sheet& sheet, double x1, double y1, double x2, double y2) {
    sheet.line(single(x1), single(y1), single(x2), single(y2));
}

void line(Sheet& sheet, double x1, double y1, double x2, double y2, Rgb color) {
    sheet.line(single(x1), single(y1), single(x2), single(y2), color);
}

void line_to(Sheet& sheet, double x, double y) {
    sheet.line_to(single(x), single(y));
}

void print_at(Sheet& sheet, double x, double y, const std::string& text) {
    sheet.print_at(single(x), single(y), text);
}

double frequency_x(double f) {
    return morvanex::log10(f / 1000);
}

// One run of the sweep: f from `from` to `to` in steps of `step` Hz, both ends included.
void sweep(Sheet& sheet, const Design& design, int from, int to, int step) {
    for (int f = from; f <= to; f += step) {
        line_to(sheet, frequency_x(f), clamped_phase_y(design.phase_difference_degrees(f)));
    }
}

}  // namespace

double phase_y(double degrees) {
    return 4550 - 50 * degrees;
}

double clamped_phase_y(double degrees) {
    return std::clamp(phase_y(degrees), 20.0, 100.0);
}

void set_graph_scale(Sheet& sheet) {
    sheet.scale(single(-2.3), single(0), single(2.2), single(110));
}

void draw_axes(Sheet& sheet) {
    for (int i = 0; i <= 16; ++i) {
        const double y = 20 + 5 * i;
        line(sheet, -2, y, 2, y);
    }
    line(sheet, -2, 50, 2, 50, colours::blue);

    print_at(sheet, -2.03, 101, "10");
    print_at(sheet, -1.1, 101, "100");
    print_at(sheet, -0.03, 101, "1K");
    print_at(sheet, 0.96, 101, "10K");
    print_at(sheet, 1.8, 101, "100KHz");

    // Ten lines a decade from 1x to 10x of its start: a decade's last line is the next
    // one's first, so those x positions are drawn twice (40 lines at 37 places).
    for (int d = -2; d <= 1; ++d) {
        for (int m = 1; m <= 10; ++m) {
            const double x = d + morvanex::log10(m);
            line(sheet, x, 20, x, 100);
        }
    }

    for (int i = 1; i <= 15; ++i) {
        print_at(sheet, -2.24, 5 * i + 19, canvas_text(90.6 - 0.1 * i));
    }
}

void draw_curve(Sheet& sheet, const Design& design, const std::string& stage_text) {
    sheet.set_current(single(-2), single(clamped_phase_y(design.phase_difference_degrees(10))));
    sweep(sheet, design, 10, 100, 1);
    sweep(sheet, design, 100, 1000, 2);
    sweep(sheet, design, 1000, 10000, 10);
    sweep(sheet, design, 10000, 100000, 100);

    // The arrow points at the curve's true height at the centre, even off the plotted range.
    const double xc = frequency_x(design.f_cent);
    const double yc = phase_y(design.phase_difference_degrees(design.f_cent));
    line(sheet, 0, 63, xc, yc, colours::red);
    line(sheet, xc - 0.025, yc + 2, xc, yc, colours::red);
    sheet.line_to(single(xc + 0.025), single(yc + 2), colours::red);

    sheet.set_fore_color(colours::red);
    print_at(sheet, -0.02, 65, centre_suppression_text(design));
    print_at(sheet, 0.32, 65, "dB");

    sheet.set_fore_color(colours::black);
    print_at(sheet, -1, 10, stage_text);
    print_at(sheet, -0.9, 10, "stages");
    print_at(sheet, 0, 10, "Center =");
    print_at(sheet, 0.4, 10, plain_text(design.f_cent));
}

std::string centre_suppression_text(const Design& design) {
    return format(design.centre_suppression(), "###.00");
}

}  // namespace morvanex::afpsn
