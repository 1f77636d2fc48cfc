// SPDX-License-Identifier: GPL-3.0-or-later
// A run's seed as a person types it (the windows' seed boxes, the command line, remembered
// settings): a whole number from 0 to 2^64 - 1, blanks around it and a plus sign allowed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace morvanex::trials {

// None for anything else (empty, a sign of minus, a fraction, too large, letters).
std::optional<std::uint64_t> seed_from_text(std::string_view text);

}  // namespace morvanex::trials
