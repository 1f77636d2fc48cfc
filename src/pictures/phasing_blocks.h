// SPDX-License-Identifier: GPL-3.0-or-later
// The stages that the phasing SSB generator and the phasing SSB detector have in common,
// drawn in the units of the schematic symbols.
#pragma once

#include <string>

#include "common/drawing/schematic_symbols.h"

namespace morvanex::pictures {

// The shared schematic vocabulary.
using namespace morvanex::drawing;

// Colour of block titles; the circuit itself is black.
constexpr Rgb kTitleBlue{0, 0, 160};

// One all-pass line of the AF PSN: six sections in a row, named after their pole frequencies
// (`pole_prefix` followed by 0 to 5). `in` is the middle of the first section's left side;
// returns the middle of the last section's right side.
Point af_psn_line(Sheet& sheet, Point in, const std::string& pole_prefix, double section_width,
                  double pitch);

// The circuit of one all-pass section, as a legend for the boxes of the AF PSN lines.
void all_pass_section_legend(Sheet& sheet, double left, double top);

struct MixerPorts {
    Point in, out, carrier;
};
// A diode-ring mixer (balanced modulator, product detector) as a block: signal in on the
// left, out on the right, the carrier from below or above; the title goes on the far side.
MixerPorts ring_mixer(Sheet& sheet, double left, double centre_y, bool carrier_below,
                      const std::string& title);
constexpr double kMixerWidth = 90;
constexpr double kMixerHalfHeight = 42;

struct RfPsnOutputs {
    Point zero;    // right of the network, at the oscillator's level
    Point ninety;  // below the network
};
// The carrier oscillator and the RF PSN: a transistor phase splitter with two R-C branches
// between collector and emitter, set for 22.5 and 67.5 degrees, whose outputs are 90 degrees
// apart.
RfPsnOutputs rf_psn(Sheet& sheet, double left, double centre_y, const std::string& oscillator_name);

// An inverting summing amplifier: both inputs through equal resistors into the virtual earth
// at the inverting input, the other input earthed. The resistors stand at `resistor_x`; the
// inputs come in level with their ends. Returns the output.
Point summing_amplifier(Sheet& sheet, Point upper_in, Point lower_in, double resistor_x,
                        double centre_y);

}  // namespace morvanex::pictures
