// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/quantity.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace morvanex::cli {

namespace units {
Unit hertz(int box_exponent) {
    return {{"Hz", "hz"}, true, box_exponent};
}
Unit ohms(int box_exponent) {
    return {{"Ω", "ohm", "ohms", "Ohm"}, true, box_exponent};
}
Unit farads(int box_exponent) {
    return {{"F"}, true, box_exponent};
}
Unit henries(int box_exponent) {
    return {{"H"}, true, box_exponent};
}
Unit volts(int box_exponent) {
    return {{"V"}, true, box_exponent};
}
Unit watts(int box_exponent) {
    return {{"W"}, true, box_exponent};
}
Unit plain(std::vector<std::string_view> names) {
    return {std::move(names), false, 0};
}
}  // namespace units

namespace {

// Case matters: "m" is milli and "M" mega. Longer spellings first, so "meg" is not read as
// milli followed by "eg".
constexpr std::pair<std::string_view, int> kSuffixes[] = {
    {"meg", 6}, {"MEG", 6}, {"Meg", 6}, {"G", 9},  {"M", 6},  {"k", 3},   {"K", 3},
    {"m", -3},  {"u", -6},  {"µ", -6},  {"μ", -6}, {"n", -9}, {"p", -12},
};

// Digits beyond this many places from the point are no value anyone types; they would also
// make the text too long for a box.
constexpr int kLargestShift = 330;

// A decimal number taken apart: value = sign digits * 10^exponent, digits without a point.
struct Decimal {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Reads [+-]digits[.digits][(e|E)[+-]digits] from the front of `s`; `used` is how much.
std::optional<Decimal> read_decimal(std::string_view s, std::size_t& used) {
    Decimal d;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
    bool any_digit = false;
    while (i < s.size() && is_digit(s[i])) {
        d.digits += s[i++];
        any_digit = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) {
            d.digits += s[i++];
            --d.exponent;
            any_digit = true;
        }
    }
    if (!any_digit) return std::nullopt;
    // An exponent only when digits follow it; otherwise the "e" is left for the suffix check.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative_exponent = false;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) negative_exponent = s[j++] == '-';
        long e = 0;
        const std::size_t first = j;
        while (j < s.size() && is_digit(s[j]) && e < 100000) e = e * 10 + (s[j++] - '0');
        if (j > first) {
            d.exponent += negative_exponent ? -e : e;
            i = j;
        }
    }
    used = i;
    return d;
}

// The decimal written out without an exponent, as a box takes it: no leading zeros before
// the point other than one before it, no trailing zeros after it.
std::optional<std::string> plain_decimal(Decimal d) {
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) return std::string(d.negative ? "-0" : "0");
    d.digits.erase(0, first);
    while (d.exponent < 0 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    const long length = static_cast<long>(d.digits.size());
    if (d.exponent > kLargestShift || d.exponent + length < -kLargestShift) return std::nullopt;
    std::string text = d.negative ? "-" : "";
    if (d.exponent >= 0) {
        text += d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    } else if (-d.exponent < length) {
        const std::size_t point = static_cast<std::size_t>(length + d.exponent);
        text += d.digits.substr(0, point) + "." + d.digits.substr(point);
    } else {
        text += "0." + std::string(static_cast<std::size_t>(-d.exponent - length), '0') + d.digits;
    }
    return text;
}

bool names_unit(const Unit& unit, std::string_view rest) {
    for (std::string_view name : unit.names) {
        if (rest == name) return true;
    }
    return false;
}

}  // namespace

std::variant<BoxValue, NumberError> parse_quantity(std::string_view argument, const Unit& unit) {
    std::size_t used = 0;
    std::optional<Decimal> decimal = read_decimal(argument, used);
    if (!decimal) return NumberError::NotANumber;

    std::string_view rest = argument.substr(used);
    int scale = 0;
    if (!rest.empty() && !names_unit(unit, rest)) {
        bool matched = false;
        if (unit.scalable) {
            for (const auto& [suffix, exponent] : kSuffixes) {
                if (rest.substr(0, suffix.size()) != suffix) continue;
                const std::string_view after = rest.substr(suffix.size());
                if (!after.empty() && !names_unit(unit, after)) continue;
                scale = exponent;
                matched = true;
                break;
            }
        }
        if (!matched) return NumberError::UnknownSuffix;
    }
    decimal->exponent += scale - unit.box_exponent;

    const std::optional<std::string> text = plain_decimal(*decimal);
    if (!text) return NumberError::NotANumber;
    BoxValue out{*text, 0};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), out.value);
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(out.value)) {
        return NumberError::NotANumber;
    }
    return out;
}

std::string_view suffix_help() {
    return "Values are in SI units (Hz, ohms, F, H, V, W), optionally scaled by a suffix and\n"
           "followed by the unit: p (1e-12), n (1e-9), u or µ (1e-6), m (milli, 1e-3), k or K\n"
           "(1e3), M or meg (mega, 1e6), G (1e9). Case matters: 1m is one thousandth, 1M one\n"
           "million. Examples: 3600k, 3.6MHz, 22n, 22nF, 1400nH, 50ohm, 0.5V.\n"
           "dB, counts and percentages are plain numbers.";
}

}  // namespace morvanex::cli
