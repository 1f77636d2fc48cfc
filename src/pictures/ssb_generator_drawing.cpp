// SPDX-License-Identifier: GPL-3.0-or-later
// A phasing SSB generator for 455 kHz: the audio is split by the AF PSN into two lines 90
// degrees apart, the carrier by the RF PSN; each pair drives a balanced modulator and the sum
// of the two DSB signals keeps one sideband.
#include "pictures/drawings.h"
#include "pictures/phasing_blocks.h"

namespace morvanex::pictures {

namespace {
constexpr double kUpperY = 100;   // the 0 degree audio line and its modulator
constexpr double kMiddleY = 280;  // audio input, carrier and output
constexpr double kLowerY = 460;   // the 90 degree line
}  // namespace

void draw_ssb_generator(Sheet& sheet) {
    start_drawing(sheet);
    text(sheet, 16, 10, "PHASING SSB GENERATOR  455 kHz  (prototype)", 12, true);

    // Microphone amplifier, then the audio splits into the two all-pass lines.
    const Point mic{20, kMiddleY};
    terminal(sheet, mic);
    text(sheet, 8, kMiddleY - 34, "MIC", kLabelPoints);
    text(sheet, 8, kMiddleY - 20, "AF IN", kLabelPoints);
    const AmplifierPins af_amp = amplifier(sheet, {48, kMiddleY}, 40);
    wire(sheet, {{mic.x + 3, mic.y}, af_amp.in});
    centred_text(sheet, 66, kMiddleY + 24, "AF AMP", kLabelPoints);
    const double split_x = 112;
    wire(sheet, {af_amp.out, {split_x, kMiddleY}});
    junction(sheet, {split_x, kMiddleY});
    constexpr double kLineLeft = 140;
    wire(sheet, {{split_x, kUpperY}, {split_x, kLowerY}});
    wire(sheet, {{split_x, kUpperY}, {kLineLeft, kUpperY}});
    wire(sheet, {{split_x, kLowerY}, {kLineLeft, kLowerY}});

    const Point af_zero = af_psn_line(sheet, {kLineLeft, kUpperY}, "fu", 34, 46);
    const Point af_ninety = af_psn_line(sheet, {kLineLeft, kLowerY}, "fl", 34, 46);
    text(sheet, kLineLeft, kUpperY - 38, "AF PSN (6 stages)  line A", 9, true, kTitleBlue);
    text(sheet, kLineLeft, kLowerY + 24, "AF PSN (6 stages)  line B", 9, true, kTitleBlue);

    // The balanced modulators, with the carrier coming in from the RF PSN between them.
    constexpr double kModulatorLeft = 470;
    const MixerPorts upper = ring_mixer(sheet, kModulatorLeft, kUpperY, true, "BAL MOD 1");
    const MixerPorts lower = ring_mixer(sheet, kModulatorLeft, kLowerY, false, "BAL MOD 2");
    wire(sheet, {af_zero, upper.in});
    wire(sheet, {af_ninety, lower.in});
    centred_text(sheet, (af_zero.x + upper.in.x) / 2, kUpperY - 17, "AF 0°", kLabelPoints);
    centred_text(sheet, (af_ninety.x + lower.in.x) / 2, kLowerY - 17, "AF 90°", kLabelPoints);

    const RfPsnOutputs carrier = rf_psn(sheet, 165, kMiddleY, "CARRIER");
    wire(sheet, {carrier.zero, {upper.carrier.x, carrier.zero.y}, upper.carrier});
    wire(sheet, {carrier.ninety, {lower.carrier.x, carrier.ninety.y}, lower.carrier});
    text(sheet, upper.carrier.x + 6, 175, "RF 0°", kLabelPoints);
    text(sheet, lower.carrier.x + 6, carrier.ninety.y - 16, "RF 90°", kLabelPoints);

    // Adding the two DSB signals cancels one sideband.
    const Point out = summing_amplifier(sheet, upper.out, lower.out, 588, kMiddleY);
    const Point ssb_out{725, kMiddleY};
    wire(sheet, {out, {ssb_out.x - 3, ssb_out.y}});
    terminal(sheet, ssb_out);
    centred_text(sheet, 712, kMiddleY + 10, "SSB OUT", kLabelPoints, true);
    centred_text(sheet, 712, kMiddleY + 24, "455 kHz", kLabelPoints);

    all_pass_section_legend(sheet, 16, 508);
    constexpr double kNotesX = 450;
    text(sheet, kNotesX, 540, "RF PSN:  ωR1C1 = tan 22.5°", kLabelPoints);
    text(sheet, kNotesX + 48, 556, "ωR2C2 = tan 67.5°", kLabelPoints);
    text(sheet, kNotesX, 580, "Swap AF 0° and AF 90° to change", kLabelPoints);
    text(sheet, kNotesX, 594, "the sideband (USB / LSB).", kLabelPoints);
}

}  // namespace morvanex::pictures
