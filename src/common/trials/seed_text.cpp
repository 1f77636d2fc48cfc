// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/trials/seed_text.h"

#include <charconv>

namespace morvanex::trials {
namespace {

// Tests the six characters that the C locale counts as white space, without depending on the
// current locale.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<std::uint64_t> seed_from_text(std::string_view text) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // Only one plus sign is taken off, because from_chars accepts none. A minus is left in place,
    // and from_chars refuses it for an unsigned number.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Out of range gives an error code, and "12a" leaves end short of the text's end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

}  // namespace morvanex::trials
