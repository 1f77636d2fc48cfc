// SPDX-License-Identifier: GPL-3.0-or-later
#include "rcfilter/settings.h"

#include <cmath>

#include "common/numbers.h"
#include "rcfilter/design.h"

namespace morvanex::rcfilter {

Settings::EntryRefusal Settings::accept_cutoff(std::string_view text) {
    const auto value = parse_number(text);
    // A text that does not parse leaves f_cut unchanged. A zero is stored here and is refused only
    // by check.
    if (!value) return EntryRefusal::Empty;
    f_cut = *value;
    return EntryRefusal::None;
}

Settings::EntryRefusal Settings::accept_key_capacitor(std::string_view text) {
    const auto value = parse_number(text);
    if (!value) return EntryRefusal::Empty;
    if (*value == 0) return EntryRefusal::Zero;
    C_base = *value;
    return EntryRefusal::None;
}

Settings::Refusal Settings::check(double pi) const {
    if (f_cut == 0) return Refusal::ZeroFrequency;
    // ZeroFrequency is tested first, since base_resistance divides by the frequency. The factor
    // 100 tests the largest resistor, R2 = 100 R_base, which overflows before R_base does.
    if (!std::isfinite(base_resistance(f_cut, C_base, pi) * 100)) return Refusal::OutOfRange;
    return Refusal::None;
}

}  // namespace morvanex::rcfilter
