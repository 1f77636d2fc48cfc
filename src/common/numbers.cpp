// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace morvanex {

double log10(double x) {
    return std::log(x) / std::log(10.0);
}

namespace {

// Large enough for any double in the formats below with up to 40 decimals.
using NumberBuffer = std::array<char, 400>;

std::string text_of(const NumberBuffer& buffer, std::to_chars_result r) {
    if (r.ec != std::errc{}) return {};
    return std::string(buffer.data(), static_cast<const char*>(r.ptr));
}

}  // namespace

std::string decimal_text(double value) {
    NumberBuffer b{};
    return text_of(b, std::to_chars(b.data(), b.data() + b.size(), value));
}

std::string decimal_text(double value, int significant) {
    NumberBuffer b{};
    return text_of(b, std::to_chars(b.data(), b.data() + b.size(), value,
                                    std::chars_format::general, std::clamp(significant, 1, 40)));
}

std::string decimal_cell_text(double value, int significant) {
    return std::isfinite(value) ? decimal_text(value, significant) : std::string();
}

std::string fixed_decimal_text(double value, int decimals) {
    NumberBuffer b{};
    std::string text =
        text_of(b, std::to_chars(b.data(), b.data() + b.size(), value, std::chars_format::fixed,
                                 std::clamp(decimals, 0, 40)));
    // A small negative value that rounds to zero reads "0.00", not "-0.00".
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

namespace {

// The decimal digits of a value rounded to 15 significant digits.
struct Decimal {
    bool negative = false;
    std::string digits;  // 15 digits, the first non-zero unless the value is zero
    int exponent = 0;    // value = 0.d1d2d3... * 10^exponent
};

Decimal to_decimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0) {
        d.digits = std::string(15, '0');
        d.exponent = 1;
        return d;
    }
    // to_chars is locale-independent (the UI sets the user's locale) and rounds correctly.
    char buf[40];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14)
            .ptr;
    // buf is "d.dddddddddddddde[+-]xx"
    const std::string text(buf, end);
    const auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    return d;
}

// Digits of the value rounded half away from zero to `decimals` places after the point:
// returns the integer part (without leading zeros, "" for zero) and the fraction digits.
void round_to_places(const Decimal& d, int decimals, std::string& int_part, std::string& frac) {
    // Lay out the digits on a fixed-point grid: position i holds the digit of 10^(exponent-1-i).
    // Build an all-digit string covering integer places and `decimals` fraction places.
    const int int_places = std::max(d.exponent, 0);
    std::string grid;  // int_places integer digits followed by `decimals` fraction digits
    grid.reserve(static_cast<std::size_t>(int_places + decimals + 1));
    char next_digit = '0';  // first digit dropped by the rounding
    const int total = int_places + decimals;
    for (int i = 0; i <= total; ++i) {
        // Place i counts from the leftmost integer place; its power of ten:
        const int power = int_places - 1 - i;
        // Index into d.digits: digit k has power exponent-1-k.
        const int k = d.exponent - 1 - power;
        const char c = (k >= 0 && k < static_cast<int>(d.digits.size())) ? d.digits[k] : '0';
        if (i < total) {
            grid.push_back(c);
        } else {
            next_digit = c;
        }
    }
    if (next_digit >= '5') {
        // Half away from zero: the magnitude goes up.
        int i = static_cast<int>(grid.size()) - 1;
        while (i >= 0 && grid[i] == '9') {
            grid[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++grid[i];
        } else {
            grid.insert(grid.begin(), '1');
        }
    }
    const std::size_t split = grid.size() - static_cast<std::size_t>(decimals);
    int_part = grid.substr(0, split);
    frac = grid.substr(split);
    const auto first = int_part.find_first_not_of('0');
    int_part = first == std::string::npos ? std::string() : int_part.substr(first);
}

bool all_zero(const std::string& s) {
    return s.find_first_not_of('0') == std::string::npos;
}

}  // namespace

std::string format(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    const auto point = pattern.find('.');
    const std::string_view int_pattern = pattern.substr(0, point);
    const std::string_view frac_pattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);

    std::string int_part;
    std::string frac;
    const Decimal d = to_decimal(value);
    round_to_places(d, static_cast<int>(frac_pattern.size()), int_part, frac);

    // "0" places before the point force leading zeros up to their count.
    const auto zero_places = static_cast<std::size_t>(
        int_pattern.size() - std::min(int_pattern.size(), int_pattern.find('0')));
    if (int_part.size() < zero_places) int_part.insert(0, zero_places - int_part.size(), '0');

    // A "#" place after the point shows no trailing zero; a "0" place always shows.
    std::size_t keep = frac.size();
    while (keep > 0 && frac_pattern[keep - 1] == '#' && frac[keep - 1] == '0') --keep;
    frac.resize(keep);

    std::string out;
    // A value that rounds to zero carries no sign: round-off like -1e-16 must not print "-.0".
    if (d.negative && !(all_zero(int_part) && all_zero(frac))) out.push_back('-');
    out += int_part;
    if (point != std::string_view::npos) {
        out.push_back('.');
        out += frac;
    }
    return out;
}

std::string plain_text(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    if (value == 0.0) return "0";
    const Decimal d = to_decimal(value);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Built by appending, not by joining temporaries: GCC 12 at -O3 warns falsely
    // (-Wrestrict) about `"." + std::string&&`.
    std::string out = d.negative ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-5) {
        out.push_back(digits[0]);
        if (digits.size() > 1) out.append(".").append(digits, 1);
        const int exp10 = d.exponent - 1;
        const std::string power = std::to_string(std::abs(exp10));
        out.append(exp10 < 0 ? "E-" : "E+");
        if (power.size() < 2) out.push_back('0');
        return out.append(power);
    }
    if (d.exponent <= 0) {
        out.append("0.").append(static_cast<std::size_t>(-d.exponent), '0').append(digits);
    } else if (static_cast<std::size_t>(d.exponent) >= digits.size()) {
        out.append(digits).append(static_cast<std::size_t>(d.exponent) - digits.size(), '0');
    } else {
        const auto e = static_cast<std::size_t>(d.exponent);
        out.append(digits, 0, e).append(".").append(digits, e);
    }
    return out;
}

std::string canvas_text(double value) {
    const std::string text = plain_text(value);
    return (text[0] == '-' ? text : " " + text) + " ";
}

std::optional<double> parse_number(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    bool point = false;
    bool any_digit = false;
    std::string clean;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any_digit = true;
            clean.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            clean.push_back(c);
        } else {
            return std::nullopt;
        }
    }
    if (!any_digit) return std::nullopt;
    if (clean == ".") return std::nullopt;
    // from_chars rounds correctly and, unlike strtod, ignores the user's locale.
    double magnitude = 0.0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), magnitude);
    if (result.ec != std::errc() || !std::isfinite(magnitude)) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

bool whole_in(double value, double low, double high) {
    return value >= low && value <= high && value == std::floor(value);
}

std::optional<std::int16_t> to_int16_half_even(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // default rounding mode: half to even
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> parse_int16(std::string_view text) {
    const auto value = parse_number(text);
    if (!value) return std::nullopt;
    return to_int16_half_even(*value);
}

}  // namespace morvanex
