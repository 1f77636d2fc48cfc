// SPDX-License-Identifier: GPL-3.0-or-later
// Component values of the three Sallen-Key designs, each with the text the sheet prints.
// Resistances are in kOhm and capacitances in nF, so 1/(2 pi f C) becomes
// 1000000 / (2 pi f C). Every formula uses PAI and is evaluated in the order written.
//
// Circuits (M: junction of the two series elements, P: non-inverting input, O: output):
//   Lowpass A=1   R - M - R - P,  C1 from M to O,  C2 from P to ground,  unity-gain buffer
//   Lowpass A>1   R - M - R - P,  C from M to O,   C from P to ground,   gain 3 - 1/Q set by
//                 R_g = 10 kOhm to ground and R_f to the output
//   Highpass A=1  C - M - C - P,  R_fb from M to O, R_gnd from P to ground, unity-gain buffer
// An odd order starts with a first-order section: a series element, the other kind to ground
// and a buffer (no gain network, also in Lowpass A>1).
#pragma once

#include <array>
#include <string>

#include "activefilter/settings.h"

namespace morvanex::activefilter {

struct Printed {
    double value = 0;
    std::string text;
};

struct StageDesign {
    double f = 0;  // the table's frequency factor and Q
    double q = 0;
    bool first_order = false;
    // Each series element (both of a second-order stage have this value): R in a lowpass,
    // C in the highpass.
    Printed series;
    // Second order only: the element from M to the output (C1, C, R_fb).
    Printed feedback;
    // The element from P to ground (C2, C, R_gnd); in a first-order section its only shunt.
    Printed to_ground;
    // Lowpass A>1, second order only: the gain network and the stage gain 1 + R_f / 10.
    std::string r_g_text;
    Printed r_f;
    double gain = 1;
};

struct FilterDesign {
    DesignType type = DesignType::LowpassUnity;
    int order = 0;
    int stage_count = 0;
    std::array<StageDesign, kMaxStages> stages{};  // stage 1 (input side) first
    std::string method_text;
    Printed cutoff;  // "3400Hz"
    // Lowpass A>1 only: the voltage gain of the whole filter and the same in dB.
    Printed gain_total;
    Printed gain_db;
};

// The settings must pass check_run.
FilterDesign design_lp_unity(const Settings& settings);
FilterDesign design_lp_gain(const Settings& settings);
FilterDesign design_hp_unity(const Settings& settings);
FilterDesign design_filter(DesignType type, const Settings& settings);

}  // namespace morvanex::activefilter
