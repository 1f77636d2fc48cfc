// SPDX-License-Identifier: GPL-3.0-or-later
// A coil wound on a toroid: the whole turns a core needs for an inductance, the inductance
// those turns give, and the largest enamelled wire that lies in one layer round the inside.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "lcfilter/designer/toroid/toroid_cores.h"

namespace morvanex::lcfilter::designer {

// L = AL N^2 in the core's own convention, in henries.
double toroid_inductance(const ToroidCore& core, double turns);
// The turns (not rounded) that give `henries`.
double exact_turns(const ToroidCore& core, double henries);
// The nearest whole number of them, at least 1.
int whole_turns(const ToroidCore& core, double henries);

struct Wire {
    int awg = 0;
    double bare_mm = 0;
    double enamelled_mm = 0;  // what the winding's room is judged by
};
// AWG n: 0.127 mm x 92^((36 - n) / 39), enamel adding about 8 % (heavy build).
Wire awg_wire(int awg);

struct Winding {
    const ToroidCore* core = nullptr;
    int turns = 0;
    double exact_turns = 0;  // for the inductance asked
    double henries = 0;      // what the whole turns give
    Wire wire;               // the largest that fits one layer
    double typical_q = 0;    // the mix's, at the centre
};

// Refused (the message names the box) for turns below 1, or a core on which no wire down to
// AWG 40 lies in one layer.
struct ToroidRefusal {
    std::string message;
};
std::variant<Winding, ToroidRefusal> wind(const ToroidCore& core, int turns, double henries_asked,
                                          double centre_hz);

}  // namespace morvanex::lcfilter::designer
