// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/parts_state.h"

#include <algorithm>
#include <cmath>

#include "afpsn/parts/owned_values.h"

namespace morvanex::afpsn {
namespace parts_state {

PartsRefusal owned_refusal(OwnedValues::Refusal r) {
    switch (r) {
        case OwnedValues::Refusal::Empty:
            return PartsRefusal::OwnedEmpty;
        case OwnedValues::Refusal::NotANumber:
            return PartsRefusal::OwnedNotANumber;
        case OwnedValues::Refusal::UnknownSuffix:
            return PartsRefusal::OwnedUnknownSuffix;
        case OwnedValues::Refusal::NotPositive:
            return PartsRefusal::OwnedNotPositive;
        case OwnedValues::Refusal::OutOfRange:
            return PartsRefusal::OwnedOutOfRange;
        case OwnedValues::Refusal::None:
            break;
    }
    return PartsRefusal::None;
}

PartsRefusal level_refusal(PartsSettings::Refusal r) {
    switch (r) {
        case PartsSettings::Refusal::LevelLow:
            return PartsRefusal::LevelLow;
        case PartsSettings::Refusal::LevelHigh:
            return PartsRefusal::LevelHigh;
        case PartsSettings::Refusal::LevelOrder:
            return PartsRefusal::LevelOrder;
        case PartsSettings::Refusal::NoOwnedValues:  // the list was read before: never here
            return PartsRefusal::OwnedEmpty;
        case PartsSettings::Refusal::None:
            break;
    }
    return PartsRefusal::None;
}

// The network's own parts, each resistor one part of its exact value.
PartsList ideal_list(const Network& network) {
    PartsList list;
    const LinePoles poles = poles_of(network);
    for (bool upper : {true, false}) {
        const auto& line = upper ? network.upper : network.lower;
        const auto& line_poles = upper ? poles.upper : poles.lower;
        auto& built = upper ? list.upper : list.lower;
        for (std::size_t i = 0; i < line.size(); ++i) {
            built.push_back({line_poles[i], line[i].c_nf, {line[i].r_kohm * 1000, 0}});
        }
    }
    return list;
}

bool same_parts(const Network& a, const Network& b) {
    const auto same_line = [](const std::vector<Section>& x, const std::vector<Section>& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                          [](const Section& s, const Section& t) {
                              return s.r_kohm == t.r_kohm && s.c_nf == t.c_nf &&
                                     s.r_in_kohm == t.r_in_kohm && s.r_fb_kohm == t.r_fb_kohm;
                          });
    };
    return same_line(a.upper, b.upper) && same_line(a.lower, b.lower);
}

}  // namespace parts_state

// The entry is checked whole before anything is kept: the owned text is parsed only when Owned is
// chosen, then the level range is checked, and only then are entry_ and settings_ written, so a
// refusal leaves both as they were. refused_value_ is cleared first, so it stays empty after a
// success or after a level refusal.
PartsRefusal PartsState::accept(const PartsEntry& entered) {
    refused_value_.clear();
    PartsSettings s;
    s.capacitors = entered.capacitors;
    s.resistors = entered.resistors;
    s.r_low_kohm = entered.r_low_kohm;
    s.r_high_kohm = entered.r_high_kohm;
    // With another source the owned list is not parsed, so a bad owned text is not refused until
    // Owned is chosen.
    if (entered.capacitors == CapacitorSource::Owned) {
        const OwnedValues owned = parse_owned_values(entered.owned_text);
        if (owned.refusal != OwnedValues::Refusal::None) {
            refused_value_ = owned.offending;
            return parts_state::owned_refusal(owned.refusal);
        }
        s.owned_nf = owned.nf;
    } else {
        s.owned_nf = settings_.owned_nf;  // kept for when the list is chosen again
    }
    const PartsRefusal refusal = parts_state::level_refusal(s.check());
    if (refusal != PartsRefusal::None) return refusal;
    entry_ = entered;
    // Equal settings skip the search, so the measured capacitors stay; for example, editing the
    // owned text while E12 is chosen stores the entry and keeps the list.
    if (s == settings_) return PartsRefusal::None;
    settings_ = s;
    search();
    return PartsRefusal::None;
}

