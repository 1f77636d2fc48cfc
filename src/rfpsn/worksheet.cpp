// SPDX-License-Identifier: GPL-3.0-or-later
#include "rfpsn/worksheet.h"

#include "common/numbers.h"

namespace morvanex::rfpsn {

namespace {

void set_rc_scale(Sheet& sheet) {
    sheet.scale(0, -10, 190, 90);
}

void set_hf_scale(Sheet& sheet) {
    sheet.scale(0, 0, 9000, 6000);
}

// A small vertical resistor from (x, y) down to (x, y + 12).
void small_resistor(Sheet& sheet, double x, double y) {
    sheet.line(x, y, x, y + 3);
    const double zigzag[][2] = {{-2, 4}, {2, 5},   {-2, 6}, {2, 7}, {-2, 8},
                                {2, 9},  {-2, 10}, {2, 11}, {0, 12}};
    for (const auto& p : zigzag) sheet.line_to(x + p[0], y + p[1]);
}

void branch(Sheet& sheet, double x) {
    small_resistor(sheet, x, 25);
    sheet.line_to(x, 45);
    sheet.line(x - 4, 45, x + 4, 45);
    sheet.line(x - 4, 47, x + 4, 47);
    sheet.line(x, 47, x, 55);
}

// A winding of five turns from (x, 2000) down to (x, 3200).
void winding(Sheet& sheet, double x) {
    sheet.line(x, 2000, x, 2240);
    sheet.arc(x, 2360, 120, 0, PAI / 2);
    sheet.arc(x, 2360, 120, 7 * PAI / 6, 0);
    for (const double y : {2480.0, 2600.0, 2720.0}) {
        sheet.arc(x, y, 120, 0, 8 * PAI / 9);
        sheet.arc(x, y, 120, 10 * PAI / 9, 0);
    }
    sheet.arc(x, 2840, 120, 0, 5 * PAI / 6);
    sheet.arc(x, 2840, 120, 3 * PAI / 2, 0);
    sheet.line(x, 3000, x, 3200);
}

void polyline(Sheet& sheet, std::initializer_list<std::pair<double, double>> points) {
    for (const auto& [x, y] : points) sheet.line_to(x, y);
}

}  // namespace

std::string impedance_figure(double ohms) {
    std::string figure = format(ohms, "###");
    if (figure.empty()) figure = format(ohms, "###.0");
    return figure;
}

void draw_rc_network(Sheet& sheet) {
    sheet.cls();
    set_rc_scale(sheet);

    // Base resistor to ground.
    small_resistor(sheet, 30, 40);
    sheet.line_to(30, 57);
    sheet.line(28, 57, 32, 57);
    sheet.line(29, 59, 31, 59);

    // Transistor: base lead and bar, collector and emitter with the emitter arrow.
    sheet.line(25, 40, 37, 40);
    sheet.line(37, 35, 37, 45);
    sheet.line(45, 35, 37, 40);
    polyline(sheet, {{45, 45}, {44, 43}});
    sheet.line(45, 45, 42, 44.5);

    // Emitter and collector resistors.
    small_resistor(sheet, 45, 45);
    sheet.line_to(45, 60);
    small_resistor(sheet, 45, 20);
    sheet.line_to(45, 35);

    branch(sheet, 60);
    branch(sheet, 75);

    // Collector bus above the branches, emitter bus below.
    sheet.line(45, 35, 51, 35);
    polyline(sheet, {{51, 25}, {75, 25}});
    sheet.line(45, 45, 51, 45);
    polyline(sheet, {{51, 55}, {75, 55}});

    // The two outputs.
    sheet.line(60, 40, 85, 40);
    sheet.line(75, 42, 85, 42);
}

void draw_hf_network(Sheet& sheet, double z_hf) {
    set_hf_scale(sheet);

    // Input terminal and the source resistor.
    sheet.circle(5490, 2000, 20);
    sheet.line(5500, 2000, 5800, 2000);
    polyline(sheet, {{5830, 1900},
                     {5890, 2100},
                     {5950, 1900},
                     {6010, 2100},
                     {6070, 1900},
                     {6130, 2100},
                     {6160, 2000},
                     {6500, 2000}});

    // The joint of the windings crosses over to the top of the second winding.
    sheet.line(6500, 3200, 6700, 3200);
    polyline(sheet, {{7100, 2000}, {7300, 2000}});

    // Capacitor from the joint to ground.
    sheet.line(6600, 3200, 6600, 3600);
    sheet.line(6400, 3600, 6800, 3600);
    sheet.line(6400, 3700, 6800, 3700);
    sheet.line(6600, 3700, 6600, 4100);
    sheet.line(6400, 4100, 6800, 4100);
    sheet.line(6500, 4200, 6700, 4200);
    sheet.line(6550, 4300, 6650, 4300);

    // Load resistor to ground.
    sheet.line(7300, 3200, 7800, 3200);
    polyline(sheet, {{7800, 3400},
                     {7700, 3430},
                     {7900, 3490},
                     {7700, 3550},
                     {7900, 3610},
                     {7700, 3670},
                     {7900, 3730},
                     {7800, 3760},
                     {7800, 3960}});
    sheet.line(7600, 3960, 8000, 3960);
    sheet.line(7700, 4060, 7900, 4060);
    sheet.line(7750, 4160, 7850, 4160);

    // Output 1 at the load, output 2 at the top of the first winding.
    sheet.line(7800, 3200, 8200, 3200);
    sheet.circle(8210, 3200, 20);
    sheet.line(6500, 2000, 6500, 1700);
    polyline(sheet, {{7800, 1700}, {7800, 2800}, {8200, 2800}});
    sheet.circle(8210, 2800, 20);

    winding(sheet, 6500);
    winding(sheet, 7300);

    sheet.print_at(5750, 1600, "KHz");
    sheet.print_at(6200, 2800, "uH");
    sheet.set_font_size(11);
    sheet.set_font_bold(true);
    sheet.print_at(6000, 4600, "Impedance");
    sheet.print_at(7550, 4600, "Ω");
    sheet.set_font_size(9);
    // Under the inductance box: level with it the box would hide the words.
    sheet.print_at(5600, 3380, "in series");
    const std::string impedance = impedance_figure(z_hf) + "Ω";
    sheet.print_at(5800, 2150, impedance);
    sheet.print_at(7950, 3600, impedance);
}

void draw_worksheet(Sheet& sheet, double z_hf) {
    draw_rc_network(sheet);
    draw_hf_network(sheet, z_hf);
}

void print_hf_capacitance(Sheet& sheet, double c_hf) {
    set_hf_scale(sheet);
    sheet.print_at(6850, 3600, hf_capacitance_text(c_hf));
}

std::string hf_capacitance_text(double c_hf) {
    return format(c_hf, "###.0") + " pF";
}

}  // namespace morvanex::rfpsn
