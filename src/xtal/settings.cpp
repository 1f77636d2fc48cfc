// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/settings.h"

#include <cmath>

#include "common/numbers.h"
#include "common/si_number.h"
#include "xtal/limits.h"

namespace morvanex::xtal {

// SystemR breaks out of the switch to the return below it, so every enumerator yields a name.
std::string_view box_name(Box box) {
    switch (box) {
        case Box::Fs:
            return "Fs";
        case Box::Lm:
            return "Lm";
        case Box::Cm:
            return "Cm";
        case Box::Cp:
            return "Cp";
        case Box::Rm:
            return "Rm";
        case Box::CrystalQ:
            return "CrystalQ";
        case Box::Order:
            return "Order";
        case Box::Ripple:
            return "Ripple";
        case Box::Bandwidth:
            return "Bandwidth";
        case Box::SystemR:
            break;
    }
    return "SystemR";
}

std::string_view box_caption(Box box) {
    switch (box) {
        case Box::Fs:
            return "Series resonance fs";
        case Box::Lm:
            return "Motional inductance Lm";
        case Box::Cm:
            return "Motional capacitance Cm";
        case Box::Cp:
            return "Holder capacitance Cp";
        case Box::Rm:
            return "Motional resistance Rm";
        case Box::CrystalQ:
            return "Crystal Q";
        case Box::Order:
            return "Crystals";
        case Box::Ripple:
            return "Ripple";
        case Box::Bandwidth:
            return "Bandwidth";
        case Box::SystemR:
            break;
    }
    return "System impedance";
}

// CrystalQ and Order are unitless and fall through to the empty unit. `read_settings` passes that
// empty unit to the parser.
std::string_view box_unit(Box box) {
    switch (box) {
        case Box::Fs:
        case Box::Bandwidth:
            return "Hz";
        case Box::Lm:
            return "H";
        case Box::Cm:
        case Box::Cp:
            return "F";
        case Box::Rm:
        case Box::SystemR:
            return "Ω";
        case Box::Ripple:
            return "dB";
        case Box::CrystalQ:
        case Box::Order:
            break;
    }
    return "";
}

// The Q box is filled only when Rm is above 0. A lossless crystal leaves it empty, and
// `read_settings` turns an infinite Q back into an Rm of 0.
Entered entered_of(const Settings& s) {
    Entered e;
    e.choices.family = s.family;
    e.choices.bandwidth_is = s.bandwidth_is;
    e.choices.match = s.match;
    e.choices.predistort = s.predistort;
    e.text(Box::Fs) = si_text(s.crystal.fs, 8);
    e.text(Box::Lm) = si_text(s.crystal.lm, 6);
    // In picofarads: the suffixes stop at pico, and a femtofarad figure reads back as one.
    e.text(Box::Cm) = plain_text(std::round(s.crystal.cm() * 1e21) / 1e9) + "p";
    e.text(Box::Cp) = si_text(s.crystal.cp, 6);
    e.text(Box::Rm) = si_text(s.crystal.rm, 6);
    e.text(Box::CrystalQ) = s.crystal.rm > 0 ? si_text(s.crystal.q(), 6) : std::string();
    e.text(Box::Order) = std::to_string(s.order);
    e.text(Box::Ripple) = plain_text(s.ripple_db);
    e.text(Box::Bandwidth) = si_text(s.bandwidth_hz, 6);
    e.text(Box::SystemR) = si_text(s.system_ohms, 6);
    return e;
}

// Boxes are checked in a fixed order: Fs, then Lm or Cm, then Cp, then Rm or Q, then Order,
// Ripple, Bandwidth and SystemR. The first failure is returned and the rest are not read. Fs comes
// first because both Lm-from-Cm and Rm-from-Q need it.
std::variant<Settings, BoxRefusal> read_settings(const Entered& e) {
    const auto value = [&](Box box) { return parse_si_number(e.text(box), box_unit(box)); };
    const auto refuse = [](Box box, const std::string& why) {
        return BoxRefusal{box, std::string(box_name(box)) + ": " + why};
    };
    const auto not_number = [&](Box box) {
        return refuse(box, "\"" + e.text(box) + "\" is not a number.");
    };
    Settings s;
    s.family = e.choices.family;
    s.bandwidth_is = e.choices.bandwidth_is;
    s.match = e.choices.match;
    s.predistort = e.choices.predistort;

    const auto fs = value(Box::Fs);
    if (!fs) return not_number(Box::Fs);
    if (auto why = fs_refusal(*fs)) return refuse(Box::Fs, *why);
    s.crystal.fs = *fs;
    // Only the box named by `choices.motional` is read. The text of the other box is ignored, even
    // if it is not a number.
    if (e.choices.motional == MotionalGiven::Lm) {
        const auto lm = value(Box::Lm);
        if (!lm) return not_number(Box::Lm);
        if (auto why = lm_refusal(*lm)) return refuse(Box::Lm, *why);
        s.crystal.lm = *lm;
    } else {
        const auto cm = value(Box::Cm);
        if (!cm) return not_number(Box::Cm);
        // The test is written as !(x > 0) so that a NaN is refused as well as 0 and negative
        // values.
        if (!(*cm > 0)) return refuse(Box::Cm, "the motional capacitance must be above 0.");
        // The Lm derived from Cm is held to Lm's own limits, but the refusal names the Cm box
        // because that is the one the user typed.
        const double lm = lm_from_cm(*fs, *cm);
        if (auto why = lm_refusal(lm))
            return refuse(Box::Cm, "it makes an Lm of " + si_text(lm, 4, "H") + ", but " + *why);
        s.crystal.lm = lm;
    }
    const auto cp = value(Box::Cp);
    if (!cp) return not_number(Box::Cp);
    if (auto why = cp_refusal(*cp)) return refuse(Box::Cp, *why);
    s.crystal.cp = *cp;
    if (e.choices.loss == LossGiven::Rm) {
        const auto rm = value(Box::Rm);
        if (!rm) return not_number(Box::Rm);
        // Written as !(x >= 0) so that NaN is refused too. An Rm of exactly 0 skips the Q check
        // below.
        if (!(*rm >= 0)) return refuse(Box::Rm, "the motional resistance cannot be negative.");
        s.crystal.rm = *rm;
        if (*rm > 0)
            if (auto why = q_refusal(s.crystal.q())) return refuse(Box::Rm, *why);
    } else {
        const auto q = value(Box::CrystalQ);
        if (!q) return not_number(Box::CrystalQ);
        if (auto why = q_refusal(*q)) return refuse(Box::CrystalQ, *why);
        // An infinite Q maps straight to an Rm of 0 and is not passed through `rm_from_q`.
        s.crystal.rm = std::isinf(*q) ? 0 : rm_from_q(*fs, s.crystal.lm, *q);
    }
    const auto order = value(Box::Order);
    if (!order) return not_number(Box::Order);
    // Checked before the cast, so a value such as 7.5 is refused instead of being truncated to 7.
    if (!whole_in(*order, kMinCrystals, kMaxCrystals))
        return refuse(Box::Order, "a ladder has from 2 to 12 crystals.");
    s.order = static_cast<int>(*order);
    // Ripple is read only for Chebyshev. Any other family keeps the default of 0.5 dB in `s`, and
    // the Ripple box text is not looked at.
    if (s.family == Family::Chebyshev) {
        const auto ripple = value(Box::Ripple);
        if (!ripple) return not_number(Box::Ripple);
        if (!(*ripple >= kMinRippleDb && *ripple <= kMaxRippleDb))
            return refuse(Box::Ripple, "the ripple must lie from 0.01 to 3 dB.");
        s.ripple_db = *ripple;
    }
    const auto bw = value(Box::Bandwidth);
    if (!bw) return not_number(Box::Bandwidth);
    if (!positive_finite(*bw)) return refuse(Box::Bandwidth, "the bandwidth must be above 0.");
    s.bandwidth_hz = *bw;
    const auto r = value(Box::SystemR);
    if (!r) return not_number(Box::SystemR);
    if (!positive_finite(*r)) return refuse(Box::SystemR, "the system impedance must be above 0.");
    s.system_ohms = *r;
    return s;
}

}  // namespace morvanex::xtal
