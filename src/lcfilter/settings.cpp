// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/settings.h"

#include <cmath>
#include <optional>

#include "common/numbers.h"

namespace morvanex::lcfilter {

namespace {

// The boxes let through only digits and points, so a minus sign can only arrive by pasting;
// a negative frequency or impedance has no meaning here and is refused like any other text
// that is not a number.
std::optional<double> entered_number(std::string_view text) {
    const auto value = parse_number(text);
    if (!value || std::signbit(*value)) return std::nullopt;
    return value;
}

bool is_bandpass(const Settings& s) {
    return s.filter_type == FilterType::Bandpass;
}

// Rounded to whole ohms, halves to the even neighbour. The result stays a double, so a large
// impedance compares correctly instead of wrapping in a 16-bit integer.
double whole_ohms(double ohms) {
    return std::nearbyint(ohms);
}

}  // namespace

void choose_filter_type(Settings& s, FilterType type) {
    s.filter_type = type;
    if (type != FilterType::Bandpass) {
        s.f_center = 0;
        s.z_change = 0;
    }
}

EntryResult accept_entry(Settings& s, Entry box, std::string_view text) {
    const auto value = entered_number(text);
    if (!value) return EntryResult::Empty;
    switch (box) {
        case Entry::CenterFrequency:
            if (!is_bandpass(s)) {
                s.f_center = 0;
                return EntryResult::CenterNotForThisType;
            }
            s.f_center = *value;
            return EntryResult::Stored;
        case Entry::Band:
            s.f_band = *value;
            return EntryResult::Stored;
        case Entry::Impedance:
            s.z_circuit = *value;
            return EntryResult::Stored;
        case Entry::ImpedanceChange:
            if (!is_bandpass(s)) {
                s.z_change = 0;
                return EntryResult::ChangeNotForThisType;
            }
            s.z_change = *value;
            return EntryResult::Stored;
    }
    return EntryResult::Empty;
}

void clear_entry(Settings& s, Entry box) {
    if (box == Entry::ImpedanceChange) s.z_change = 0;
}

Refusal check(const Settings& s) {
    if (s.f_center == 0 && is_bandpass(s)) return Refusal::NoCenterFrequency;
    if (s.f_band == 0) return Refusal::NoBand;
    if (is_bandpass(s) && s.f_band >= s.f_center) return Refusal::BandNotBelowCenter;
    if (s.z_circuit == 0) return Refusal::NoImpedance;
    if (!(whole_ohms(s.z_change) < whole_ohms(s.z_circuit))) return Refusal::BadImpedanceChange;
    return Refusal::None;
}

}  // namespace morvanex::lcfilter
