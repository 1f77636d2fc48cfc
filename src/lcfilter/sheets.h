// SPDX-License-Identifier: GPL-3.0-or-later
// The LC filter sheet: the designed ladder as a schematic with every part's value printed
// beside its symbol, the impedance at both ends, the frequencies and the method.
//
// The sheet is the window's own canvas, scaled (0, 0) to (12000, 10000) with y downward, in
// the window's Gothic 9.75 pt bold. Each draw procedure sets that scale and font and clears
// the sheet first, so a new design leaves nothing of the last one; its print procedure then
// adds the texts and must follow it.
#pragma once

#include "common/sheet.h"
#include "lcfilter/settings.h"

namespace morvanex::lcfilter {

constexpr double kSheetWidth = 12000;
constexpr double kSheetHeight = 10000;
constexpr double kSheetFontPoints = 9.75;

// Lowpass: a pi ladder, shunt capacitors at odd positions and series coils of pitch 150 at
// even ones, on a main wire at y 3000.
void draw_lowpass(Sheet& sheet, int poles);
void print_lowpass(Sheet& sheet, const Settings& s);

// Highpass: a T ladder, series capacitors at odd positions and shunt coils of pitch 120 at
// even ones, on a main wire at y 3000.
void draw_highpass(Sheet& sheet, int poles);
void print_highpass(Sheet& sheet, const Settings& s);

// Bandpass: parallel resonators at odd positions and series resonators at even ones; orders
// 7 and 9 go on in a second row. With an impedance change (s.tap_on()) the end capacitors are
// split and the terminals hang from their taps, and the impedance texts give z_change.
void draw_bandpass(Sheet& sheet, const Settings& s);
void print_bandpass(Sheet& sheet, const Settings& s);

// Draws and prints the whole sheet of the settings' filter type: what RUN does once its
// checks pass, and what the window's activation redraw does with the start settings (a
// bandpass). Settings that do not pass check(), or an order other than 3, 5, 7 or 9, draw
// nothing and give false; the last sheet then stays.
bool draw_design(Sheet& sheet, const Settings& s);

}  // namespace morvanex::lcfilter
