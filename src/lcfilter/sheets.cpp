// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/sheets.h"

#include <array>
#include <string>
#include <vector>

#include "common/drawing/ladder_symbols.h"
#include "lcfilter/scaling.h"
#include "lcfilter/sheet_text.h"

namespace morvanex::lcfilter {

namespace {

using drawing::Point;

// The y of the main wire for both ladders. Every coil, capacitor, lead and terminal of the lowpass
// and highpass drawings is placed on this line.
constexpr double kMainWire = 3000;

// The number of coil and capacitor pairs before the last capacitor. Orders 3, 5, 7 and 9 give 1,
// 2, 3 and 4, so order 5 draws 2 coils and 3 capacitors.
int half_order(int poles) {
    return (poles - 1) / 2;
}

// Where one order's texts go. Part values are listed by position; the sheets print the
// numbers of parts at odd positions on one line and those at even positions on another.
struct LadderTexts {
    // Nine places, enough for order 9. print_ladder reads only the first values.size() of them, so
    // a value list must have no more than nine entries.
    std::array<Place, 9> parts;
    Spot impedance_in;
    Spot impedance_out;
    Spot frequency_label;
    Spot frequency;
    Spot type_label;
    Spot type;
};

// Lowpass: capacitors below the main wire at y 3800, coils above it at y 2600.
LadderTexts lowpass_texts(int poles) {
    constexpr double cy = 3800;
    constexpr double ly = 2600;
    // Places an order does not set stay default: together at (0, 0) with unbounded room.
    LadderTexts t{};
    switch (poles) {
        case 3:
            t.parts = {together(1600, cy), together(2000, ly), together(3200, cy)};
            t.impedance_out = {3500, 2900};
            t.frequency_label = {5000, 3200};
            t.frequency = {6300, 3200};
            t.type_label = {5000, 3600};
            t.type = {6300, 3600};
            break;
        case 5:
            t.parts = {together(1600, cy), together(2000, ly), together(3200, cy),
                       together(3500, ly), together(4700, cy)};
            t.impedance_out = {5000, 2900};
            break;
        case 7:
            t.parts = {together(1600, cy), together(2000, ly), together(3100, cy),
                       together(3500, ly), together(4600, cy), together(5000, ly),
                       together(6100, cy)};
            t.impedance_out = {6600, 2900};
            break;
        // Order 9 lands here, and so does any other order that reaches this function.
        default:
            t.parts = {together(1600, cy), together(2000, ly), together(3100, cy),
                       together(3500, ly), together(4600, cy), together(5000, ly),
                       together(6100, cy), together(6500, ly), together(7600, cy)};
            t.impedance_out = {8000, 2900};
            break;
    }
    t.impedance_in = {500, 2900};
    // Order 3 sets its title lines in its own case. Larger orders put them at y 5200 and 5600,
    // with the value 1300 right of its label; order 9 gives labels at x 3500 and values at 4800.
    if (poles != 3) {
        // From order 5 on the title lines move under the ladder.
        const double x = poles == 9 ? 3500 : 3000;
        t.frequency_label = {x, 5200};
        t.frequency = {x + 1300, 5200};
        t.type_label = {x, 5600};
        t.type = {x + 1300, 5600};
    }
    return t;
}

// A highpass coil's value whose unit goes 200 right and 200 down, where the coils stand close.
constexpr Place split(double x, double y) {
    // split(2700, 3500) puts the number at (2700, 3500) and the unit at (2900, 3700).
    return apart(x, y, x + 200, y + 200);
}

// Highpass: capacitors above the main wire at y 2500, coils beside theirs at y 3500.
LadderTexts highpass_texts(int poles) {
    constexpr double cy = 2500;
    constexpr double ly = 3500;
    LadderTexts t{};
    switch (poles) {
        case 3:
            t.parts = {together(1500, cy), together(2800, ly), together(3000, cy)};
            t.impedance_out = {3600, 3200};
            break;
        case 5:
            t.parts = {together(1500, cy), split(2700, ly), together(3000, cy), together(4000, ly),
                       together(4200, cy)};
            t.impedance_out = {5100, 3200};
            break;
        case 7:
            t.parts = {together(1500, cy), split(2700, ly),    together(2800, cy), split(3900, ly),
                       together(4100, cy), together(5100, ly), together(5300, cy)};
            t.impedance_out = {6100, 3200};
            break;
        default:
            t.parts = {together(1500, cy), split(2700, ly),    together(2800, cy),
                       split(3900, ly),    together(4100, cy), split(5100, ly),
                       together(5300, cy), together(6300, ly), together(6500, cy)};
            t.impedance_out = {7100, 3200};
            break;
    }
    // All highpass orders share one set of title lines under the ladder, so the switch sets only
    // the parts and the output impedance.
    t.impedance_in = {900, 3200};
    t.frequency_label = {2800, 5800};
    t.frequency = {4300, 5800};
    t.type_label = {2800, 6200};
    t.type = {4100, 6200};
    return t;
}

// Writes onto a sheet its draw procedure has already started and cleared. The one impedance text
// goes to both ends.
void print_ladder(Sheet& sheet, const LadderTexts& t, const std::vector<Value>& values,
                  const Settings& s, const std::string& frequency_label,
                  const std::string& frequency) {
    // Values are matched to places by position: the i-th value prints at the i-th place.
    for (std::size_t i = 0; i < values.size(); ++i) print_value(sheet, values[i], t.parts[i]);
    const std::string impedance = impedance_text(s.z_circuit);
    print_text(sheet, t.impedance_in, impedance);
    print_text(sheet, t.impedance_out, impedance);
    print_text(sheet, t.frequency_label, frequency_label);
    print_text(sheet, t.frequency, frequency);
    print_text(sheet, t.type_label, "Filter Type =");
    print_text(sheet, t.type, std::string(method_name(s.method)));
}

}  // namespace

// m coils at pitch 1500 from x 1500 sit between m + 1 shunt capacitors. For order 5 (m = 2),
// capacitors stand at 1500, 3000 and 4500, the right lead runs to 4800, and the terminal is at
// 4815.
void draw_lowpass(Sheet& sheet, int poles) {
    const int m = half_order(poles);
    // This call must come before the symbols, because it clears the sheet and sets the scale they
    // are drawn in.
    start_sheet(sheet);
    for (int j = 0; j < m; ++j)
        drawing::horizontal_coil(sheet, {1500.0 + 1500 * j, kMainWire}, 150);
    for (int i = 0; i <= m; ++i) drawing::shunt_capacitor(sheet, {1500.0 + 1500 * i, kMainWire});
    sheet.line(1200, kMainWire, 1500, kMainWire);
    drawing::ladder_terminal(sheet, {1185, kMainWire});
    const double last = 1500.0 + 1500 * m;
    sheet.line(last, kMainWire, last + 300, kMainWire);
    drawing::ladder_terminal(sheet, {last + 315, kMainWire});
}

void print_lowpass(Sheet& sheet, const Settings& s) {
    // The part values come from the method's prototype, scaled to the band frequency and circuit
    // impedance, in ladder order.
    const auto values = lowpass_values(prototype(s.method, s.poles), s.f_band, s.z_circuit);
    print_ladder(sheet, lowpass_texts(s.poles), values, s,
                 "Cutoff Freq =", frequency_text(s.f_band, patterns::lowpass_frequency));
}

// m + 1 series capacitors at pitch 1200 start at x 2500, with a shunt coil under each of the first
// m. For order 7 (m = 3), capacitors stand at 2500, 3700, 4900 and 6100, and the right terminal is
// at 6130.
void draw_highpass(Sheet& sheet, int poles) {
    const int m = half_order(poles);
    start_sheet(sheet);
    drawing::ladder_terminal(sheet, {1270, kMainWire});
    for (int j = 0; j < m; ++j) {
        const double x = 2500.0 + 1200 * j;
        drawing::series_capacitor(sheet, {x, kMainWire});
        drawing::vertical_coil(sheet, {x, kMainWire}, 120);
    }
    const double last = 2500.0 + 1200 * m;
    drawing::series_capacitor(sheet, {last, kMainWire});
    drawing::ladder_terminal(sheet, {last + 30, kMainWire});
}

void print_highpass(Sheet& sheet, const Settings& s) {
    const auto values = highpass_values(prototype(s.method, s.poles), s.f_band, s.z_circuit);
    print_ladder(sheet, highpass_texts(s.poles), values, s,
                 "Cutoff Freq = ", frequency_text(s.f_band, patterns::highpass_frequency));
}

bool draw_design(Sheet& sheet, const Settings& s) {
    // The refusal comes before any drawing starts, so a refused design leaves the last sheet
    // untouched.
    if (!valid_poles(s.poles) || check(s) != Refusal::None) return false;
    // In each case the draw call comes first, because it clears the sheet the print call then
    // writes on.
    switch (s.filter_type) {
        case FilterType::Lowpass:
            draw_lowpass(sheet, s.poles);
            print_lowpass(sheet, s);
            break;
        case FilterType::Highpass:
            draw_highpass(sheet, s.poles);
            print_highpass(sheet, s);
            break;
        case FilterType::Bandpass:
            draw_bandpass(sheet, s);
            print_bandpass(sheet, s);
            break;
    }
    return true;
}

}  // namespace morvanex::lcfilter
