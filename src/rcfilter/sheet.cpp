#include "rcfilter/sheet.h"

#include <string>

#include "common/numbers.h"

namespace morvanex::rcfilter {

namespace {

// One lowpass section at its anchor: a series resistor from x + 20 to x + 50 at y + 40, a shunt
// capacitor at x + 50 and its ground. The next section's resistor starts at this one's node.
void lowpass_section(Sheet& sheet, double x, double y) {
    sheet.line(x + 20, y + 40, x + 26, y + 40);
    const double zigzag[][2] = {{27, 42}, {29, 38}, {31, 42}, {33, 38}, {35, 42},
                                {37, 38}, {38, 40}, {50, 40}, {50, 48}};
    for (const auto& p : zigzag) sheet.line_to(x + p[0], y + p[1]);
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

void print_value(Sheet& sheet, double x, double y, const Value& v, const char* pattern) {
    sheet.print_at(x, y, format(v.value, pattern) + v.unit);
}

}  // namespace

void draw_schematics(Sheet& sheet) {
    sheet.scale(0, 0, 250, 150);
    sheet.cls();

    input_terminal(sheet, 20, -5);
    lowpass_section(sheet, 20, -5);

    input_terminal(sheet, 80, -5);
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
    print_value(sheet, 45, 29, d.R0, "###.0");
    print_value(sheet, 75, 45, d.C0, "###.0");

    print_value(sheet, 100, 29, d.R0, "###.0");
    print_value(sheet, 135, 45, d.C1, "###.0");
    print_value(sheet, 135, 29, d.R1, "###.0");
    print_value(sheet, 165, 45, d.C2, "###.00");

    print_value(sheet, 45, 74, d.R0, "###.0");
    print_value(sheet, 75, 90, d.C3, "###.0");
    print_value(sheet, 75, 74, d.R1, "###.0");
    print_value(sheet, 105, 90, d.C4, "###.00");
    print_value(sheet, 110, 74, d.R2, "###.0");
    print_value(sheet, 135, 90, d.C5, "###.000");

    print_value(sheet, 50, 113, d.C0, "###.0");
    print_value(sheet, 68, 130, d.R0, "###.0");

    sheet.print_at(110, 120, "Cutoff Freq =");
    sheet.print_at(147, 120, whole_figure(d.f_cut) + " Hz");
    sheet.print_at(110, 125, d.message);
    sheet.print_at(110, 130, "and ZL >> the last Resister of each line.");
    sheet.print_at(25, 79, "Zs");
    sheet.print_at(140, 79, "ZL");
}

}  // namespace morvanex::rcfilter
