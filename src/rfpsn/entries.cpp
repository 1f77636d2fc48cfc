// SPDX-License-Identifier: GPL-3.0-or-later
#include "rfpsn/entries.h"

#include <optional>

#include "common/numbers.h"

namespace morvanex::rfpsn {

namespace {

// True both for an empty box and for text that parse_number does not read as a number.
bool missing(std::string_view text) {
    return !parse_number(text).has_value();
}

}  // namespace

RcRefusal accept_entry(RcNetwork& net, RcBox box, std::string_view text) {
    const std::optional<double> value = parse_number(text);
    if (!value) return RcRefusal::Empty;
    // Only an exact zero is refused here; a negative entry passes and ends as OutOfRange, because
    // is_computable wants every value positive.
    if (*value == 0) return RcRefusal::Zero;

    // Work on a copy so that a refusal below leaves net as it was.
    RcNetwork next = net;
    switch (box) {
        case RcBox::Frequency:
            next.f_rfpsn = *value;
            // Capacitors come from the kept resistors first; the second step then recomputes the
            // resistors from those capacitors, which gives back the same values up to rounding.
            calc_c_from_r(next);
            calc_r_from_c(next);
            break;
        case RcBox::Resistor1:
            next.R0 = *value;
            calc_c_from_r(next);
            break;
        case RcBox::Resistor2:
            next.R1 = *value;
            calc_c_from_r(next);
            break;
        case RcBox::Capacitor1:
            next.C0 = *value;
            calc_r_from_c(next);
            break;
        case RcBox::Capacitor2:
            next.C1 = *value;
            calc_r_from_c(next);
            break;
    }
    if (!is_computable(next)) return RcRefusal::OutOfRange;
    net = next;
    return RcRefusal::None;
}

HfRefusal accept_entry(HfNetwork& net, HfBox box, const HfTexts& texts) {
    HfNetwork next = net;
    switch (box) {
        case HfBox::Frequency: {
            // The order of these checks decides which refusal, and so which message, the user sees
            // when several boxes are empty.
            if (missing(texts.frequency)) return HfRefusal::FrequencyMissing;
            if (missing(texts.impedance)) return HfRefusal::ImpedanceMissing;
            // missing() has just parsed this same text, so the optional holds a value.
            const double f = *parse_number(texts.frequency);
            if (f == 0) return HfRefusal::Zero;
            next.f_hf = f;
            next.l_hf = hf_inductance(next);
            break;
        }
        case HfBox::Inductance: {
            if (missing(texts.inductance)) return HfRefusal::InductanceMissing;
            if (missing(texts.frequency)) return HfRefusal::FrequencyMissing;
            const double l = *parse_number(texts.inductance);
            if (l == 0) return HfRefusal::Zero;
            next.l_hf = l;
            // Uses the stored frequency, not the frequency box's text: 44.83 uH at 3550 kHz gives
            // back about 500 ohms.
            next.z_hf = hf_impedance(next);
            break;
        }
        case HfBox::Impedance: {
            if (missing(texts.impedance)) return HfRefusal::ImpedanceMissing;
            if (missing(texts.frequency)) return HfRefusal::FrequencyMissing;
            // The inductance box is checked although the new inductance is computed, not read.
            if (missing(texts.inductance)) return HfRefusal::InductanceMissing;
            const double z = *parse_number(texts.impedance);
            if (z == 0) return HfRefusal::Zero;
            next.z_hf = z;
            next.l_hf = hf_inductance(next);
            break;
        }
    }
    if (!is_computable(next)) return HfRefusal::OutOfRange;
    net = next;
    return HfRefusal::None;
}

RcBoxTexts rc_box_texts(const RcNetwork& net, bool after_entry) {
    const char* pattern = after_entry ? "####.#" : "###.0";
    // The frequency pattern never changes; only activation shows this text, as show_rc_texts skips
    // it after an entry.
    return {format(net.f_rfpsn, "###.0"), format(net.R0, pattern), format(net.R1, pattern),
            format(net.C0, pattern), format(net.C1, pattern)};
}

std::string inductance_box_text(double l_hf) {
    return format(l_hf, "###.0");
}

}  // namespace morvanex::rfpsn
