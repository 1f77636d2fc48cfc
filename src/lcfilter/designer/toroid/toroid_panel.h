// SPDX-License-Identifier: GPL-3.0-or-later
// The toroid panel of the LC designer, without its widgets: a core chosen winds the
// inductance in the Inductance box into whole turns, turns typed wind those; either way the
// inductance the turns give becomes the design's coil. The window and lc-design share it.
#pragma once

#include <string>
#include <variant>

#include "lcfilter/designer/toroid/toroid.h"

namespace morvanex::lcfilter::designer {

// The whole turns nearest the inductance `inductance_text` asks ("1.5u"); refused when the
// text is no inductance above 0 (naming the Inductance box) or the turns cannot be wound.
std::variant<Winding, ToroidRefusal> wind_inductance(const ToroidCore& core,
                                                     const std::string& inductance_text,
                                                     double centre_hz);
// The turns typed ("19"); refused when they are no whole number from 1 on, or cannot be
// wound. `henries_asked` is what the exact turns are reckoned for.
std::variant<Winding, ToroidRefusal> wind_turns(const ToroidCore& core,
                                                const std::string& turns_text, double henries_asked,
                                                double centre_hz);

// "T-50-6: 19 turns (19.36 for 1.5 µH) give 1.444 µH; AWG 22 (0.69 mm enamelled) fits one
// layer; mix 6 typical Q 200 at 14.1 MHz."
std::string winding_text(const Winding& w, double henries_asked, double centre_hz);

}  // namespace morvanex::lcfilter::designer
