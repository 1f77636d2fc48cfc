// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/settings.h"

#include "afpsn/design.h"
#include "common/numbers.h"

namespace morvanex::afpsn {

bool is_designable_stage_count(double stage) {
    return whole_in(stage, kMinStages, kMaxStages);
}

bool is_accepted_centre(std::int16_t f_cent) {
    return f_cent >= 100 && f_cent <= 1000;
}

double Settings::stage() const {
    return parse_number(stage_text).value_or(0);
}

Settings::Refusal Settings::check() const {
    // A stage count must also be whole: a fractional one has no chain to build.
    const auto typed = parse_number(stage_text);
    if (!typed || !is_designable_stage_count(*typed)) return Refusal::Stages;
    if (!is_accepted_centre(f_cent)) return Refusal::Centre;
    return Refusal::None;
}

}  // namespace morvanex::afpsn