// ideal_ is compared before it is overwritten; clearing has_poles_ makes the inner build_for
// search even when the poles and the band are the same.
void PartsState::build_for(const Network& as_designed, const LinePoles& poles, const Band& band) {
    // The ideal parts may differ at the same poles.
    if (!ideal_ || !parts_state::same_parts(*ideal_, as_designed)) has_poles_ = false;
    ideal_ = as_designed;
    build_for(poles, band);
}

// Search with has_poles_ false drops searched_, missing_ and every measurement.
void PartsState::build_nothing() {
    has_poles_ = false;
    ideal_.reset();
    search();
}

// has_poles_ is part of the test so that the first call always searches, even if the default
// poles_ and band_ happen to match.
void PartsState::build_for(const LinePoles& poles, const Band& band) {
    if (has_poles_ && poles.upper == poles_.upper && poles.lower == poles_.lower && band == band_) {
        return;
    }
    poles_ = poles;
    band_ = band;
    has_poles_ = true;
    search();
}

// The !(measured_nf > 0) form also refuses NaN; line lengths are read from searched_, which list_
// copies, so both have the same sections.
bool PartsState::measure(SectionPlace place, double measured_nf) {
    if (!list_ || !(measured_nf > 0) || !std::isfinite(measured_nf) || place.section < 0) {
        return false;
    }
    const auto& line = place.upper ? searched_->upper : searched_->lower;
    if (place.section >= static_cast<int>(line.size())) return false;
    // A measurement, not another part: a capacitor far from the one it stands for was not
    // bought for this section (or was typed in the wrong unit).
    const double bought = line[static_cast<std::size_t>(place.section)].c_nf;
    // With kMeasuredFactor 2, a list capacitor of 10 nF accepts 5 to 20 nF; 100 nF, or 10 typed in
    // µF, is refused.
    if (!(measured_nf >= bought / kMeasuredFactor && measured_nf <= bought * kMeasuredFactor)) {
        return false;
    }
    // Measuring the same section again replaces the earlier value.
    measured_[place] = measured_nf;
    apply_measured();
    return true;
}

void PartsState::clear_measured() {
    measured_.clear();
    apply_measured();
}

void PartsState::search() {
    // Another search may pick other capacitors: what was measured belongs to the old ones.
    measured_.clear();
    searched_.reset();
    missing_.reset();
    if (!has_poles_) return;
    // Ideal with no ideal network, as after the poles-only build_for, falls through to the
    // capacitor search; only that search can set missing_.
    if (settings_.capacitors == CapacitorSource::Ideal && ideal_) {
        searched_ = parts_state::ideal_list(*ideal_);
        apply_measured();
        return;
    }
    PartsSearch found = capacitors_first(poles_, settings_, band_);
    searched_ = std::move(found.list);
    missing_ = found.missing;
    apply_measured();
}

// The list is rebuilt from searched_ on every call, so each measured section is trimmed once from
// its bought part rather than again from an earlier trim. Every key in measured_ was
// bounds-checked by measure and the map is emptied on each search, so the indexing stays in range.
// The list is then rated and its sensitivities taken over band_.
void PartsState::apply_measured() {
    list_ = searched_;
    sensitivity_ = {};
    if (!list_) return;
    for (const auto& [place, nf] : measured_) {
        auto& line = place.upper ? list_->upper : list_->lower;
        BuiltSection& s = line[static_cast<std::size_t>(place.section)];
        s = trimmed_section(s, nf, settings_.resistors);
    }
    rate_parts(*list_, band_);
    sensitivity_ = sensitivities(list_->network(), band_);
}

}  // namespace morvanex::afpsn
