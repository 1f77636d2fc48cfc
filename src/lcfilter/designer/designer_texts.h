// SPDX-License-Identifier: GPL-3.0-or-later
// The LC designer's texts, as the window shows them: the title of a design, its parts, the
// rows of the fewest-parts table, why a ladder cannot be built and what the nearest ladders
// that can be change.
#pragma once

#include <string>
#include <vector>

#include "lcfilter/synthesis/mask_search.h"
#include "lcfilter/synthesis/real_ladder.h"

namespace morvanex::lcfilter::designer {

using synthesis::Settings;

std::string response_name(synthesis::ResponseType response);    // "lowpass"
std::string first_element_name(synthesis::FirstElement first);  // "shunt C first"

// "Elliptic lowpass, order 7, 0.1 dB, 60 dB: 30 MHz, 50 Ω to 50 Ω".
std::string design_title(const Settings& s, const synthesis::NormalizedLadder& prototype);

struct PartRow {
    std::string name;   // "L2s"
    std::string kind;   // "inductor", "capacitor"
    std::string value;  // "1.234 µH", four significant digits
};
std::vector<PartRow> part_rows(const std::vector<synthesis::Part>& parts);

struct FitRow {
    std::string family;
    std::string order;      // "7", or "none" where no ladder fits the terminations
    std::string inductors;  // counts, empty with no ladder
    std::string capacitors;
    std::string margin;   // "+3.21 dB", "-4.50 dB (order 15 falls short)"
    bool fewest = false;  // the fit with the fewest parts
};
std::vector<FitRow> fit_rows(const synthesis::MaskSearch& search);

// Why these settings make no ladder (the refusals LoadTooCloseToSource, LoadOnOtherSide,
// NoPositiveLadder); empty for any other.
std::string unrealizable_text(const Settings& s, synthesis::Refusal why);
// What an alternative changes of the settings asked: "modified even-order form",
// "load 113.6 Ω", "series L first", "stop attenuation 43.25 dB", "stop edge 15.2 MHz".
std::string alternative_text(const Settings& asked, const Settings& alternative);

}  // namespace morvanex::lcfilter::designer
