// SPDX-License-Identifier: GPL-3.0-or-later
#include "activefilter/settings.h"

#include "common/numbers.h"

namespace morvanex::activefilter {

namespace {

// One limit serves two boxes: the cutoff in Hz and the key capacitance in nF must both lie in (0,
// 100000], so 100000 passes and 100000.5 is refused.
constexpr double kMaxValue = 100000;  // Hz for the cutoff, nF for the key capacitance

// Zero and negative values fail, which keeps a zero cutoff out of the design formulas.
bool positive_up_to_limit(double v) {
    return v > 0 && v <= kMaxValue;
}

// Judged on the parsed double, before any rounding: 8.5 is refused here even though halves-to-even
// rounding would make it 8, and 1.5 is refused though it would round to 2.
bool designable_order(double v) {
    return v >= kMinOrder && v <= kMaxOrder;
}

// The pole count box uses the order range 2 to 8; the cutoff and capacitance boxes share the
// positive limit.
bool box_in_range(Box box, double v) {
    return box == Box::PoleCount ? designable_order(v) : positive_up_to_limit(v);
}

// The default comes from a freshly constructed Settings, so the member initializers are the only
// source of defaults; only the field of the given box changes.
void reset_to_default(Settings& settings, Box box) {
    const Settings defaults;
    switch (box) {
        case Box::Cutoff:
            settings.cutoff_hz = defaults.cutoff_hz;
            break;
        case Box::KeyCapacitance:
            settings.key_cap_nf = defaults.key_cap_nf;
            break;
        case Box::PoleCount:
            settings.pole_count = defaults.pole_count;
            break;
    }
}

}  // namespace

const char* design_caption(DesignType type) {
    switch (type) {
        case DesignType::LowpassUnity:
            return "Lowpass A=1";
        case DesignType::LowpassGain:
            return "Lowpass A>1";
        case DesignType::HighpassUnity:
            return "Highpass A=1";
    }
    return "";
}

// Loads method_text and the working table from the Butter Worth table, so a fresh Settings can be
// designed before any method is chosen.
Settings::Settings() {
    select_method(Method::ButterWorth);
}

// The std::array assignments copy the table, so the settings own their figures and the constant
// tables stay shared and untouched.
void Settings::select_method(Method method) {
    const StageTable& table = stage_table(method);
    method_text = method_caption(method);
    stage_f = table.f;
    stage_q = table.q;
}

// These texts match the member initializers of Settings (3400, 22, 5); changing a default means
// changing both.
const char* default_text(Box box) {
    switch (box) {
        case Box::Cutoff:
            return "3400";
        case Box::KeyCapacitance:
            return "22";
        case Box::PoleCount:
            return "5";
    }
    return "";
}

// An empty text is told apart from one that is not a number or lies out of range, so the window
// can answer each with its own message.
EntryCheck check_entry(Box box, std::string_view text) {
    if (text.empty()) return EntryCheck::Empty;
    const auto v = parse_number(text);
    if (!v || !box_in_range(box, *v)) return EntryCheck::OutOfRange;
    return EntryCheck::Accepted;
}

// A refusal resets the stored value instead of keeping the last good one: an empty cutoff box puts
// cutoff_hz back to 3400 even if 1000 had been accepted before.
EntryCheck accept_entry(Settings& settings, Box box, std::string_view text) {
    const EntryCheck check = check_entry(box, text);
    if (check != EntryCheck::Accepted) {
        reset_to_default(settings, box);
        return check;
    }
    switch (box) {
        case Box::Cutoff:
            // check_entry has just parsed this text, so the optional is known to hold a value.
            settings.cutoff_hz = *parse_number(text);
            break;
        case Box::KeyCapacitance:
            settings.key_cap_nf = *parse_number(text);
            break;
        case Box::PoleCount:
            // 2 to 8 always fits; 7.5 becomes 8 and 2.5 becomes 2.
            settings.pole_count = *parse_int16(text);
            break;
    }
    return check;
}

// The checks run in the order cutoff, capacitance, order, and only the first failure is reported.
RunCheck check_run(const Settings& settings) {
    if (!positive_up_to_limit(settings.cutoff_hz)) return RunCheck::BadCutoff;
    if (!positive_up_to_limit(settings.key_cap_nf)) return RunCheck::BadKeyCapacitance;
    if (!designable_order(settings.pole_count)) return RunCheck::BadPoleCount;
    return RunCheck::Ready;
}

}  // namespace morvanex::activefilter
