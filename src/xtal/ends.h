// SPDX-License-Identifier: GPL-3.0-or-later
// The match from a ladder's end resistance to the system impedance at the filter's centre: an
// L-network (the shunt capacitor on the side of the higher resistance, the series inductor
// toward the lower) or a transformer (its turns ratio, filter side to system side).
#pragma once

#include <string>

namespace morvanex::xtal {

enum class Match { None, LNetwork, Transformer };

struct EndMatch {
    Match kind = Match::None;
    double series_henries = 0;     // L-network
    double shunt_farads = 0;       // L-network
    bool shunt_at_filter = false;  // the end resistance is the higher one
    double turns_ratio = 1;        // transformer: filter side over system side
};

// For resistances above zero; an end already at the system impedance needs no parts.
EndMatch end_match(Match kind, double end_ohms, double system_ohms, double centre_hz);

// One line: "L-network: 12.3 µH in series, 150 pF across the filter's end".
std::string end_match_text(const EndMatch& m);

}  // namespace morvanex::xtal
