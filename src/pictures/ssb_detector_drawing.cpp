// SPDX-License-Identifier: GPL-3.0-or-later
// A phasing SSB detector for a 455 kHz IF: two product detectors fed with the BFO 90 degrees
// apart, the two audio outputs turned a further 90 degrees apart by the AF PSN, and their sum
// keeps one sideband while the other cancels.
#include "pictures/drawings.h"
#include "pictures/phasing_blocks.h"

namespace morvanex::pictures {

namespace {
constexpr double kDetectorUpperY = 100;   // product detector 1 and audio line A
constexpr double kDetectorMiddleY = 280;  // BFO, RF PSN and the audio output
constexpr double kDetectorLowerY = 460;   // product detector 2 and audio line B

// The audio power stage, joined to the detector's output by name.
void speaker_amplifier(Sheet& sheet, double left, double top) {
    text(sheet, left, top, "SPEAKER AMP", 9, true, kTitleBlue);
    const double y = top + 56;
    const Point in{left + 8, y};
    terminal(sheet, in);
    text(sheet, left, y - 30, "from AF OUT", kLabelPoints);
    capacitor(sheet, {in.x + 3, y}, {in.x + 48, y});
    const AmplifierPins amp = amplifier(sheet, {in.x + 60, y}, 44);
    wire(sheet, {{in.x + 48, y}, amp.in});
    centred_text(sheet, amp.in.x + 18, y + 26, "AF AMP", kLabelPoints);
    const Point speaker_lead{amp.out.x + 64, y};
    capacitor(sheet, amp.out, {amp.out.x + 44, y});
    wire(sheet, {{amp.out.x + 44, y}, speaker_lead});
    speaker(sheet, speaker_lead);
    const Point earth{speaker_lead.x - 12, y + 12};
    wire(sheet, {{speaker_lead.x, y + 12}, earth});
    ground(sheet, earth);
    text(sheet, speaker_lead.x + 26, y, "SP 8Ω", kLabelPoints);
}
}  // namespace

void draw_ssb_detector(Sheet& sheet) {
    start_drawing(sheet);
    text(sheet, 16, 10, "PHASING SSB DETECTOR  455 kHz IF  (prototype)", 12, true);

    // The IF feeds both product detectors.
    const Point if_in{16, kDetectorUpperY};
    terminal(sheet, if_in);
    text(sheet, 8, kDetectorUpperY - 34, "IF IN", kLabelPoints, true);
    text(sheet, 8, kDetectorUpperY - 20, "455 kHz", kLabelPoints);
    const double split_x = 30;
    constexpr double kDetectorLeft = 295;
    const MixerPorts upper = ring_mixer(sheet, kDetectorLeft, kDetectorUpperY, true, "PRODUCT DET 1");
    const MixerPorts lower = ring_mixer(sheet, kDetectorLeft, kDetectorLowerY, false, "PRODUCT DET 2");
    wire(sheet, {{if_in.x + 3, kDetectorUpperY}, upper.in});
    wire(sheet, {{split_x, kDetectorUpperY}, {split_x, kDetectorLowerY}, lower.in});
    junction(sheet, {split_x, kDetectorUpperY});

    // The BFO reaches the two detectors 90 degrees apart.
    const RfPsnOutputs bfo = rf_psn(sheet, 45, kDetectorMiddleY, "BFO");
    wire(sheet, {bfo.zero, {upper.carrier.x, bfo.zero.y}, upper.carrier});
    wire(sheet, {bfo.ninety, {lower.carrier.x, bfo.ninety.y}, lower.carrier});
    text(sheet, upper.carrier.x + 6, 175, "BFO 0°", kLabelPoints);
    text(sheet, lower.carrier.x + 6, bfo.ninety.y - 16, "BFO 90°", kLabelPoints);

    // The audio of each detector passes its all-pass line.
    constexpr double kLineLeft = 400;
    const Point af_a = af_psn_line(sheet, {kLineLeft, kDetectorUpperY}, "fu", 28, 38);
    const Point af_b = af_psn_line(sheet, {kLineLeft, kDetectorLowerY}, "fl", 28, 38);
    wire(sheet, {upper.out, {kLineLeft, kDetectorUpperY}});
    wire(sheet, {lower.out, {kLineLeft, kDetectorLowerY}});
    text(sheet, kLineLeft, kDetectorUpperY - 38, "AF PSN (6 stages)  line A", 9, true, kTitleBlue);
    text(sheet, kLineLeft, kDetectorLowerY + 24, "AF PSN (6 stages)  line B", 9, true, kTitleBlue);

    // The sum keeps the wanted sideband.
    const Point out = summing_amplifier(sheet, af_a, af_b, 630, kDetectorMiddleY);
    const Point af_out{738, kDetectorMiddleY};
    wire(sheet, {out, {af_out.x - 3, af_out.y}});
    terminal(sheet, af_out);
    text(sheet, 746 - text_width("AF OUT", kLabelPoints), kDetectorMiddleY + 10, "AF OUT", kLabelPoints,
         true);

    constexpr double kNotesX = 420;
    text(sheet, kNotesX, 196, "RF PSN:  ωR1C1 = tan 22.5°", kLabelPoints);
    text(sheet, kNotesX + 48, 212, "ωR2C2 = tan 67.5°", kLabelPoints);
    text(sheet, kNotesX, 340, "Swap line A and line B", kLabelPoints);
    text(sheet, kNotesX, 354, "for the other sideband.", kLabelPoints);

    all_pass_section_legend(sheet, 16, 508);
    speaker_amplifier(sheet, 470, 530);
}

}  // namespace morvanex::pictures
