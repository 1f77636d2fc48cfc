// SPDX-License-Identifier: GPL-3.0-or-later
// The common toroid cores for HF coils, as their makers publish them: iron powder mixes 2 and 6
// in sizes 37 to 200, ferrite mixes 43 and 61 in sizes 37 and 50, each with its AL (in its
// kind's own convention) and its outer and inner diameters and height, and each mix's typical
// unloaded Q over frequency.
#pragma once

#include <span>
#include <string_view>

namespace morvanex::lcfilter::designer {

enum class CoreKind {
    IronPowder,  // AL in µH per 100 turns: L[µH] = AL (N / 100)^2
    Ferrite,     // AL in nH per turn squared: L[nH] = AL N^2
};

struct ToroidCore {
    std::string_view name;  // "T-50-6", "FT-37-43"
    CoreKind kind;
    int mix;
    double al;  // in the kind's own unit
    double outer_mm, inner_mm, height_mm;
};

std::span<const ToroidCore> toroid_cores();
// None for a name not in the table.
const ToroidCore* find_core(std::string_view name);

// The mix's typical unloaded Q of a coil wound on it, at hz: what a careful single-layer
// winding reaches (the makers' curves), not a guarantee.
double typical_q(const ToroidCore& core, double hz);

}  // namespace morvanex::lcfilter::designer
