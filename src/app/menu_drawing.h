// SPDX-License-Identifier: GPL-3.0-or-later
// What the main menu draws: the sample design in its picture box, the picture's caption and
// the notice block that tells a new user how the tools work.
#pragma once

#include <string>
#include <vector>

#include "common/sheet.h"

namespace morvanex {

// A line of the notice block and where its top-left corner goes, in twips.
struct NoticeLine {
    double x;
    double y;
    std::string text;
};

// The red heading, then the grey lines; the first grey line shares the heading's place and
// starts with enough blanks to leave the heading standing in front of it.
const NoticeLine& notice_heading();
const std::vector<NoticeLine>& notice_lines();

// Prints the notice block in the window's font (the caller sets face, size and bold).
void print_notice(Sheet& sheet);
// Prints the picture's caption under the picture box, in a small plain black font.
void print_picture_caption(Sheet& sheet);
// Draws the phase-difference graph of an 8-stage 80 dB AF PSN on a canvas sized as the
// picture box.
void draw_sample_design(Sheet& sheet);

}  // namespace morvanex
