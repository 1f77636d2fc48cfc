// SPDX-License-Identifier: GPL-3.0-or-later
// The handy calculator's sheet: five schematics (pi pad, T pad, convertor pad, the
// measuring set-up, the resonance circuit) on a 640 x 480 user scale, annotated with the
// values computed from the calculator's stored inputs.
#pragma once

#include <string>

#include "common/sheet.h"
#include "handycalc/measurement.h"

namespace morvanex::handycalc {

// The inputs the sheet is computed from, as last accepted with Enter.
struct SheetInputs {
    double z_att = 50;
    double att_db = 3;
    Measurement measurement;
    double f_mhz = 14.2;
    double l_nh = 1400;
    double z_conv1 = 75;
    double z_conv2 = 50;
};

// Clears the sheet and draws it whole. The input impedance is printed only while the
// signal source's box holds a text (`source_given`), unless it is unrealistic. Returns the
// capacitance in pF computed on the way, for the capacitance box.
double draw_sheet(Sheet& sheet, const SheetInputs& in, bool source_given);

// Texts of values: "###.0" with a blank and the ohm sign.
std::string ohms_text(double ohms);
// The input impedance as the sheet prints it: "Unrealistic" when it is none, nothing while
// the signal source's box is empty.
std::string input_impedance_text(const Measurement& m, bool source_given);
// The figure after "Z=", sqrt(L/C) in kilohms: "0.125KΩ".
std::string characteristic_impedance_text(double l_nh, double c_pf);

}  // namespace morvanex::handycalc
