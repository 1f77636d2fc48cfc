// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_drawing.h"

#include "afpsn/design.h"
#include "afpsn/graph.h"

namespace morvanex {

namespace {
// The heading's red is asked for beyond full strength; it shows as full red (255, 20, 20).
const Rgb kHeadingColor = rgb(300, 20, 20);
const Rgb kNoticeColor = rgb(20, 20, 20);

// The picture box is about a third as wide as the design window's graph: its labels are set
// about a third as large, so that they keep apart where the graph places them.
constexpr double kSampleFontSize = 3;
}  // namespace

const NoticeLine& notice_heading() {
    static const NoticeLine heading{1800, 6900, "How to use"};
    return heading;
}

const std::vector<NoticeLine>& notice_lines() {
    static const std::vector<NoticeLine> lines{
        {1800, 6900,
         "                         Morvanex designs phase-shift networks and filters for "
         "SSB and audio work."},
        {1800, 7200,
         "Press a button above to open its tool. In a tool, click an entry box to clear it,"},
        {1800, 7500, "type the value and press Enter: an OK mark shows the value was taken."},
        {1800, 7800,
         "Then press RUN: the tool draws its graph or schematic with the component values."},
        {2500, 8100, "Each tool's BACK or Return button brings you back to this menu."},
        {2500, 8400, "Sample circuit buttons open reference pictures beside the tool."},
        {4000, 8700, "END closes the program."},
    };
    return lines;
}

void print_notice(Sheet& sheet) {
    sheet.set_fore_color(kHeadingColor);
    const NoticeLine& heading = notice_heading();
    sheet.print_at(heading.x, heading.y, heading.text);
    sheet.set_fore_color(kNoticeColor);
    for (const NoticeLine& line : notice_lines()) sheet.print_at(line.x, line.y, line.text);
}

void print_picture_caption(Sheet& sheet) {
    sheet.set_font_size(8);
    sheet.set_font_bold(false);
    sheet.set_fore_color(colours::black);
    sheet.print_at(500, 2700, "8 stages 80dB design AFPSN");
}

void draw_sample_design(Sheet& sheet) {
    sheet.set_font_size(kSampleFontSize);
    afpsn::Design design;
    design.seido = 80;
    design.stage = 8;
    design.f_cent = 350;
    afpsn::set_graph_scale(sheet);
    afpsn::draw_axes(sheet);
    // A failed balance leaves the empty grid rather than a misleading curve.
    if (design.tune_ratios() == afpsn::DesignResult::Ok) {
        afpsn::draw_curve(sheet, design, "8");
    }
}

}  // namespace morvanex
