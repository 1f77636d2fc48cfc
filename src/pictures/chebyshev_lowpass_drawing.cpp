// SPDX-License-Identifier: GPL-3.0-or-later
// The sample active lowpass: Chebyshev 0.25 dB, 6 poles, cutoff 3400 Hz, designed by the
// active filter tool itself as a unity-gain Sallen-Key chain with its default 22 nF key
// capacitance. The graph plots the gain the circuit engine finds for the designed parts, so
// the picture always agrees with what the tool would design.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "activefilter/design.h"
#include "activefilter/netlist.h"
#include "activefilter/schematic.h"
#include "common/circuit/filter_circuit.h"
#include "common/drawing/schematic_symbols.h"
#include "pictures/drawings.h"

namespace morvanex::pictures {

using namespace morvanex::drawing;

namespace {

constexpr Rgb kGridColour{192, 192, 192};
constexpr Rgb kCurveColour{0, 0, 192};
constexpr Rgb kCutoffColour{192, 0, 0};
constexpr double kCutoffHz = 3400;

// The plot's frame and ranges. The left part below the passband stays free: the window lays
// the schematic and the design's caption over it.
constexpr double kLeft = 52;
constexpr double kRight = 790;
constexpr double kTop = 36;
constexpr double kBottom = 436;
constexpr double kLowestHz = 10;
constexpr double kDecades = 3;  // 10 Hz to 10 kHz
constexpr double kTopDb = 10;
constexpr double kBottomDb = -80;

const activefilter::FilterDesign& example_design() {
    static const activefilter::FilterDesign design = [] {
        activefilter::Settings settings;
        settings.select_method(activefilter::Method::Chebyshev025);
        settings.pole_count = 6;
        settings.cutoff_hz = kCutoffHz;
        return activefilter::design_lp_unity(settings);
    }();
    return design;
}

double lowpass_frequency_x(double f_hz) {
    return kLeft + (kRight - kLeft) * std::log10(f_hz / kLowestHz) / kDecades;
}

double gain_y(double db) {
    return kTop + (kBottom - kTop) * (kTopDb - db) / (kTopDb - kBottomDb);
}

void grid(Sheet& sheet) {
    sheet.set_fore_color(kGridColour);
    for (int decade = 0; decade < kDecades; ++decade) {
        for (int m = 2; m <= 9; ++m) {
            const double x = lowpass_frequency_x(kLowestHz * std::pow(10, decade) * m);
            sheet.line(x, kTop, x, kBottom);
        }
    }
    for (double db = kTopDb - 10; db > kBottomDb; db -= 10) {
        sheet.line(kLeft, gain_y(db), kRight, gain_y(db));
    }
    // Decades and the frame in black.
    sheet.set_fore_color(colours::black);
    for (int decade = 1; decade < kDecades; ++decade) {
        const double x = lowpass_frequency_x(kLowestHz * std::pow(10, decade));
        sheet.line(x, kTop, x, kBottom);
    }
    rectangle(sheet, kLeft, kTop, kRight - kLeft, kBottom - kTop);
}

void axis_labels(Sheet& sheet) {
    const double half_height = text_height(kLabelPoints) / 2;
    for (double db = kTopDb; db >= kBottomDb; db -= 10) {
        // Appended rather than "+" + text: GCC 12 at -O3 warns falsely on the latter.
        std::string label = db > 0 ? "+" : "";
        label += std::to_string(static_cast<int>(db));
        text(sheet, kLeft - 5 - text_width(label, kLabelPoints), gain_y(db) - half_height, label,
             kLabelPoints);
    }
    const char* decades[] = {"10", "100", "1k", "10k"};
    for (int decade = 0; decade <= kDecades; ++decade) {
        centred_text(sheet, lowpass_frequency_x(kLowestHz * std::pow(10, decade)), kBottom + 4,
                     decades[decade], kLabelPoints);
    }
    text(sheet, 8, 10, "GAIN  (dB)", kLabelPoints, true);
    centred_text(sheet, (kLeft + kRight) / 2, kBottom + 20, "FREQUENCY  (Hz)", kLabelPoints, true);
}

// The cutoff, where a Chebyshev lowpass leaves its ripple band.
void cutoff_marker(Sheet& sheet) {
    const double x = lowpass_frequency_x(kCutoffHz);
    sheet.set_fore_color(kCutoffColour);
    sheet.line(x, kTop, x, kBottom);
    sheet.set_fore_color(colours::black);
    centred_text(sheet, x, kTop - 4 - text_height(kLabelPoints), "fc = 3400 Hz", kLabelPoints, true,
                 kCutoffColour);
}

// One point a pixel across the plot, held inside the frame.
void lowpass_curve(Sheet& sheet) {
    sheet.set_fore_color(kCurveColour);
    const auto y_at = [](double x) {
        const double f = kLowestHz * std::pow(10, kDecades * (x - kLeft) / (kRight - kLeft));
        return std::clamp(gain_y(chebyshev_lowpass_gain_db(f)), kTop, kBottom);
    };
    sheet.set_current(kLeft, y_at(kLeft));
    for (double x = kLeft + 1; x <= kRight; ++x) sheet.line_to(x, y_at(x));
    sheet.set_fore_color(colours::black);
}

}  // namespace

double chebyshev_lowpass_gain_db(double f_hz) {
    static const circuit::DrivenCircuit circuit =
        circuit::driven(activefilter::sallen_key_circuit(example_design()));
    return circuit::gain_db(circuit, f_hz).value_or(-std::numeric_limits<double>::infinity());
}

void draw_chebyshev_lowpass_response(Sheet& sheet) {
    start_drawing(sheet);
    grid(sheet);
    cutoff_marker(sheet);
    lowpass_curve(sheet);
    axis_labels(sheet);
}

void draw_chebyshev_lowpass_schematic(Sheet& sheet) {
    // The tool's own sheet, framed around the stages and the closing texts (x 74 to 830,
    // y 250 to about 495) with the box's proportions, and printed smaller.
    constexpr double kLeftUnits = 52;
    constexpr double kWidthUnits = 800;
    constexpr double kMiddleUnits = 372;
    const double height = kWidthUnits * sheet.height_twips() / sheet.width_twips();
    sheet.scale(kLeftUnits, kMiddleUnits - height / 2, kLeftUnits + kWidthUnits,
                kMiddleUnits + height / 2);
    sheet.cls();
    sheet.set_fore_color(colours::black);
    sheet.set_font_face(FontFace::Gothic);
    sheet.set_font_size(kChebyshevLowpassSchematicPoints);
    activefilter::draw_schematic(sheet, example_design());
    // A frame a pixel inside the box sets the inset off from the grid around it.
    const double pixel = kWidthUnits * 15 / sheet.width_twips();
    rectangle(sheet, kLeftUnits + pixel, sheet.scale_top() + pixel, kWidthUnits - 2 * pixel,
              height - 2 * pixel);
}

}  // namespace morvanex::pictures
