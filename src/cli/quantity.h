// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the command line takes them. A physical value is given in its SI unit (Hz, ohm,
// F, H, V, W), optionally scaled by a suffix and followed by the unit's name: 3600k, 3.6MHz,
// 22n, 22nF, 1400nH, 50, 50ohm. "m" is milli and "M" mega, as SI writes them; "meg" is mega
// too, as SPICE writes it. dB, counts and percentages take no suffix.
//
// The value reaches the tool in the unit its window's box uses (kHz, nF, ...) as the text a
// user would have typed there: the scaling shifts the decimal digits, so "14.2M" for a box in
// MHz becomes exactly the text "14.2" and the double that text reads as, with no rounding of
// its own.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvanex::cli {

// What an option's value measures, and the unit of the window's box it goes into: the box
// holds multiples of 10^box_exponent of the SI unit (kHz: 3, nF: -9, ohms: 0).
struct Unit {
    std::vector<std::string_view> names;  // the unit names that may follow the number
    bool scalable = true;                 // whether SI suffixes are accepted
    int box_exponent = 0;
};

namespace units {
Unit hertz(int box_exponent);
Unit ohms(int box_exponent);
Unit farads(int box_exponent);
Unit henries(int box_exponent);
Unit volts(int box_exponent);
Unit watts(int box_exponent);
// No suffix; the unit name (if any) may follow the number.
Unit plain(std::vector<std::string_view> names = {});
}  // namespace units

struct BoxValue {
    std::string text;  // the number as a user types it into the box ("3600", "0.0221", "-10")
    double value = 0;  // what that text reads as
};

enum class NumberError {
    NotANumber,    // no number at the start, or one too large or small to write out
    UnknownSuffix  // a number followed by something that is neither a suffix nor the unit
};

std::variant<BoxValue, NumberError> parse_quantity(std::string_view argument, const Unit& unit);

// The SI suffixes and what they scale by, for --help.
std::string_view suffix_help();

}  // namespace morvanex::cli
