// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter/sheet.h"

#include <string>

#include "common/numbers.h"

namespace morvanex::rcfilter {

namespace {

// One lowpass section at its anchor: a series resistor from x + 20 to x + 50 at y + 40, a shunt
// capacitor at x + 50 and its ground. The next section's resistor starts at this one's node.
void lowpass_section(Sheet& sheet, double x, double y) {
    // The lead ends at x + 26, and the zigzag points follow from there. They swing between y + 42
    // and y + 38 and return to the wire at x + 38. The wire then runs to the node at x + 50 and
    // drops to the first plate at y + 48.
    sheet.line(x + 20, y + 40, x + 26, y + 40);
    const double zigzag[][2] = {{27, 42}, {29, 38}, {31, 42}, {33, 38}, {35, 42},
                                {37, 38}, {38, 40}, {50, 40}, {50, 48}};
    for (const auto& p : zigzag) sheet.line_to(x + p[0], y + p[1]);
    // Two 8-unit plates two units apart, then a lead down to a ground mark made of an 8-unit bar
    // and a 4-unit bar.
    sheet.line(x + 46, y + 48, x + 54, y + 48);
    sheet.line(x + 46, y + 50, x + 54, y + 50);
    sheet.line(x + 50, y + 50, x + 50, y + 58);
    sheet.line(x + 46, y + 58, x + 54, y + 58);
    sheet.line(x + 48, y + 60, x + 52, y + 60);
}

void input_terminal(Sheet& sheet, double x, double y) {
    sheet.circle(x + 18, y + 40, 1);
}

void highpass(Sheet& sheet) {
    // Drawn in absolute units: a series capacitor with plates at x 50 and 53 on the y 120 wire,
    // then a resistor zigzag down from x 63 to the ground mark at y 140.
    sheet.circle(38, 120, 1);
    sheet.line(40, 120, 50, 120);
    sheet.line(50, 123, 50, 117);
    sheet.line(53, 123, 53, 117);
    sheet.line(53, 120, 63, 120);
    const double zigzag[][2] = {{63, 126}, {61, 127}, {65, 129}, {61, 131},
                                {65, 133}, {63, 134}, {63, 140}};
    for (const auto& p : zigzag) sheet.line_to(p[0], p[1]);
    sheet.line(59, 140, 67, 140);
    sheet.line(61, 142, 65, 142);
}

}  // namespace

void draw_schematics(Sheet& sheet) {
    sheet.scale(0, 0, 250, 150);
    // Clearing removes the previous design's values, so a redraw that check refuses leaves the
    // schematics without values.
    sheet.cls();

    input_terminal(sheet, 20, -5);
    lowpass_section(sheet, 20, -5);

    input_terminal(sheet, 80, -5);
    // A section is 30 units wide. The anchor at 80 puts its node at 130, which is where the
    // section anchored at 110 starts its resistor.
    lowpass_section(sheet, 80, -5);
    lowpass_section(sheet, 110, -5);

    input_terminal(sheet, 20, 40);
    lowpass_section(sheet, 20, 40);
    lowpass_section(sheet, 50, 40);
    lowpass_section(sheet, 80, 40);

    highpass(sheet);

    sheet.print_at(55, 60, "6dB/Oct");
    sheet.print_at(130, 60, "12dB/Oct");
    sheet.print_at(130, 105, "18dB/Oct");
}

void print_values(Sheet& sheet, const Design& d) {
    // Where each value of printed_parts stands, in its order: beside its part.
    static constexpr double kPlaces[][2] = {
        {45, 29},  {75, 45},                                               // 6 dB/Oct
        {100, 29}, {135, 45}, {135, 29}, {165, 45},                        // 12 dB/Oct
        {45, 74},  {75, 90},  {75, 74},  {105, 90}, {110, 74}, {135, 90},  // 18 dB/Oct
        {50, 113}, {68, 130},                                              // highpass
    };
    // kPlaces is indexed by position, so it needs one row for each entry of printed_parts, in the
    // same order.
    const std::vector<PrintedPart> parts = printed_parts(d);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        sheet.print_at(kPlaces[i][0], kPlaces[i][1], parts[i].text);
    }

    // The notes stack at x 110, five units apart, and the cutoff figure follows its caption at x
    // 147.
    sheet.print_at(110, 120, "Cutoff Freq =");
    sheet.print_at(147, 120, cutoff_text(d));
    sheet.print_at(110, 125, d.message);
    sheet.print_at(110, 130, "and ZL >> the last Resister of each line.");
    sheet.print_at(25, 79, "Zs");
    sheet.print_at(140, 79, "ZL");
}

}  // namespace morvanex::rcfilter
