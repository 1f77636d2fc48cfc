// SPDX-License-Identifier: GPL-3.0-or-later
// A Netlist as SPICE3 text for a circuit simulator: every element by its name, every node by
// its name (ground is 0), numbers at full precision whatever the locale, an AC sweep and
// optionally a transient of a step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/circuit/netlist.h"

namespace morvanex::circuit {

struct SpiceAc {
    int points_per_decade = 100;
    double start_hz = 10;
    double stop_hz = 100000;
};

// `.tran step stop`, with the independent source `source` (an element index) stepping from 0
// to 1 at t = 0; every other source stays at 0.
struct SpiceTransient {
    double step = 0;
    double stop = 0;
    int source = -1;
};

// The ideal op-amp's gain in the simulator: large enough that the difference from an ideal
// amplifier is far below what is printed, small enough for a well-conditioned matrix.
inline constexpr std::string_view kSpiceOpAmpGain = "1e9";

// Lines: the title, each element in netlist order, `.ac dec N start stop`, `.tran` when given,
// `.end`. Elements:
//   R<name> a b ohms, C<name> a b farads, L<name> a b henries,
//   V<name> plus minus DC 0 AC magnitude [phase in degrees], I<name> from to DC 0 AC ...,
//   E<name> out 0 plus minus 1e9 for an ideal op-amp,
//   for a one-pole op-amp E<name> out 0 <name>_pole 0 1, G<name> 0 <name>_pole plus minus A0,
//   R<name>_pole <name>_pole 0 1 and C<name>_pole <name>_pole 0 A0 / (2 pi GBW),
//   L<name>a a b L1, L<name>b c d L2 and K<name> L<name>a L<name>b k for coupled windings
//   (no K line when k is 0).
// A name is written as given when it starts with its element's letter (any case), else after
// it; an empty, blank-containing or repeated one is replaced by the letter and a number. A
// node name that is empty, contains a blank, repeats or is "0" other than ground becomes
// n<number>.
std::string spice_text(const Netlist& netlist, std::string_view title, const SpiceAc& ac,
                       const std::optional<SpiceTransient>& transient = std::nullopt);

}  // namespace morvanex::circuit
