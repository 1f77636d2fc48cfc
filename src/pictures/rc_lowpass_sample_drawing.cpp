// SPDX-License-Identifier: GPL-3.0-or-later
// The sample data of the RC filter designer: the response in dB of its three lowpass ladders
// designed for 1000 Hz with a 100 nF key capacitor, from 10 Hz to 100 kHz, solved by the
// circuit engine on the ladders as built (so every section is loaded by the next one), driven
// from an ideal source and left open; and, as an inset, the three ladders with those values.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/circuit/filter_circuit.h"
#include "common/drawing/schematic_symbols.h"
#include "common/numbers.h"
#include "pictures/drawings.h"
#include "rcfilter/design.h"
#include "rcfilter/netlist.h"

namespace morvanex::pictures {

using namespace morvanex::drawing;

namespace {

constexpr double kSampleCutoff = 1000;       // Hz
constexpr double kSampleKeyCapacitor = 100;  // nF

rcfilter::Design sample_design() {
    return rcfilter::design(kSampleCutoff, kSampleKeyCapacitor, PAI);
}

// One colour per ladder, the same in the graph and in the inset.
const std::array<Rgb, 3> kLadderColours = {Rgb{200, 0, 0}, Rgb{0, 128, 0}, Rgb{0, 0, 200}};
const std::array<const char*, 3> kLadderNames = {"6dB/Oct", "12dB/Oct", "18dB/Oct"};

// The plot: 10 Hz to 100 kHz across, 0 to -140 dB down. The inset lies over the lower left,
// where every curve is still flat; the steepest ladder is above -40 dB (the inset's top)
// as far right as the inset reaches.
constexpr double kPlotLeft = 46;
constexpr double kPixelsPerDecade = 100;
constexpr double kPlotRight = kPlotLeft + 4 * kPixelsPerDecade;
constexpr double kPlotTop = 45;  // 0 dB
constexpr double kPixelsPerDb = 3.5;
constexpr double kLowestDb = -140;
constexpr double kPlotBottom = kPlotTop - kLowestDb * kPixelsPerDb;
const Rgb kSampleGridColour{200, 200, 200};
const Rgb kDecadeColour{140, 140, 140};

double sample_frequency_x(double hertz) {
    return kPlotLeft + kPixelsPerDecade * (std::log10(hertz) - 1);
}
double db_y(double db) {
    return kPlotTop - db * kPixelsPerDb;
}

void sample_grid(Sheet& sheet) {
    for (int decade = 1; decade <= 4; ++decade) {
        for (int k = 1; k <= 9; ++k) {
            const double x = sample_frequency_x(k * std::pow(10.0, decade));
            sheet.line(x, kPlotTop, x, kPlotBottom, k == 1 ? kDecadeColour : kSampleGridColour);
        }
    }
    sheet.line(kPlotRight, kPlotTop, kPlotRight, kPlotBottom, kDecadeColour);
    for (int db = 0; db >= kLowestDb; db -= 10) {
        const double y = db_y(db);
        sheet.line(kPlotLeft, y, kPlotRight, y, db % 20 == 0 ? kDecadeColour : kSampleGridColour);
        if (db % 20 == 0) {
            const std::string label = std::to_string(db);
            text(sheet, kPlotLeft - 5 - text_width(label, kLabelPoints),
                 y - text_height(kLabelPoints) / 2, label, kLabelPoints);
        }
    }
    const char* frequencies[] = {"10", "100", "1k", "10k", "100k"};
    for (int i = 0; i <= 4; ++i) {
        centred_text(sheet, kPlotLeft + i * kPixelsPerDecade, kPlotBottom + 5, frequencies[i],
                     kLabelPoints);
    }
    text(sheet, kPlotLeft - 30, kPlotTop - 20, "dB", kLabelPoints, true);
    centred_text(sheet, (kPlotLeft + kPlotRight) / 2, kPlotBottom + 20, "Frequency (Hz)",
                 kLabelPoints, true);
}

// A curve with one point per pixel across the plot.
void response_curve(Sheet& sheet, const rcfilter::RcLadder& ladder, Rgb colour) {
    const circuit::DrivenCircuit circuit = circuit::driven(rcfilter::ladder_circuit(ladder));
    bool first = true;
    for (double x = kPlotLeft; x <= kPlotRight; x += 1) {
        const double hertz = std::pow(10.0, 1 + (x - kPlotLeft) / kPixelsPerDecade);
        const double db = circuit::gain_db(circuit, hertz).value_or(kLowestDb);
        const double y = db_y(std::max(db, kLowestDb));
        if (first) {
            sheet.set_current(x, y);
            first = false;
        } else {
            sheet.line_to(x, y, colour);
        }
    }
}

void legend(Sheet& sheet) {
    const double left = kPlotRight - 100;
    double y = db_y(-118);
    for (std::size_t i = 0; i < kLadderNames.size(); ++i) {
        sheet.line(left, y + 6, left + 22, y + 6, kLadderColours[i]);
        sheet.line(left, y + 7, left + 22, y + 7, kLadderColours[i]);
        text(sheet, left + 28, y, kLadderNames[i], kLabelPoints, true, kLadderColours[i]);
        y += 16;
    }
    text(sheet, left, y + 2, "-3 dB at 1000 Hz", kLabelPoints);
}

std::string value_text(const rcfilter::Value& v, const char* pattern) {
    return format(v.value, pattern) + v.unit;
}

// One ladder of the inset: its name, then sections left to right on a wire at `wire_y`.
struct InsetPart {
    std::string resistor;
    std::string capacitor;
};

void inset_ladder(Sheet& sheet, double top, std::size_t index,
                  const std::vector<InsetPart>& parts) {
    constexpr double kPoints = 7;
    constexpr double kPitch = 78;
    constexpr double kFirstNode = 70;
    constexpr double kCapacitorLength = 28;
    text(sheet, 8, top, kLadderNames[index], kLabelPoints, true, kLadderColours[index]);
    const double wire_y = top + 32;
    const Point in{10, wire_y};
    terminal(sheet, in);
    double previous = in.x + 3;
    double node = kFirstNode;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        node = kFirstNode + kPitch * static_cast<double>(k);
        resistor(sheet, {previous, wire_y}, {node, wire_y});
        centred_text(sheet, (previous + node) / 2, wire_y - 8 - text_height(kPoints),
                     parts[k].resistor, kPoints);
        capacitor(sheet, {node, wire_y}, {node, wire_y + kCapacitorLength});
        ground(sheet, {node, wire_y + kCapacitorLength});
        text(sheet, node - 11 - text_width(parts[k].capacitor, kPoints),
             wire_y + (kCapacitorLength - text_height(kPoints)) / 2, parts[k].capacitor, kPoints);
        if (k + 1 < parts.size()) junction(sheet, {node, wire_y});
        previous = node;
    }
    const Point out{node + 20, wire_y};
    wire(sheet, {{node, wire_y}, {out.x - 3, wire_y}});
    terminal(sheet, out);
    junction(sheet, {node, wire_y});
}

}  // namespace

