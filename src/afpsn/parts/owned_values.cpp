// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/owned_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "common/numbers.h"

namespace morvanex::afpsn {
namespace owned_values {

// Suffixes and what they scale a value to nF by; "F" alone after a number means farads.
constexpr std::array<std::pair<std::string_view, double>, 13> kUnits = {{
    {"", 1},
    {"p", 1e-3},
    {"pF", 1e-3},
    {"n", 1},
    {"nF", 1},
    {"u", 1e3},
    {"uF", 1e3},
    {"\xC2\xB5", 1e3},  // µ
    {"\xC2\xB5"
     "F",
     1e3},
    {"F", 1e9},
    {"pf", 1e-3},  // as often typed
    {"nf", 1},
    {"uf", 1e3},
}};

// A run of separators counts as one break between values.
bool separator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r';
}

// Signs and exponent letters are admitted anywhere here. Whether they form a number is decided by
// the parsing in read_value.
bool number_char(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

// The number's length: digits, a point and an exponent ("1e3"), but not an "e" that is not
// followed by a digit.
std::size_t number_length(std::string_view word) {
    std::size_t n = 0;
    while (n < word.size() && number_char(word[n])) {
        // An e without a digit or sign after it belongs to the suffix. "1e3n" gives the number
        // "1e3" and suffix "n", while "4.7e" gives "4.7" with the suffix "e", which is then
        // refused as UnknownSuffix.
        if ((word[n] == 'e' || word[n] == 'E') &&
            !(n + 1 < word.size() && ((word[n + 1] >= '0' && word[n + 1] <= '9') ||
                                      word[n + 1] == '-' || word[n + 1] == '+'))) {
            break;
        }
        ++n;
    }
    return n;
}

OwnedValues::Refusal read_value(std::string_view word, double& nf) {
    using Refusal = OwnedValues::Refusal;
    const std::size_t n = number_length(word);
    const std::string_view digits = word.substr(0, n);
    std::optional<double> value = parse_number(digits);
    if (!value) {
        // parse_number reads plain decimals; an exponent is read here.
        const std::size_t e = digits.find_first_of("eE");
        if (e != std::string_view::npos) {
            const auto mantissa = parse_number(digits.substr(0, e));
            std::string_view exponent = digits.substr(e + 1);
            if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
            const auto power = parse_number(exponent);
            // Only a whole exponent is taken. "1e2.5" is left unread and refused as NotANumber.
            if (mantissa && power && *power == std::floor(*power)) {
                value = *mantissa * std::pow(10.0, *power);
            }
        }
    }
    if (!value || !std::isfinite(*value)) return Refusal::NotANumber;
    const std::string_view unit = word.substr(n);
    // Suffixes must match a table entry exactly and with case. "nf" is accepted through its own
    // entry, but "NF" is refused.
    const auto found =
        std::find_if(kUnits.begin(), kUnits.end(), [&](const auto& u) { return u.first == unit; });
    if (found == kUnits.end()) return Refusal::UnknownSuffix;
    // For example, "2.2u" gives 2200 nF and "47p" gives 0.047 nF.
    nf = *value * found->second;
    // "-10n" or "0" is refused here, before the range test.
    if (!(nf > 0) || !std::isfinite(nf)) return Refusal::NotPositive;
    // For example, "200u" is 2e5 nF, above kMaxOwnedNf, and so out of range.
    if (!(nf >= kMinOwnedNf && nf <= kMaxOwnedNf)) return Refusal::OutOfRange;
    return Refusal::None;
}

}  // namespace owned_values

// Stops at the first refused word and returns only that refusal and the word as typed, with no
// values. For example, "1n 2x" gives UnknownSuffix with "2x" offending.
OwnedValues parse_owned_values(std::string_view text) {
    OwnedValues out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && owned_values::separator(text[i])) ++i;
        std::size_t end = i;
        while (end < text.size() && !owned_values::separator(text[end])) ++end;
        // Reached only when separators run to the end of the text.
        if (end == i) break;
        const std::string_view word = text.substr(i, end - i);
        double nf = 0;
        const OwnedValues::Refusal refusal = owned_values::read_value(word, nf);
        if (refusal != OwnedValues::Refusal::None) {
            return {refusal, std::string(word), {}};
        }
        out.nf.push_back(nf);
        i = end;
    }
    // Blank text, or text holding only separators, is refused as Empty.
    if (out.nf.empty()) out.refusal = OwnedValues::Refusal::Empty;
    std::sort(out.nf.begin(), out.nf.end());
    // Sorting first lets unique drop every exact duplicate. For example, "10n 10nF" keeps a single
    // 10.
    out.nf.erase(std::unique(out.nf.begin(), out.nf.end()), out.nf.end());
    return out;
}

}  // namespace morvanex::afpsn
