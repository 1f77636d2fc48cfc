// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the program shows and reads them: pattern formatting, the plain text of a
// number, text to number, and the two numeric helpers every formula uses.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvanex {

// Significant digits of every number written into a CSV file: full double precision is
// noise to a spreadsheet, ten digits are more than any part or measurement holds.
inline constexpr int kCsvDigits = 10;

// A value a part or a frequency can have: above zero and finite (not NaN, not infinite).
inline bool positive_finite(double v) {
    return v > 0 && std::isfinite(v);
}

// The program's value of pi. It is deliberately not full precision: every printed figure
// of the tools was computed with this value.
constexpr double PAI = 3.141592654;
// The RC filter window keeps its own, shorter copy.
constexpr double PAI_RC = 3.1415926;

// Common logarithm computed as ln(x) / ln(10), which can differ in the last bit from
// std::log10; the printed figures depend on it.
double log10(double x);

// Formats a value with a pattern of "#" and "0" placeholders and at most one point,
// e.g. format(0.5, "###.00") == ".50", format(5, "#####.##") == "5.",
// format(0, "###") == "".
std::string format(double value, std::string_view pattern);

// The plain text of a number: shortest decimal form with at most 15 significant digits
// (350 -> "350", 90.6 - 0.1 -> "90.5", 0.5 -> "0.5"). Magnitudes from 1e15 up or below
// 1e-5 are written with an exponent ("1E+15", "1.5E-06").
std::string plain_text(double value);

// The text of a number in a file the program writes (SPICE, CSV): "." as the point whatever
// the process locale says (the windows set the user's), never thousands separators.
// The shortest text that reads back as the same double ("1e-09", "350", "0.1", "1e+05").
std::string decimal_text(double value);
// At most `significant` significant digits, as printf's "%.*g" in the C locale.
std::string decimal_text(double value, int significant);
// Exactly `decimals` digits after the point, as printf's "%.*f" in the C locale.
std::string fixed_decimal_text(double value, int decimals);
// A cell of a CSV file: decimal_text(value, significant), and an empty cell for a value that
// is no finite number, which a spreadsheet reads as a gap where "-inf" would be text.
std::string decimal_cell_text(double value, int significant);

// A number printed directly on a canvas: one leading blank (or "-") and one trailing blank.
std::string canvas_text(double value);

// Reads a decimal number with "." as the point and an optional leading "-".
// Empty text, a lone point or minus, several points, a minus after digits or any other
// character gives no value.
std::optional<double> parse_number(std::string_view text);

// Whether `value` is a whole number from `low` to `high`: what a count entered must be (2.5,
// NaN and infinity are not).
bool whole_in(double value, double low, double high);

// Rounds to the nearest whole number, halves to the even neighbour, and gives no value
// when the result does not fit in a 16-bit signed integer (or the value is not finite).
std::optional<std::int16_t> to_int16_half_even(double value);

// parse_number followed by to_int16_half_even.
std::optional<std::int16_t> parse_int16(std::string_view text);

}  // namespace morvanex
