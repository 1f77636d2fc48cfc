// SPDX-License-Identifier: GPL-3.0-or-later
// What a coupled-resonator bandpass is asked for: two to eight parallel resonators, every one
// with the same coil, coupled by small capacitors at their tops, and matched at each end by a
// series capacitor or a tapped pair of capacitors. The builder chooses the coil first (one
// they can wind, of known unloaded Q); the capacitors follow from it.
#pragma once

#include <optional>
#include <string>

#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::designer {

enum class EndMatch { SeriesCapacitor, TappedPair };

// What the bandwidth entered spans: the prototype's passband edge (the ripple edge of a
// Chebyshev filter, the 3 dB point of the other families), or the -3 dB points.
enum class BandwidthIs { PassbandEdge, ThreeDb };

constexpr int kMinResonators = 2;
constexpr int kMaxResonators = 8;
// The coupling formulas are narrow-band: beyond this share of the centre they mislead.
constexpr double kWidestFraction = 0.30;
// A coil one can wind.
constexpr double kMinInductanceH = 1e-9;
constexpr double kMaxInductanceH = 10;

// Which entry a refusal of these settings names.
enum class CoupledField {
    Family,
    Resonators,
    Ripple,
    Centre,
    Bandwidth,
    Inductance,
    CoilQ,
    CapacitorQ,
    SourceR,
    LoadR,
    EndMatch,
};

struct CoupledSettings {
    synthesis::Family family = synthesis::Family::Butterworth;
    int resonators = 3;
    double ripple_db = 0.1;     // Chebyshev
    double center_hz = 14.1e6;  // the geometric centre of the passband
    double bandwidth_hz = 400e3;
    BandwidthIs bandwidth_is = BandwidthIs::PassbandEdge;
    double inductance_h = 1.5e-6;
    std::optional<double> coil_q;       // unloaded; none: a lossless coil
    std::optional<double> capacitor_q;  // none: lossless capacitors
    double source_ohms = 50;
    double load_ohms = 50;
    EndMatch end_match = EndMatch::SeriesCapacitor;

    bool operator==(const CoupledSettings&) const = default;
};

// Whether a family's lowpass is a chain of resonators (every family but the elliptic).
bool all_pole(synthesis::Family family);

struct CoupledRefusal {
    CoupledField field = CoupledField::Resonators;
    std::string message;  // "Bandwidth: at most 30 % of the centre ..."; empty when none
};

// The refusal of the fields themselves (ranges, signs), before anything is designed.
std::optional<CoupledRefusal> field_refusal(const CoupledSettings& s);

}  // namespace morvanex::lcfilter::designer
