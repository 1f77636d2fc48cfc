// SPDX-License-Identifier: GPL-3.0-or-later
// The bandpass sheet: parallel resonators (a capacitor and a coil, each to ground) at odd
// positions, series resonators (a coil and a capacitor in the main wire) at even ones. Orders
// 3 and 5 fit on one row; 7 and 9 go on in a second row that begins with the S6 coil.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/drawing/ladder_symbols.h"
#include "lcfilter/scaling.h"
#include "lcfilter/sheet_text.h"
#include "lcfilter/sheets.h"

namespace morvanex::lcfilter {

namespace {

using drawing::Point;

constexpr double kCoilPitch = 120;
constexpr double kLeadLength = 300;
constexpr double kTerminalGap = 15;  // from a lead's end to its terminal's centre

// One part of a row: the capacitor or the coil of a parallel resonator, or a series resonator.
struct Part {
    enum class Kind { Capacitor, Coil, Series };
    Kind kind;
    int position;
    double x;
};

struct Row {
    double y;
    std::vector<Part> parts;
};

constexpr auto C = Part::Kind::Capacitor;
constexpr auto L = Part::Kind::Coil;
constexpr auto S = Part::Kind::Series;

// Left to right, with the x of each node; a series resonator by its left end.
std::vector<Row> rows_of(int poles) {
    // The first row of orders 7 and 9 after the input capacitor.
    const std::vector<Part> long_first_row{{L, 1, 2000}, {S, 2, 2000}, {L, 3, 3800}, {C, 3, 4640},
                                           {S, 4, 4640}, {L, 5, 6440}, {C, 5, 7280}};
    auto first_row_from = [&](double input_x) {
        std::vector<Part> parts{{C, 1, input_x}};
        parts.insert(parts.end(), long_first_row.begin(), long_first_row.end());
        return parts;
    };
    switch (poles) {
        case 3:
            return {{4000, {{C, 1, 2000}, {L, 1, 3000}, {S, 2, 3000}, {L, 3, 4800}, {C, 3, 5800}}}};
        case 5:
            return {{4000,
                     {{C, 1, 1000},
                      {L, 1, 2000},
                      {S, 2, 2000},
                      {L, 3, 3800},
                      {C, 3, 4640},
                      {S, 4, 4640},
                      {L, 5, 6440},
                      {C, 5, 7400}}}};
        case 7:
            return {{3000, first_row_from(1000)},
                    {6000, {{S, 6, 2000}, {L, 7, 3800}, {C, 7, 4800}}}};
        default:
            return {{3000, first_row_from(1200)},
                    {6000,
                     {{S, 6, 2000},
                      {L, 7, 3800},
                      {C, 7, 4640},
                      {S, 8, 4640},
                      {L, 9, 6440},
                      {C, 9, 7400}}}};
    }
}

double left_of(const Part& p) {
    return p.x;
}
double right_of(const Part& p) {
    return p.kind == S ? p.x + drawing::kSeriesResonatorLength : p.x;
}

// An end capacitor with its lead and terminal, reaching outward (`direction` -1 at the input,
// +1 at the output); from the tap when the ends are split.
void end_capacitor(Sheet& sheet, Point node, bool tap_on, double direction) {
    const Point lead = tap_on ? drawing::split_shunt_capacitor(sheet, node) : node;
    if (!tap_on) drawing::shunt_capacitor(sheet, node);
    const double end = lead.x + direction * kLeadLength;
    sheet.line(lead.x, lead.y, end, lead.y);
    drawing::ladder_terminal(sheet, {end + direction * kTerminalGap, lead.y});
}

void draw_part(Sheet& sheet, const Part& p, double y, int poles, bool tap_on) {
    const Point node{p.x, y};
    switch (p.kind) {
        case Part::Kind::Capacitor:
            if (p.position == 1) {
                end_capacitor(sheet, node, tap_on, -1);
            } else if (p.position == poles) {
                end_capacitor(sheet, node, tap_on, +1);
            } else {
                drawing::shunt_capacitor(sheet, node);
            }
            return;
        case Part::Kind::Coil:
            drawing::vertical_coil(sheet, node, kCoilPitch);
            return;
        case Part::Kind::Series:
            drawing::series_resonator(sheet, node);
            return;
    }
}

// The numbers of the input end's capacitor (or of its divider) stand between that capacitor's
// wire and the first coil, whose loops and ground bars leave room for this many characters
// at the sheet's 9.75 pt (a digit about 120 twips, the point 60); a longer number prints
// smaller in its place. Order 9 has the least room: its divider numbers also stand 70 units
// further left than the unsplit capacitor's, just clear of the wire, so that seven
// characters fit at 7.5 pt.
constexpr std::size_t kFirstCoilRoom = 6;
constexpr std::size_t kOrder3DividerRoom = 5;  // nearer the coil than the unsplit capacitor's
constexpr std::size_t kOrder9Room = 5;
constexpr double kOrder9DividerNumberX = 1230;

// Where one order's texts go, by position (element k - 1 for position k). A series
// resonator's "capacitor" and "coil" are its own; a parallel resonator's likewise.
struct BandpassTexts {
    std::array<Place, 9> capacitor;  // the end capacitors without the impedance change
    std::array<Place, 9> coil;
    Place input_upper, input_lower;    // the split end capacitors
    Place output_upper, output_lower;  //
    Spot impedance_in, impedance_out;
    Spot impedance_in_changed, impedance_out_changed;
    Spot center_label, center, band_label, band, type_label, type;
};

BandpassTexts texts_of(int poles) {
    BandpassTexts t{};
    auto& c = t.capacitor;
    auto& l = t.coil;
    switch (poles) {
        case 3:
            c[0] = with_room(apart(2100, 4800, 2300, 5000), kFirstCoilRoom);
            t.input_upper = with_room(apart(2200, 4100, 2400, 4300), kOrder3DividerRoom);
            t.input_lower = with_room(apart(2200, 5000, 2400, 5200), kOrder3DividerRoom);
            l[0] = together(3200, 4800);
            l[1] = together(3100, 3600);
            c[1] = together(4300, 3600);
            l[2] = apart(5000, 4800, 5200, 5000);
            c[2] = together(5900, 4800);
            t.output_upper = together(6000, 4100);
            t.output_lower = together(6000, 5000);
            t.impedance_in = {900, 3900};
            t.impedance_out = {6300, 3900};
            t.impedance_in_changed = {1000, 4600};
            t.impedance_out_changed = {6400, 4600};
            t.center_label = {2800, 5800};
            t.center = {4300, 5800};
            t.band_label = {2800, 6200};
            t.band = {4500, 6200};
            t.type_label = {2800, 6600};
            t.type = {4100, 6600};
            return t;
        case 5:
            c[0] = with_room(next_line(1100, 4800, 1300), kFirstCoilRoom);
            t.input_upper = with_room(apart(1100, 4450, 1300, 4650), kFirstCoilRoom);
            t.input_lower = with_room(apart(1100, 5150, 1300, 5350), kFirstCoilRoom);
            l[0] = together(2200, 4800);
            l[1] = together(2100, 3600);
            c[1] = together(3300, 3600);
            l[2] = apart(3950, 4800, 4000, 5000);
            c[2] = together(4700, 4800);
            l[3] = together(4700, 3600);
            c[3] = together(6000, 3600);
            l[4] = apart(6650, 4800, 6800, 5000);
            c[4] = together(7500, 4800);
            t.output_upper = together(7600, 4100);
            t.output_lower = together(7600, 5000);
            t.impedance_in = {700, 3700};
            t.impedance_out = {7300, 3700};
            t.impedance_in_changed = {300, 4450};
            t.impedance_out_changed = {8000, 4600};
            t.center_label = {2800, 6000};
            t.center = {4300, 6000};
            t.band_label = {2800, 6400};
            t.band = {4500, 6400};
            t.type_label = {2800, 6800};
            t.type = {4100, 6800};
            return t;
        default:
            break;
    }
    // Orders 7 and 9 share their first row's left end and their title lines.
    const bool nine = poles == 9;
    const double p1 = nine ? 1300 : 1100;
    const std::size_t room = nine ? kOrder9Room : kFirstCoilRoom;
    const double divider_x = nine ? kOrder9DividerNumberX : p1;
    c[0] = with_room(apart(p1, 3800, p1 + 200, 4000), room);
    t.input_upper = with_room(apart(divider_x, 3450, p1 + 200, 3650), room);
    t.input_lower = with_room(apart(divider_x, 4150, p1 + 200, 4350), room);
    l[0] = together(2200, 3800);
    l[1] = together(2100, 2600);
    c[1] = together(3200, 2600);
    l[2] = apart(4000, 3800, nine ? 4100 : 4000, 4000);
    c[2] = together(nine ? 4750 : 4700, 3800);
    l[3] = together(4800, 2600);
    c[3] = together(5900, 2600);
    l[4] = apart(6650, 3800, nine ? 6700 : 6650, 4000);
    c[4] = together(nine ? 7350 : 7400, 3800);
    l[5] = together(2100, 5600);
    c[5] = together(3200, 5600);
    if (nine) {
        l[6] = apart(4000, 6800, 4100, 7000);
        c[6] = together(4750, 6800);
        l[7] = together(4600, 5600);
        c[7] = together(5800, 5600);
        l[8] = apart(6700, 6800, 6800, 7000);
        c[8] = together(7500, 6800);
        t.output_upper = together(7550, 6100);
        t.output_lower = together(7550, 7100);
        t.impedance_in = {700, 2700};
        t.impedance_out = {7200, 5700};
        t.impedance_in_changed = {350, 3600};
        t.impedance_out_changed = {7900, 6600};
    } else {
        l[6] = apart(4000, 6800, 4200, 7000);
        c[6] = together(4900, 6800);
        t.output_upper = together(5000, 6100);
        t.output_lower = together(5000, 7200);
        t.impedance_in = {700, 2700};
        t.impedance_out = {4500, 5700};
        t.impedance_in_changed = {300, 3450};
        t.impedance_out_changed = {5250, 6600};
    }
    t.center_label = {2500, 8000};
    t.center = {4000, 8000};
    t.band_label = {2500, 8400};
    t.band = {4100, 8400};
    t.type_label = {2500, 8800};
    t.type = {3800, 8800};
    return t;
}

}  // namespace

void draw_bandpass(Sheet& sheet, const Settings& s) {
    start_sheet(sheet);
    const bool tap_on = s.tap_on();
    for (const Row& row : rows_of(s.poles)) {
        const Part* previous = nullptr;
        for (const Part& part : row.parts) {
            // The main wire runs straight from one node (or a series capacitor's far plate)
            // to the next.
            if (previous && right_of(*previous) != left_of(part)) {
                sheet.line(right_of(*previous), row.y, left_of(part), row.y);
            }
            draw_part(sheet, part, row.y, s.poles, tap_on);
            previous = &part;
        }
    }
}

void print_bandpass(Sheet& sheet, const Settings& s) {
    const int n = s.poles;
    const BandpassValues values =
        bandpass_values(prototype(s.method, n), s.f_band, s.f_center, s.z_circuit, s.z_change);
    const BandpassTexts t = texts_of(n);
    const bool split_ends = s.tap_on() && values.input_divider && values.output_divider;

    for (int k = 1; k <= n; ++k) {
        const Resonator& r = values.resonators[static_cast<std::size_t>(k - 1)];
        print_value(sheet, r.inductor, t.coil[static_cast<std::size_t>(k - 1)]);
        if (split_ends && k == 1) {
            print_value(sheet, values.input_divider->upper, t.input_upper);
            print_value(sheet, values.input_divider->lower, t.input_lower);
        } else if (split_ends && k == n) {
            print_value(sheet, values.output_divider->upper, t.output_upper);
            print_value(sheet, values.output_divider->lower, t.output_lower);
        } else {
            print_value(sheet, r.capacitor, t.capacitor[static_cast<std::size_t>(k - 1)]);
        }
    }

    const std::string impedance = impedance_text(split_ends ? s.z_change : s.z_circuit);
    print_text(sheet, split_ends ? t.impedance_in_changed : t.impedance_in, impedance);
    print_text(sheet, split_ends ? t.impedance_out_changed : t.impedance_out, impedance);
    print_text(sheet, t.center_label, "Center Freq = ");
    print_text(sheet, t.center, frequency_text(s.f_center, patterns::bandpass_frequency));
    print_text(sheet, t.band_label, "Passband Freq = ");
    print_text(sheet, t.band, frequency_text(s.f_band, patterns::bandpass_frequency));
    print_text(sheet, t.type_label, "Filter Type =");
    print_text(sheet, t.type, std::string(method_name(s.method)));
}

}  // namespace morvanex::lcfilter
