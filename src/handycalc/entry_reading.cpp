// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/entry_reading.h"

#include "common/numbers.h"

namespace morvanex::handycalc {

// Text that parse_number cannot read is Empty. This is checked before zero, so a blank box never
// reports Zero, and the value stays 0 unless the entry is accepted.
EntryReading read_entry(std::string_view text, bool zero_refused) {
    const auto value = parse_number(text);
    if (!value) return {EntryCheck::Empty, 0};
    if (zero_refused && *value == 0) return {EntryCheck::Zero, 0};
    return {EntryCheck::Accepted, *value};
}

bool is_blank(std::string_view text) {
    return !parse_number(text).has_value();
}

}  // namespace morvanex::handycalc
