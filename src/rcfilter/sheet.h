// SPDX-License-Identifier: GPL-3.0-or-later
// The RC filter window's sheet: four fixed schematics (lowpass ladders of one, two and three
// sections and a one-section highpass), annotated with the component values of a design.
// User scale (0, 0) top-left to (250, 150) bottom-right, y downward.
#pragma once

#include "common/sheet.h"
#include "rcfilter/design.h"

namespace morvanex::rcfilter {

// Sets the scale, clears the sheet, draws the four schematics and their slope captions.
void draw_schematics(Sheet& sheet);
// Prints every component value beside its symbol, the cutoff frequency, the two notes on the
// source and load impedances and the Zs and ZL marks.
void print_values(Sheet& sheet, const Design& design);

}  // namespace morvanex::rcfilter
