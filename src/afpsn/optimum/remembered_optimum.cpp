// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/optimum/remembered_optimum.h"

namespace morvanex::afpsn {

// Each field is stored under its own key. standard_values is written as the literal "true" or
// "false", the only two texts remembered_optimum accepts.
RememberedValues remembered_values(const OptimumSettings& s) {
    RememberedValues values;
    remember_number(values, "band_low", s.band.low);
    remember_number(values, "band_high", s.band.high);
    remember_number(values, "sections", s.sections);
    remember_number(values, "target_db", s.target_db);
    remember_number(values, "resistance_kohm", s.resistance_kohm);
    values["standard_values"] = s.standard_values ? "true" : "false";
    return values;
}

std::optional<OptimumSettings> remembered_optimum(const RememberedValues& values) {
    const auto low = remembered_number(values, "band_low");
    const auto high = remembered_number(values, "band_high");
    const auto sections = remembered_number(values, "sections");
    const auto target = remembered_number(values, "target_db");
    const auto resistance = remembered_number(values, "resistance_kohm");
    const auto standard = values.find("standard_values");
    // All or nothing: a missing key, an unreadable number, or any standard_values text other than
    // exactly "true" or "false" discards the whole record.
    if (!low || !high || !sections || !target || !resistance || standard == values.end() ||
        (standard->second != "true" && standard->second != "false")) {
        return std::nullopt;
    }
    OptimumSettings s;
    s.band = {*low, *high};
    s.sections = *sections;
    s.target_db = *target;
    s.resistance_kohm = *resistance;
    s.standard_values = standard->second == "true";
    // Stored values are checked again, so out-of-range numbers from an earlier run are never
    // returned.
    if (s.check() != OptimumSettings::Refusal::None) return std::nullopt;
    return s;
}

}  // namespace morvanex::afpsn
