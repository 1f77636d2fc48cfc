// SPDX-License-Identifier: GPL-3.0-or-later
// Which crystals of a batch go where. A mesh next to two coupling capacitors runs higher than
// one at an end, so a ladder of identical crystals needs trims at the ends and the inner
// meshes that run lower; from a batch, a crystal whose own fs sits below the others by just
// that pull goes in without a trim. For each level the meshes could be tuned to, crystals are
// matched to positions, those that need no trim first; the best few matchings are designed
// in full, and the one with the fewest trims, then the smallest (the least reactance in all),
// is taken.
#pragma once

#include <optional>
#include <vector>

#include "xtal/ladder_design.h"

namespace morvanex::xtal {

struct Placement {
    std::vector<int> picks;  // the batch index of the crystal at each position
    LadderDesign design;
    std::vector<int> left_over;  // batch indices not picked, in batch order
};

// `request` gives the family, width and order (the size of its crystals, which are replaced).
// None when the batch holds fewer crystals than the order or no choice can be designed.
std::optional<Placement> place_batch(const std::vector<Crystal>& batch,
                                     const LadderRequest& request);

// The first crystals of the batch, in the order measured.
std::optional<Placement> measured_order(const std::vector<Crystal>& batch,
                                        const LadderRequest& request);

// The sum of the trims' reactances at the mesh frequency, ohms: what "smallest" compares.
double trim_reactance(const LadderDesign& d);

}  // namespace morvanex::xtal
