// SPDX-License-Identifier: GPL-3.0-or-later
// Values as a user types them into a box of a window of our own: a decimal number with an
// optional SI suffix and the unit's name ("30M", "7.3MHz", "220p", "50", "50Ω"), and the
// same values written back that way ("7.3M", "1.234n").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvanex {

// The value of `text`, or none. Blanks around it are allowed; "m" is milli and "M" (or
// "meg") mega, "u" and "µ" micro. After the suffix only `unit` may follow ("Hz", "Ω"), in
// any case, or "ohm". A number that overflows, "inf", "nan" or anything else gives none.
std::optional<double> parse_si_number(std::string_view text, std::string_view unit = {});

// `value` with at most `significant` significant digits and the SI suffix of its thousands
// ("7.3M", "200k", "50", "1.234µ", "0"); a unit name, when given, follows a blank
// ("1.234 µH", "50 Ω"). From a thousandth of a pico to a pico the value is a fraction of a
// pico ("0.25p"); magnitudes beyond that (below a femto, from a tera up) are written with an
// exponent, which the designs' ranges keep from ever being shown.
std::string si_text(double value, int significant = 6, std::string_view unit = {});

}  // namespace morvanex
