// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/ends.h"

#include <cmath>

#include "common/circuit/ac_system.h"
#include "common/si_number.h"

namespace morvanex::xtal {

// A transformer's impedance goes as the square of its turns, so the ratio is the square root of
// the resistance ratio: a 200 Ω end on a 50 Ω system gives 2 : 1. Equal resistances with an
// L-network, or the None kind, leave every part at its default of zero or one.
EndMatch end_match(Match kind, double end_ohms, double system_ohms, double centre_hz) {
    EndMatch m;
    m.kind = kind;
    if (kind == Match::Transformer) {
        m.turns_ratio = std::sqrt(end_ohms / system_ohms);
    } else if (kind == Match::LNetwork && end_ohms != system_ohms) {
        const double high = std::max(end_ohms, system_ohms);
        const double low = std::min(end_ohms, system_ohms);
        // The network's Q comes from the resistance ratio: 200 Ω to 50 Ω gives q = √3 ≈ 1.73, so
        // the series arm is q times the lower resistance and the shunt arm the higher over q.
        const double q = std::sqrt(high / low - 1);
        const double w = circuit::angular_frequency(centre_hz);
        m.series_henries = q * low / w;
        m.shunt_farads = q / (high * w);
        m.shunt_at_filter = end_ohms > system_ohms;
    }
    return m;
}

// A zero series inductance marks an L-network between equal resistances. The None kind leaves the
// switch and reads "none".
std::string end_match_text(const EndMatch& m) {
    switch (m.kind) {
        case Match::None:
            break;
        case Match::Transformer:
            return "transformer " + si_text(m.turns_ratio, 4) + " : 1 (filter : system)";
        case Match::LNetwork:
            if (m.series_henries == 0) return "none needed";
            return "L-network: " + si_text(m.series_henries, 4, "H") + " in series, " +
                   si_text(m.shunt_farads, 4, "F") +
                   (m.shunt_at_filter ? " across the filter's end" : " across the system's end");
    }
    return "none";
}

}  // namespace morvanex::xtal
