// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/toroid/toroid_panel.h"

#include <cmath>

#include "common/numbers.h"
#include "common/si_number.h"

namespace morvanex::lcfilter::designer {

std::variant<Winding, ToroidRefusal> wind_inductance(const ToroidCore& core,
                                                     const std::string& inductance_text,
                                                     double centre_hz) {
    // The text is read as a number of henries, in the forms the message below names ("1.5u",
    // "820n").
    const auto h = parse_si_number(inductance_text, "H");
    // !(*h > 0) refuses zero, negatives and NaN, and isfinite refuses infinity. This matters
    // because exact_turns takes a square root of the ratio.
    if (!h || !(*h > 0) || !std::isfinite(*h)) {
        return ToroidRefusal{
            "Inductance: give the coil's inductance above 0 H (1.5u, 820n ...) "
            "to wind it on " +
            std::string(core.name) + "."};
    }
    // The same parsed inductance both chooses the whole turns and is passed as henries_asked, so
    // the exact turns shown are for this very value.
    return wind(core, whole_turns(core, *h), *h, centre_hz);
}

std::variant<Winding, ToroidRefusal> wind_turns(const ToroidCore& core,
                                                const std::string& turns_text, double henries_asked,
                                                double centre_hz) {
    const auto n = parse_si_number(turns_text);
    // The range check happens before the cast to int, so the cast below only sees values whole_in
    // accepted between 1 and 10000.
    if (!n || !whole_in(*n, 1, 10000)) {
        return ToroidRefusal{"Turns: a whole number of turns from 1 on."};
    }
    // The inductance asked comes from the caller, not from the turns text, so the exact turns are
    // reckoned against the design's coil.
    return wind(core, static_cast<int>(*n), henries_asked, centre_hz);
}

std::string winding_text(const Winding& w, double henries_asked, double centre_hz) {
    // This dereferences w.core, which wind() always sets on a Winding it returns. Pass only
    // Windings from wind() or wind_* here.
    return std::string(w.core->name) + ": " + std::to_string(w.turns) + " turns (" +
           decimal_text(w.exact_turns, 4) + " for " + si_text(henries_asked, 4, "H") + ") give " +
           si_text(w.henries, 4, "H") + "; AWG " + std::to_string(w.wire.awg) + " (" +
           fixed_decimal_text(w.wire.enamelled_mm, 2) +
           " mm enamelled) is the largest wire in one layer; mix " + std::to_string(w.core->mix) +
           " typical Q " + decimal_text(w.typical_q, 3) + " at " + si_text(centre_hz, 4, "Hz") +
           ".";
}

}  // namespace morvanex::lcfilter::designer
