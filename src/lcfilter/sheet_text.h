// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the LC sheets: starting a sheet, and printing a value at its place, its number
// and unit together or apart where the drawing leaves little room.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "common/sheet.h"
#include "lcfilter/scaling.h"

namespace morvanex::lcfilter {

struct Spot {
    double x = 0;
    double y = 0;
};

// Where a value's texts go.
struct Place {
    enum class Unit {
        Together,  // number and unit as one text at `number`
        Apart,     // the unit at `unit`
        NextLine,  // the unit at `unit.x`, one printed line below the number
    };
    Spot number;
    Unit unit_place = Unit::Together;
    Spot unit;
    // How many characters the number has room for at the sheet's size before it reaches the
    // drawing beside it. One character more prints at 8 pt, a longer number at 7.5 pt (with
    // its unit, when together); an apart or next-line unit keeps its place and size.
    std::size_t room = std::numeric_limits<std::size_t>::max();
};

constexpr Place together(double x, double y) {
    return {{x, y}, Place::Unit::Together, {}};
}
constexpr Place apart(double x, double y, double unit_x, double unit_y) {
    return {{x, y}, Place::Unit::Apart, {unit_x, unit_y}};
}
constexpr Place next_line(double x, double y, double unit_x) {
    return {{x, y}, Place::Unit::NextLine, {unit_x, 0}};
}
// The same place with room for `characters` at the sheet's size.
constexpr Place with_room(Place place, std::size_t characters) {
    place.room = characters;
    return place;
}

// Sets the sheet's scale and font and clears it.
void start_sheet(Sheet& sheet);

void print_text(Sheet& sheet, Spot at, const std::string& text);
void print_value(Sheet& sheet, const Value& value, const Place& place);

}  // namespace morvanex::lcfilter