void draw_rc_lowpass_response(Sheet& sheet) {
    start_drawing(sheet);
    const std::string title = "RC LOW-PASS FILTERS  1000 Hz / 100 nF";
    centred_text(sheet, kRcLowpassResponseExtent.width / 2, 6, title, 10, true);
    sample_grid(sheet);
    const auto ladders = rcfilter::lowpass_ladders(sample_design());
    for (std::size_t i = 0; i < ladders.size(); ++i) {
        response_curve(sheet, ladders[i], kLadderColours[i]);
    }
    legend(sheet);
}

void draw_rc_lowpass_schematic(Sheet& sheet) {
    start_drawing(sheet);
    rectangle(sheet, 0, 0, kRcLowpassSchematicExtent.width - 1,
              kRcLowpassSchematicExtent.height - 1);
    const rcfilter::Design d = sample_design();
    inset_ladder(sheet, 6, 0, {{value_text(d.R0, "###.0"), value_text(d.C0, "###.0")}});
    inset_ladder(sheet, 90, 1,
                 {{value_text(d.R0, "###.0"), value_text(d.C1, "###.0")},
                  {value_text(d.R1, "###.0"), value_text(d.C2, "###.00")}});
    inset_ladder(sheet, 174, 2,
                 {{value_text(d.R0, "###.0"), value_text(d.C3, "###.0")},
                  {value_text(d.R1, "###.0"), value_text(d.C4, "###.00")},
                  {value_text(d.R2, "###.0"), value_text(d.C5, "###.000")}});
}

}  // namespace morvanex::pictures
