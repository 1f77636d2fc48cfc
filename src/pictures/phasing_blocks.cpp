// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/phasing_blocks.h"

#include "pictures/drawings.h"

namespace morvanex::pictures {

namespace {
// Block titles are one point larger than the 8-point part labels.
constexpr double kTitlePoints = 9;

// A part's name beside a vertical part, level with the part's middle.
void part_label(Sheet& sheet, double x, double middle_y, const std::string& name) {
    // The text's top is set half a label height above middle_y, so the name's middle lines up with
    // the part's middle; x is the text's left edge.
    text(sheet, x, middle_y - text_height(kLabelPoints) / 2, name, kLabelPoints);
}
}  // namespace

// Section i's left side is at in.x + i * pitch, so each gap is pitch - section_width wide. For
// example, with width 60 and pitch 80, section 2 starts at in.x + 160 and the wire before it
// starts at in.x + 140. Each box is 32 units tall and centred on in.y.
Point af_psn_line(Sheet& sheet, Point in, const std::string& pole_prefix, double section_width,
                  double pitch) {
    constexpr double kHalfHeight = 16;
    constexpr int kSections = 6;
    for (int i = 0; i < kSections; ++i) {
        const double left = in.x + i * pitch;
        // Only the gaps between sections get a wire. Nothing is drawn left of the first box; the
        // caller's wire ends at `in`.
        if (i > 0) sheet.line(left - (pitch - section_width), in.y, left, in.y);
        labelled_box(sheet, left, in.y - kHalfHeight, section_width, 2 * kHalfHeight,
                     pole_prefix + std::to_string(i), kLabelPoints);
    }
    // The last section's right side is at in.x + 5 * pitch + section_width; with the numbers
    // above, that is in.x + 460.
    return {in.x + (kSections - 1) * pitch + section_width, in.y};
}

void all_pass_section_legend(Sheet& sheet, double left, double top) {
    text(sheet, left, top, "ALL-PASS SECTION (each box)", kTitlePoints, true, kTitleBlue);
    // The amplifier's centre line sits 70 units below the title's top. The input enters at left +
    // 8 and splits at left + 36 to feed both amplifier inputs.
    const double centre_y = top + 70;
    const OpAmpPins amp = op_amp(sheet, left + 140, centre_y);
    const Point in{left + 8, centre_y};
    const Point split{left + 36, centre_y};
    terminal(sheet, in);
    // The wire starts 3 units right of the terminal's point, the same gap the output side leaves.
    wire(sheet, {{in.x + 3, in.y}, split});
    junction(sheet, split);

    // Equal resistors in and around the amplifier give a gain of one ...
    const Point inverting{left + 122, amp.minus.y};
    wire(sheet, {split, {split.x, amp.minus.y}});
    resistor(sheet, {split.x, amp.minus.y}, inverting);
    wire(sheet, {inverting, amp.minus});
    junction(sheet, inverting);
    // The feedback resistor lies 36 units above the centre line. It runs from the inverting-input
    // junction to the output node, whose wire then drops to the output line.
    const double feedback_y = top + 34;
    const Point output{left + 204, centre_y};
    wire(sheet, {inverting, {inverting.x, feedback_y}});
    resistor(sheet, {inverting.x, feedback_y}, {output.x, feedback_y});
    wire(sheet, {{output.x, feedback_y}, output});
    wire(sheet, {amp.out, {output.x + 22, output.y}});
    junction(sheet, output);
    terminal(sheet, {output.x + 25, output.y});
    // The value labels sit 17 units above each horizontal resistor's line.
    centred_text(sheet, (split.x + inverting.x) / 2, amp.minus.y - 17, "10k", kLabelPoints);
    centred_text(sheet, (inverting.x + output.x) / 2, feedback_y - 17, "10k", kLabelPoints);

    // ... and the R-C pair at the other input sets where the phase passes -90 degrees.
    const Point tap{left + 110, amp.plus.y};
    wire(sheet, {split, {split.x, amp.plus.y}});
    resistor(sheet, {split.x, amp.plus.y}, tap);
    wire(sheet, {tap, amp.plus});
    junction(sheet, tap);
    const Point earth{tap.x, tap.y + 30};
    capacitor(sheet, tap, earth);
    ground(sheet, earth);
    // R is horizontal, so its name goes 6 units below the wire. C is vertical, so part_label puts
    // its name to the right, level with its middle.
    centred_text(sheet, (split.x + tap.x) / 2, amp.plus.y + 6, "R", kLabelPoints);
    part_label(sheet, tap.x + 13, (tap.y + earth.y) / 2, "C");

    // The notes form a column 250 units right of the legend's left edge, with 16 units between
    // lines.
    const double notes_x = left + 250;
    text(sheet, notes_x, top + 46, "fp = 1 / (2π R C)", kLabelPoints);
    text(sheet, notes_x, top + 62, "gain 1, phase 0 to −180°", kLabelPoints);
    text(sheet, notes_x, top + 78, "R, C: see the R and C table", kLabelPoints);
}

MixerPorts ring_mixer(Sheet& sheet, double left, double centre_y, bool carrier_below,
                      const std::string& title) {
    // The box is kMixerWidth wide and 2 * kMixerHalfHeight tall, centred on centre_y. The diode
    // ring of size 24 sits at its centre.
    const double top = centre_y - kMixerHalfHeight;
    const double bottom = centre_y + kMixerHalfHeight;
    const double centre_x = left + kMixerWidth / 2;
    // A block: the diode ring inside names what it is; the wires end at its sides.
    rectangle(sheet, left, top, kMixerWidth, 2 * kMixerHalfHeight);
    diode_ring(sheet, {centre_x, centre_y}, 24);
    // The title goes on the side away from the carrier port, 3 units clear of the box.
    if (carrier_below) {
        centred_text(sheet, centre_x, top - text_height(kTitlePoints) - 3, title, kTitlePoints,
                     true, kTitleBlue);
    } else {
        centred_text(sheet, centre_x, bottom + 3, title, kTitlePoints, true, kTitleBlue);
    }
    // The ports come in MixerPorts order: in at the left middle, out at the right middle, and the
    // carrier at the middle of the bottom or top edge.
    return {
        {left, centre_y}, {left + kMixerWidth, centre_y}, {centre_x, carrier_below ? bottom : top}};
}

RfPsnOutputs rf_psn(Sheet& sheet, double left, double centre_y,
                    const std::string& oscillator_name) {
    const double cy = centre_y;
    // The oscillator.
    constexpr double kOscWidth = 70;
    // The oscillator is a 70 by 44 box centred on cy, with its name and frequency on two lines.
    rectangle(sheet, left, cy - 22, kOscWidth, 44);
    centred_text(sheet, left + kOscWidth / 2, cy - 16, oscillator_name, kLabelPoints);
    centred_text(sheet, left + kOscWidth / 2, cy + 2, "455 kHz", kLabelPoints);

    // The splitter's base, fed through a coupling capacitor and biased by a divider.
    const Point base{left + 115, cy};
    // The coupling capacitor runs from the oscillator's right edge to this node, 14 left of the
    // base. The lower bias resistor hangs 64 units from here to earth, and the upper one runs from
    // the rail 100 above cy down to the base.
    const Point lower_bias{base.x - 14, cy};
    const double rail_y = cy - 100;
    capacitor(sheet, {left + kOscWidth, cy}, lower_bias);
    wire(sheet, {lower_bias, base});
    junction(sheet, lower_bias);
    resistor(sheet, {base.x, rail_y}, base);
    resistor(sheet, lower_bias, {lower_bias.x, cy + 64});
    ground(sheet, {lower_bias.x, cy + 64});

    // Equal collector and emitter resistors: the two ends carry the carrier in opposite phase.
    const TransistorPins q = npn(sheet, base);
    // The collector and emitter nodes sit 50 units above and below cy, where the two R-C branches
    // take their ends.
    const Point collector{q.collector.x, cy - 50};
    const Point emitter{q.emitter.x, cy + 50};
    wire(sheet, {q.collector, collector});
    wire(sheet, {q.emitter, emitter});
    resistor(sheet, {collector.x, rail_y}, collector);
    resistor(sheet, emitter, {emitter.x, cy + 88});
    ground(sheet, {emitter.x, cy + 88});
    const Point supply_point{collector.x + 30, rail_y};
    // The rail wire stops 3 units short of the supply symbol. The junction marks where the
    // collector resistor tees into the rail that also feeds the base resistor.
    wire(sheet, {{base.x, rail_y}, {supply_point.x - 3, rail_y}});
    junction(sheet, {collector.x, rail_y});
    supply(sheet, supply_point, "+9V");

    // Each branch is an R-C all-pass between the two ends; the junction is its output.
    const double ninety_x = base.x + 80;
    const double zero_x = base.x + 124;
    wire(sheet, {collector, {zero_x, collector.y}});
    wire(sheet, {emitter, {zero_x, emitter.y}});
    for (const Point& node :
         {collector, emitter, Point{ninety_x, collector.y}, Point{ninety_x, emitter.y}}) {
        junction(sheet, node);
    }
    for (const double x : {ninety_x, zero_x}) {
        resistor(sheet, {x, collector.y}, {x, cy});
        capacitor(sheet, {x, cy}, {x, emitter.y});
        junction(sheet, {x, cy});
    }
    part_label(sheet, ninety_x + 7, (collector.y + cy) / 2, "R2");
    part_label(sheet, ninety_x + 12, (cy + emitter.y) / 2, "C2");
    part_label(sheet, zero_x + 7, (collector.y + cy) / 2, "R1");
    part_label(sheet, zero_x + 12, (cy + emitter.y) / 2, "C1");

    // The 0-degree output is taken 34 right of the outer branch at cy. The 90-degree output lies
    // 124 below cy, left of its branch, so its wire runs left and then down past the emitter row
    // at emitter.y.
    const RfPsnOutputs out{{zero_x + 34, cy}, {base.x + 54, cy + 124}};
    wire(sheet, {{zero_x, cy}, out.zero});
    wire(sheet, {{ninety_x, cy}, {out.ninety.x, cy}});
    wire_hopping(sheet, out.ninety.x, cy, out.ninety.y, emitter.y);

    const double box_left = left + kOscWidth + 8;  // across the coupling capacitor's lead
    // The dashed box spans cy - 124 to cy + 110, so out.ninety at cy + 124 lies just outside it;
    // its right edge ends at out.zero.x.
    const double box_top = cy - 124;
    dashed_rectangle(sheet, box_left, box_top, out.zero.x - box_left, 234);
    text(sheet, box_left, box_top - text_height(kTitlePoints) - 3, "RF PSN  0° / 90°", kTitlePoints,
         true, kTitleBlue);
    return out;
}

Point summing_amplifier(Sheet& sheet, Point upper_in, Point lower_in, double resistor_x,
                        double centre_y) {
    // The amplifier stands 36 right of the resistor column. upper_in must lie above amp.minus.y
    // and lower_in below it, because both resistors are drawn vertically into the sum node on the
    // inverting-input line.
    const OpAmpPins amp = op_amp(sheet, resistor_x + 36, centre_y);
    const Point sum{resistor_x, amp.minus.y};
    wire(sheet, {upper_in, {resistor_x, upper_in.y}});
    wire(sheet, {lower_in, {resistor_x, lower_in.y}});
    resistor(sheet, {resistor_x, upper_in.y}, sum);
    resistor(sheet, {resistor_x, lower_in.y}, sum);
    wire(sheet, {sum, amp.minus});
    junction(sheet, sum);
    part_label(sheet, resistor_x + 8, (upper_in.y + sum.y) / 2, "10k");
    part_label(sheet, resistor_x + 8, (lower_in.y + sum.y) / 2, "10k");

    // The feedback tap is 16 right of the sum node, the loop runs 50 above centre_y, and the
    // output node is 12 past the amplifier's output pin.
    const Point feedback{resistor_x + 16, amp.minus.y};
    const Point out{amp.out.x + 12, centre_y};
    const double feedback_y = centre_y - 50;
    junction(sheet, feedback);
    wire(sheet, {feedback, {feedback.x, feedback_y}});
    resistor(sheet, {feedback.x, feedback_y}, {out.x, feedback_y});
    // The wire is one polyline: down from the feedback resistor's right end to the output node,
    // then back to the amplifier's output pin.
    wire(sheet, {{out.x, feedback_y}, out, amp.out});
    junction(sheet, out);
    centred_text(sheet, (feedback.x + out.x) / 2, feedback_y - 17, "10k", kLabelPoints);

    // The non-inverting input goes to earth 24 right of the resistor column, so the inverting
    // input is the virtual earth.
    wire(sheet, {amp.plus, {resistor_x + 24, amp.plus.y}});
    ground(sheet, {resistor_x + 24, amp.plus.y});
    // The 10-point Σ is centred vertically on centre_y inside the amplifier symbol.
    text(sheet, amp.minus.x + 15, centre_y - text_height(10) / 2, "Σ", 10, true);
    // The title is centred over the amplifier, 36 units above the feedback line.
    centred_text(sheet, amp.minus.x + kOpAmpWidth / 2, feedback_y - 36, "SUMMING AMP", kTitlePoints,
                 true, kTitleBlue);
    return out;
}

}  // namespace morvanex::pictures
