// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list of a PSN without its widgets, as the response and optimum windows keep it:
// the settings in force (where the capacitors come from, how resistors are made, the range of
// the impedance level), the poles to build, the list found or the pole that cannot be placed,
// the capacitors the builder measured, and what each section's parts cost when they are off.
// Settings entered are applied or refused as a whole; a refusal changes nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "afpsn/parts/capacitors_first.h"
#include "afpsn/parts/sensitivity.h"

namespace morvanex::afpsn {

// What the boxes hold: the owned values as typed, read only when they are to be used.
struct PartsEntry {
    CapacitorSource capacitors = CapacitorSource::Ideal;
    ResistorMake resistors = ResistorMake::E96Pair;
    std::string owned_text = "1n 2.2n 4.7n 10n 22n 47n";
    double r_low_kohm = 1;
    double r_high_kohm = 100;
};

enum class PartsRefusal {
    None,
    OwnedEmpty,
    OwnedNotANumber,
    OwnedUnknownSuffix,
    OwnedNotPositive,
    OwnedOutOfRange,
    LevelLow,
    LevelHigh,
    LevelOrder,
};

// A section of the list by line and number (from 0).
struct SectionPlace {
    bool upper = true;
    int section = 0;
    auto operator<=>(const SectionPlace&) const = default;
};

// How far a measured capacitor may lie from the part it replaces.
constexpr double kMeasuredFactor = 2;

class PartsState {
  public:
    // Ideal parts until other settings are accepted.
    PartsState() { settings_.capacitors = CapacitorSource::Ideal; }

    // Refused, or applied and the list searched again when the settings changed. A search
    // drops the capacitors measured: it may pick others.
    PartsRefusal accept(const PartsEntry& entered);
    // The owned value the last refusal quotes (empty when it quotes none).
    const std::string& refused_value() const { return refused_value_; }
    const PartsEntry& entry() const { return entry_; }
    const PartsSettings& settings() const { return settings_; }

    // The poles to build over the band, searched for when they or the band changed.
    void build_for(const LinePoles& poles, const Band& band);
    // The poles to build, with Ideal parts listed as the network's own R and C (which may
    // have been rounded away from those poles).
    void build_for(const Network& as_designed, const LinePoles& poles, const Band& band);
    // Nothing to build: no list.
    void build_nothing();

    // A capacitor measured: its section gets the resistor that restores its pole. False (and
    // nothing changes) without a list, for a section the list has not, or for a value that is
    // not within a factor of kMeasuredFactor of the capacitor the list has there.
    bool measure(SectionPlace place, double measured_nf);
    void clear_measured();
    const std::map<SectionPlace, double>& measured() const { return measured_; }

    // The list as it will be bought (with the measured capacitors and their resistors), or
    // the pole that cannot be placed; neither before build_for.
    const std::optional<PartsList>& list() const { return list_; }
    const std::optional<PoleOutOfReach>& missing() const { return missing_; }
    const NetworkSensitivity& sensitivity() const { return sensitivity_; }

  private:
    void search();
    void apply_measured();

    PartsEntry entry_;
    std::string refused_value_;
    PartsSettings settings_;
    LinePoles poles_;
    std::optional<Network> ideal_;
    Band band_;
    bool has_poles_ = false;
    std::map<SectionPlace, double> measured_;
    std::optional<PartsList> searched_;  // before any capacitor was measured
    std::optional<PartsList> list_;
    std::optional<PoleOutOfReach> missing_;
    NetworkSensitivity sensitivity_;
};

}  // namespace morvanex::afpsn
