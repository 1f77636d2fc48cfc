// SPDX-License-Identifier: GPL-3.0-or-later
// A Sallen-Key design as one circuit: its stages chained from node "in", stage 1 first, to
// the last stage's output "out". Each stage ends in its op-amp, so the filter needs no source
// or load impedance: an ideal source and an open output.
//
// Stage k's nodes are Mk (the junction of the two series elements), Pk (the non-inverting
// input), Gk (the inverting input of the gain network) and Ok (the output; "out" for the last
// stage). Its parts: the series elements Rka, Rkb (lowpass) or Cka, Ckb (highpass), the
// element from Mk to the output Ckf or Rkf, the one from Pk to ground Ckg or Rkg, the gain
// network's Rkg (to ground) and Rkf (to the output), and the op-amp Uk. A first-order section
// has only its series element a and its element g to ground.
#pragma once

#include "activefilter/design.h"
#include "common/circuit/filter_circuit.h"

namespace morvanex::activefilter {

// The op-amps are ideal: infinite gain and bandwidth. A finite gain-bandwidth model would
// enter as a parameter here (the op-amp's GBW) and be placed where the stages place their
// amplifier; none is built yet.
circuit::FilterCircuit sallen_key_circuit(const FilterDesign& design);

}  // namespace morvanex::activefilter
