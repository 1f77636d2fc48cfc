// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/si_number.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "common/numbers.h"

namespace morvanex {

namespace si_number {

// Case matters: "m" is milli and "M" mega. Longer spellings first, so "meg" is not read as
// milli followed by "eg".
constexpr std::array<std::pair<std::string_view, double>, 12> kSuffixes{{
    {"meg", 1e6},
    {"MEG", 1e6},
    {"G", 1e9},
    {"M", 1e6},
    {"k", 1e3},
    {"K", 1e3},
    {"m", 1e-3},
    {"u", 1e-6},
    {"µ", 1e-6},
    {"μ", 1e-6},
    {"n", 1e-9},
    {"p", 1e-12},
}};

constexpr std::array<std::pair<int, std::string_view>, 9> kPrefixes{{
    {-12, "p"},
    {-9, "n"},
    {-6, "µ"},
    {-3, "m"},
    {0, ""},
    {3, "k"},
    {6, "M"},
    {9, "G"},
    {12, ""},  // beyond: no prefix
}};

bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool names_unit(std::string_view rest, std::string_view unit) {
    if (rest.empty()) return true;
    if (unit.empty()) return false;
    if (rest == unit || same_letters(rest, unit)) return true;
    return unit == "Ω" && (same_letters(rest, "ohm") || same_letters(rest, "ohms"));
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The length of [+-]digits[.digits][e[+-]digits] at the front of `s`; 0 when no digit.
std::size_t number_length(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
    }
    if (!digits) return 0;
    // An exponent only when digits follow it; otherwise the letter is left for the suffix.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
        const std::size_t first = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (j > first) i = j;
    }
    return i;
}

}  // namespace si_number

std::optional<double> parse_si_number(std::string_view text, std::string_view unit) {
    const std::string_view s = si_number::trimmed(text);
    const std::size_t length = si_number::number_length(s);
    if (length == 0) return std::nullopt;
    // from_chars takes no leading plus.
    std::string_view digits = s.substr(0, length);
    const bool plus = digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (plus && digits.front() == '-') return std::nullopt;
    std::string_view rest = si_number::trimmed(s.substr(length));
    double scale = 1;
    if (!si_number::names_unit(rest, unit)) {
        bool found = false;
        for (const auto& [suffix, factor] : si_number::kSuffixes) {
            if (rest.substr(0, suffix.size()) == suffix &&
                si_number::names_unit(si_number::trimmed(rest.substr(suffix.size())), unit)) {
                scale = factor;
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) return std::nullopt;
    return scaled;
}

std::string si_text(double value, int significant, std::string_view unit) {
    const std::string blank_unit = unit.empty() ? "" : " " + std::string(unit);
    if (!std::isfinite(value) || value == 0) return decimal_text(value, significant) + blank_unit;
    const double magnitude = std::fabs(value);
    // The thousands after rounding to the digits shown, so 999.9999k becomes 1M, not 1000k.
    const std::string shown = decimal_text(magnitude, significant);
    double rounded = magnitude;
    std::from_chars(shown.data(), shown.data() + shown.size(), rounded);
    int thousands = static_cast<int>(std::floor(std::log10(rounded) / 3)) * 3;
    // Below a pico down to a thousandth of one, a fraction of a pico ("0.25p", a top
    // coupling capacitor of a narrow bandpass) rather than an exponent.
    if (thousands == -15) thousands = -12;
    if (thousands < -12 || thousands > 9) return decimal_text(value, significant) + blank_unit;
    std::string_view prefix;
    for (const auto& [exponent, name] : si_number::kPrefixes) {
        if (exponent == thousands) prefix = name;
    }
    const std::string number = decimal_text(value / std::pow(10.0, thousands), significant);
    if (unit.empty()) return number + std::string(prefix);
    return number + " " + std::string(prefix) + std::string(unit);
}

}  // namespace morvanex
