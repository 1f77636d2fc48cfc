// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesis of a normalised lowpass ladder from its family, order, ripple, stopband and
// terminations, the way Darlington's method goes for every family alike:
//   1. the family's characteristic gives |S21|^2 = K p / (p + f), K the flat share the
//      terminations allow (4 R_L / (1 + R_L)^2 at DC, where the ladder is a plain wire);
//   2. E(s), with |E|^2 = (p + f) / K, and F(s), with |F|^2 = |E|^2 - |P|^2, are the
//      spectral factors of those polynomials (F from the family's own zeros where it has
//      them and K = 1);
//   3. the input impedance (E + F) / (E - F), or its inverse for the other first element, is
//      expanded into branches with zero shifting at each finite transmission zero.
// The sign of F at DC decides the load: a real zero of F moved to the right half-plane turns
// R_L into 1 / R_L; an even order without one cannot, and its first element then fixes on
// which side of the source the load must lie.
#pragma once

#include "lcfilter/synthesis/ladder.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::synthesis {

struct Synthesis {
    Refusal refusal = Refusal::None;
    NormalizedLadder ladder;  // empty when refused
};

Synthesis synthesize(const PrototypeRequest& request);

}  // namespace morvanex::lcfilter::synthesis
