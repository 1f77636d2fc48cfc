// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "cli/command.h"

namespace morvanex::cli {

// Returns the last value given for the option, or nothing when the option never appeared or holds
// no values.
std::optional<std::string> Arguments::text(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

// Gives every value in the order given; an option never given shares one static empty vector, so
// the reference stays valid after the call.
const std::vector<std::string>& Arguments::all(const std::string& name) const {
    static const std::vector<std::string> none;
    const auto it = values_.find(name);
    return it == values_.end() ? none : it->second;
}

// An option not given yields nothing, so the caller keeps its box's default; a given text that
// fails to parse ends the command as a usage error naming the option and the text.
std::optional<BoxValue> Arguments::quantity(const std::string& name, const Unit& unit) const {
    const std::optional<std::string> given = text(name);
    if (!given) return std::nullopt;
    const auto parsed = parse_quantity(*given, unit);
    if (const auto* value = std::get_if<BoxValue>(&parsed)) return *value;
    switch (std::get<NumberError>(parsed)) {
        case NumberError::NotANumber:
            throw UsageError{"--" + name + ": '" + *given + "' is not a number"};
        case NumberError::UnknownSuffix:
            throw UsageError{"--" + name + ": unknown suffix in '" + *given + "'"};
    }
    return std::nullopt;
}

// Matching is exact and case-sensitive, so "Lowpass" is refused where "lowpass" is offered.
std::string Arguments::choice(const std::string& name, const std::vector<std::string>& choices,
                              const std::string& fallback) const {
    const std::optional<std::string> given = text(name);
    if (!given) return fallback;
    if (std::find(choices.begin(), choices.end(), *given) != choices.end()) return *given;
    std::string list;
    // Joins the choices with ", " for the message, e.g. {"a","b","c"} gives "a, b, c".
    for (const std::string& c : choices) list += (list.empty() ? "" : ", ") + c;
    throw UsageError{"--" + name + ": '" + *given + "' is not one of " + list};
}

}  // namespace morvanex::cli
