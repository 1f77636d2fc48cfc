// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/sheet_text.h"

#include <algorithm>

#include "lcfilter/sheets.h"

namespace morvanex::lcfilter {

namespace {

// In the sheet's 9.75 pt bold a digit is about 120 twips wide and the point 60; at 8 pt a
// digit is about 105 twips and at 7.5 pt about 95. 7.5 pt (10 pixels on a 96 dpi screen) is
// the smallest that still reads easily.
constexpr double kOneOverSize = 8;
constexpr double kLongerSize = 7.5;

// Prints `text` at `at` in `size` points, then gives the sheet its own size back.
void print_sized(Sheet& sheet, Spot at, const std::string& text, double size) {
    const double full_size = sheet.font_size();
    sheet.set_font_size(size);
    sheet.print_at(at.x, at.y, text);
    sheet.set_font_size(full_size);
}

// The size a number of `text`'s length prints at in a place with room for `room` characters
// at `full_size` points.
double number_size(const std::string& text, std::size_t room, double full_size) {
    if (text.size() <= room) return full_size;
    return std::min(full_size, text.size() == room + 1 ? kOneOverSize : kLongerSize);
}

}  // namespace

void start_sheet(Sheet& sheet) {
    sheet.scale(0, 0, kSheetWidth, kSheetHeight);
    sheet.set_font_face(FontFace::Gothic);
    sheet.set_font_size(kSheetFontPoints);
    sheet.set_font_bold(true);
    sheet.cls();
}

void print_text(Sheet& sheet, Spot at, const std::string& text) {
    sheet.print_at(at.x, at.y, text);
}

void print_value(Sheet& sheet, const Value& value, const Place& place) {
    const double size = number_size(value.number_text, place.room, sheet.font_size());
    const auto print_number = [&](const std::string& text) {
        print_sized(sheet, place.number, text, size);
    };
    switch (place.unit_place) {
        case Place::Unit::Together:
            print_number(value.text());
            return;
        case Place::Unit::Apart:
            print_number(value.number_text);
            print_text(sheet, place.unit, value.unit);
            return;
        case Place::Unit::NextLine:
            print_number(value.number_text);
            // One line of the sheet's own size below the number, however small that printed.
            print_text(sheet, {place.unit.x, place.number.y + sheet.line_height()}, value.unit);
            return;
    }
}

}  // namespace morvanex::lcfilter
