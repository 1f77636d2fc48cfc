// SPDX-License-Identifier: GPL-3.0-or-later
// A PSN one can build: capacitors from a series the builder buys (E6, E12, E24) or from the
// values they own, then each resistor made for its section's pole from one E96 part or a
// series pair. The impedance level of each section is free within a range, so the search
// picks, for every pole, the capacitor whose resistor the parts hit best, and then trades
// the close runners-up against each other on the worst in-band suppression of the network.
#pragma once

#include <optional>
#include <vector>

#include "afpsn/network/band.h"
#include "afpsn/network/response.h"
#include "afpsn/parts/resistor_choice.h"

namespace morvanex::afpsn {

enum class CapacitorSource { Ideal, E6, E12, E24, Owned };

// Outside these a section's resistor is no longer a sensible load for an op-amp, or a
// capacitor becomes absurd.
inline constexpr double kLowestLevelKohm = 0.01;
inline constexpr double kHighestLevelKohm = 10000;

struct PartsSettings {
    CapacitorSource capacitors = CapacitorSource::E12;
    std::vector<double> owned_nf;  // the values owned, for CapacitorSource::Owned
    ResistorMake resistors = ResistorMake::E96Pair;
    double r_low_kohm = 1;  // each section's resistor lies within this range
    double r_high_kohm = 100;

    enum class Refusal {
        None,
        NoOwnedValues,  // the owned values are to be used, and there are none
        LevelLow,       // the range's low end is no number from 0.01 to 10000 kOhm
        LevelHigh,      // the same for its high end
        LevelOrder,     // the low end at or above the high end
    };
    Refusal check() const;
    bool operator==(const PartsSettings&) const = default;
};

// One section as it is bought.
struct BuiltSection {
    double pole_hz = 0;  // the pole the section is made for
    double c_nf = 0;
    BuiltResistor r;
    double r_kohm() const { return r.ohms() / 1000; }
    // The pole the parts give: 1 / (2 pi R C).
    double built_pole_hz() const;
    // With equal 10 kOhm input and feedback resistors, as every network of the windows.
    Section section() const;
};

struct PartsList {
    std::vector<BuiltSection> upper;
    std::vector<BuiltSection> lower;
    WorstSuppression worst;  // of network() over the band searched for
    Network network() const;
};

// The poles of each line, as the sections are ordered.
struct LinePoles {
    std::vector<double> upper;
    std::vector<double> lower;
};
LinePoles poles_of(const Network& network);

// A pole that no capacitor of the source places within the resistor range.
struct PoleOutOfReach {
    bool upper_line = true;
    int section = 0;  // from 0
    double pole_hz = 0;
    double c_low_nf = 0;  // the capacitors that would: from c_low_nf to c_high_nf
    double c_high_nf = 0;
};

struct PartsSearch {
    std::optional<PartsList> list;          // found
    std::optional<PoleOutOfReach> missing;  // or the first pole that cannot be placed
};

// The parts for the poles over the band; settings that fail check() find nothing. For
// CapacitorSource::Ideal every section gets the exact C of the range's middle resistance
// (the geometric mean) and that resistance as one part of no series.
PartsSearch capacitors_first(const LinePoles& poles, const PartsSettings& settings,
                             const Band& band);

// The section rebuilt round a capacitor measured at `measured_nf`: the resistor that restores
// its pole, of the make given. A measured value that is not a positive finite number leaves
// the section as it was.
BuiltSection trimmed_section(const BuiltSection& section, double measured_nf, ResistorMake make);

// The worst in-band suppression of the list as it stands, after any section changed.
void rate_parts(PartsList& list, const Band& band);

}  // namespace morvanex::afpsn
