// SPDX-License-Identifier: GPL-3.0-or-later
// The fewest parts for a lowpass mask: for each family the lowest order whose ladder keeps
// the passband within the ripple up to the passband edge and the attenuation from the
// stopband edge on, with its count of inductors and capacitors and its margin at the stop
// edge as the engine computes it.
//
// Both figures count from the ladder's own best transmission, so that unequal terminations
// (whose flat loss no lowpass ladder avoids) do not eat the ripple. The equal-ripple families
// take the mask's ripple and edges as their own; the monotonic ones (Butterworth, Bessel,
// Gaussian, Legendre) are scaled so that their loss at the passband edge is the ripple.
#pragma once

#include <vector>

#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::synthesis {

struct Mask {
    double pass_edge_hz = 7.3e6;
    double ripple_db = 0.1;
    double stop_edge_hz = 14.6e6;
    double attenuation_db = 50;
    double source_ohms = 50;
    double load_ohms = 50;
    // Taken where the order and terminations allow it (an even order between unequal ones
    // may need the other).
    FirstElement first_element = FirstElement::ShuntCapacitor;

    // The ripple, attenuation, resistances and frequencies refused as Settings::check()
    // refuses them; StopEdgeNotBeyondPassEdge for a stop edge at or below the passband edge.
    Refusal check() const;
};

// The lowest order of a family that meets the mask or, when not even its highest orders do,
// the one of those two that comes closest (its margin below 0). Order 0: the family can
// build no ladder for the mask's terminations at all.
struct FamilyFit {
    Family family = Family::Butterworth;
    bool met = false;
    int order = 0;
    int inductors = 0;
    int capacitors = 0;
    double margin_db = 0;  // attenuation at the stop edge beyond the asked
    Settings settings;     // the lowpass that meets it
};

struct MaskSearch {
    Refusal refusal = Refusal::None;
    std::vector<FamilyFit> fits;  // one per family, in the order of kFamilies

    // The fit with the fewest parts (then the fewest inductors); nullptr when none meets.
    const FamilyFit* fewest_parts() const;
};

MaskSearch search_mask(const Mask& mask);

}  // namespace morvanex::lcfilter::synthesis
