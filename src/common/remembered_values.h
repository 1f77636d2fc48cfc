// SPDX-License-Identifier: GPL-3.0-or-later
// What a window of our own remembers across runs, as texts by key. The windows' settings are
// turned into these and back in the core, where a value remembered is held to the same checks
// as a value typed: a missing, damaged or refused one is simply not used.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/numbers.h"

namespace morvanex {

using RememberedValues = std::map<std::string, std::string>;

// As the windows' boxes show a number (15 significant digits), read back as a box reads it.
inline void remember_number(RememberedValues& values, const std::string& key, double value) {
    values[key] = plain_text(value);
}

inline std::optional<double> remembered_number(const RememberedValues& values,
                                               const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return parse_number(found->second);
}

}  // namespace morvanex
