// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/handy_sheet.h"

#include <string>

#include "common/numbers.h"
#include "handycalc/pads.h"
#include "handycalc/resonance.h"

namespace morvanex::handycalc {

namespace {

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kMagenta{255, 0, 255};
constexpr double kWindowFontPoints = 9;
constexpr double kImpedanceFontPoints = 10;

// The input impedance stands over the series resistor from x 100 to the amplifier triangle's
// side at x 154, about 1000 twips. At 10 pt a digit takes about 123 twips: a figure below
// 10 kOhm ("9999.0 Ω", some 910 twips) keeps a clear gap there, but "Unrealistic" (990)
// touches the triangle and a longer figure runs into it. They print smaller: "Unrealistic"
// and figures below 100 kOhm at 9 pt, longer ones at 7.5 pt (the smallest that still reads
// easily; figures below 1 MOhm then end some 100 twips before the triangle).
constexpr double kTighterImpedanceFontPoints = 9;
constexpr double kSmallestImpedanceFontPoints = 7.5;

double input_impedance_size(const std::string& figure) {
    if (figure.size() <= 6) return kImpedanceFontPoints;
    return figure.size() == 7 ? kTighterImpedanceFontPoints : kSmallestImpedanceFontPoints;
}

// A shunt resistor hanging from (x, y) with its ground mark at the bottom.
void shunt_resistor(Sheet& s, double x, double y) {
    s.line(x, y, x, y + 20);
    s.line_to(x - 5, y + 22);
    s.line_to(x + 5, y + 26);
    s.line_to(x - 5, y + 30);
    s.line_to(x + 5, y + 34);
    s.line_to(x, y + 36);
    s.line_to(x, y + 56);
    s.line(x - 5, y + 56, x + 5, y + 56);
    s.line(x - 2, y + 60, x + 2, y + 60);
}

// A series resistor 64 units long from (x, y).
void long_series_resistor(Sheet& s, double x, double y) {
    s.line(x, y, x + 20, y);
    s.line_to(x + 22, y - 5);
    s.line_to(x + 26, y + 5);
    s.line_to(x + 30, y - 5);
    s.line_to(x + 34, y + 5);
    s.line_to(x + 38, y - 5);
    s.line_to(x + 42, y + 5);
    s.line_to(x + 44, y);
    s.line_to(x + 64, y);
}

// A series resistor 54 units long from (x, y).
void short_series_resistor(Sheet& s, double x, double y) {
    s.line(x, y, x + 15, y);
    s.line_to(x + 17, y - 5);
    s.line_to(x + 21, y + 5);
    s.line_to(x + 25, y - 5);
    s.line_to(x + 29, y + 5);
    s.line_to(x + 33, y - 5);
    s.line_to(x + 37, y + 5);
    s.line_to(x + 39, y);
    s.line_to(x + 54, y);
}

void draw_pads(Sheet& s) {
    // Pi pad.
    shunt_resistor(s, 80, 100);
    long_series_resistor(s, 80, 100);
    shunt_resistor(s, 144, 100);
    // T pad.
    short_series_resistor(s, 200, 100);
    short_series_resistor(s, 254, 100);
    shunt_resistor(s, 254, 100);
    // Convertor pad.
    short_series_resistor(s, 380, 100);
    short_series_resistor(s, 434, 100);
    shunt_resistor(s, 434, 100);
}

void draw_measuring_setup(Sheet& s) {
    long_series_resistor(s, 90, 290);
    // The stage under test: an amplifier triangle pointing right.
    s.line(154, 290, 154, 270);
    s.line_to(194, 290);
    s.line_to(154, 310);
    s.line_to(154, 290);
    s.line(194, 290, 214, 290);
    shunt_resistor(s, 214, 290);
}

void draw_fixed_texts(Sheet& s) {
    s.print_at(60, 331, "Loaded R");
    s.print_at(22, 360, "Open(direct) Volt.");
    s.print_at(47, 390, "Loaded Volt.");
    s.print_at(40, 420, "Signal source");
    s.print_at(390, 410, "0dBm = 1mW");
    s.print_at(390, 420, "0dBu = 1uV rms");
    s.print_at(390, 430, "0dBV = 1V rms");
}

// An inductor of five turns down from (470, 282) to (470, 318) and a capacitor below it.
void draw_resonance_circuit(Sheet& s) {
    constexpr double x = 470;
    constexpr double r = 6;
    s.line(x, 270, x, 282);
    // The first turn starts at its top, where the lead arrives.
    s.arc(x, 288, r, 0, PAI / 2);
    s.arc(x, 288, r, 7 * PAI / 6, 0);
    // The middle turns leave a gap on their left side.
    for (const double centre : {294.0, 300.0, 306.0}) {
        s.arc(x, centre, r, 0, 5 * PAI / 6);
        s.arc(x, centre, r, 7 * PAI / 6, 0);
    }
    // The last turn ends at its bottom.
    s.arc(x, 312, r, 0, 5 * PAI / 6);
    s.arc(x, 312, r, 3 * PAI / 2, 0);
    s.line(x, 318, x, 330);
    s.line(460, 330, 480, 330);
    s.line(460, 336, 480, 336);
    s.line(x, 336, x, 354);
}

void print_attenuator(Sheet& s, double z_att, double att_db) {
    const AttenuatorValues v = calc_attenuator(z_att, att_db);
    s.print_at(100, 85, ohms_text(v.r_pi_series));
    s.print_at(90, 120, ohms_text(v.r_pi_shunt));
    s.print_at(155, 120, ohms_text(v.r_pi_shunt));
    s.print_at(220, 85, ohms_text(v.r_t_series));
    s.print_at(270, 85, ohms_text(v.r_t_series));
    s.print_at(265, 120, ohms_text(v.r_t_shunt));
}

void print_impedances(Sheet& s, const Measurement& m, bool source_given) {
    s.set_font_size(kImpedanceFontPoints);
    s.set_fore_color(kBlue);
    s.print_at(200, 270, ohms_text(m.z_out()));
    s.set_fore_color(kMagenta);
    const std::string z_in = input_impedance_text(m, source_given);
    if (!input_impedance_realistic(m.z_in())) {
        s.set_font_size(kTighterImpedanceFontPoints);
    } else if (!z_in.empty()) {
        s.set_font_size(input_impedance_size(format(m.z_in(), "###.0")));
    }
    if (!z_in.empty()) s.print_at(100, 270, z_in);
    s.set_fore_color(colours::black);
    s.set_font_size(kWindowFontPoints);
}

void print_converter(Sheet& s, double z_conv1, double z_conv2) {
    const auto v = calc_converter(z_conv1, z_conv2);
    if (!v) return;  // equal impedances: the pad stands without values
    s.print_at(395, 85, ohms_text(v->r_conv1));
    s.print_at(450, 85, ohms_text(v->r_conv2));
    s.print_at(445, 120, ohms_text(v->r_conv3));
}

void print_characteristic_impedance(Sheet& s, double l_nh, double c_pf) {
    s.print_at(510, 370, "Z=");
    s.print_at(530, 370, characteristic_impedance_text(l_nh, c_pf));
}

}  // namespace

std::string ohms_text(double ohms) {
    return format(ohms, "###.0") + " Ω";
}

std::string input_impedance_text(const Measurement& m, bool source_given) {
    const double z_in = m.z_in();
    if (!input_impedance_realistic(z_in)) return "Unrealistic";
    return source_given ? ohms_text(z_in) : std::string();
}

std::string characteristic_impedance_text(double l_nh, double c_pf) {
    return format(characteristic_kohms(l_nh, c_pf), "##0.###") + "KΩ";
}

double draw_sheet(Sheet& sheet, const SheetInputs& in, bool source_given) {
    sheet.scale(0, 0, 640, 480);
    sheet.cls();
    // The window's font, in which every value is printed.
    sheet.set_font_size(kWindowFontPoints);
    sheet.set_font_bold(true);
    sheet.set_fore_color(colours::black);

    draw_pads(sheet);
    draw_measuring_setup(sheet);
    draw_fixed_texts(sheet);
    draw_resonance_circuit(sheet);

    print_attenuator(sheet, in.z_att, in.att_db);
    print_impedances(sheet, in.measurement, source_given);
    const double c_pf = capacitance_pf(in.f_mhz, in.l_nh);
    print_converter(sheet, in.z_conv1, in.z_conv2);
    print_characteristic_impedance(sheet, in.l_nh, c_pf);
    return c_pf;
}

}  // namespace morvanex::handycalc
