// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/parts/capacitors_first.h"

#include <algorithm>
#include <cmath>

#include "common/e_series.h"
#include "afpsn/network/network_stages.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace capacitors_first_search {

// How many of each pole's best candidates the network-wide search trades against each other,
// and how many times it goes round all poles at most.
constexpr std::size_t kRunnersUp = 6;
// Caps trade_runners_up at three passes over every pole, even when each pass still finds a gain.
// The search therefore costs at most 3 × poles × (kRunnersUp − 1) evaluations of worst_suppression
// beyond the first.
constexpr int kMostRounds = 3;
// An exchange must gain at least this much to count: below it the figure is rounding.
constexpr double kLeastGainDb = 1e-6;

// Both ends are inclusive. A NaN level fails both comparisons, so check() refuses it.
bool level_in_limits(double kohm) {
    return kohm >= kLowestLevelKohm && kohm <= kHighestLevelKohm;
}

// C (nF) that places `pole_hz` with R (kOhm): 2 pi f R C = 1.
double capacitance_nf(double pole_hz, double r_kohm) {
    // With f in Hz and R in kOhm, 1e9 / (2 pi f R·1000) nF reduces to 1e6 / (2 pi f R). For
    // example, 1 kHz with 10 kOhm gives about 15.9 nF.
    return 1e6 / (2 * PAI * pole_hz * r_kohm);
}

// The same relation solved for R. For example, 1 kHz with 15.9 nF gives about 10 kOhm.
double resistance_kohm(double pole_hz, double c_nf) {
    return 1e6 / (2 * PAI * pole_hz * c_nf);
}

// The bounds are inclusive. Owned values keep the order of owned_nf. Ideal yields no values,
// because capacitors_first handles it without calling here.
std::vector<double> capacitors_between(const PartsSettings& s, double low_nf, double high_nf) {
    switch (s.capacitors) {
        case CapacitorSource::E6:
            return series_values_between(ESeries::E6, low_nf, high_nf);
        case CapacitorSource::E12:
            return series_values_between(ESeries::E12, low_nf, high_nf);
        case CapacitorSource::E24:
            return series_values_between(ESeries::E24, low_nf, high_nf);
        case CapacitorSource::Owned: {
            std::vector<double> owned;
            for (double c : s.owned_nf) {
                if (c >= low_nf && c <= high_nf) owned.push_back(c);
            }
            return owned;
        }
        case CapacitorSource::Ideal:
            break;
    }
    return {};
}

// The log ratio weighs a pole high by a factor of 1.1 the same as one low by 1/1.1, since both
// errors are about 0.095.
struct Candidate {
    BuiltSection section;
    double pole_error = 0;  // |ln(built pole / pole)|
};

// Every capacitor that puts the pole's resistor within the range, best first.
std::vector<Candidate> candidates_for(double pole_hz, const PartsSettings& s) {
    std::vector<Candidate> found;
    // C falls as R rises, so the highest resistor bounds the lowest capacitor. For a 1 kHz pole
    // with R from 1 to 100 kOhm, C runs from about 1.59 to 159 nF.
    const double c_low = capacitance_nf(pole_hz, s.r_high_kohm);
    const double c_high = capacitance_nf(pole_hz, s.r_low_kohm);
    for (double c : capacitors_between(s, c_low, c_high)) {
        BuiltSection b{pole_hz, c,
                       choose_resistor(resistance_kohm(pole_hz, c) * 1000, s.resistors)};
        found.push_back({b, std::abs(std::log(b.built_pole_hz() / pole_hz))});
    }
    // A stable sort leaves candidates with equal errors in the order the source listed them.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.pole_error < b.pole_error;
    });
    // Only the kRunnersUp closest candidates take part in the trading.
    if (found.size() > kRunnersUp) found.resize(kRunnersUp);
    return found;
}

// The pole's candidates with each one's fitted stage, so that trading them costs no fit.
struct PoleChoice {
    // stages[k] is read as candidate k's fitted stage.
    std::vector<Candidate> candidates;
    std::vector<circuit::Rational> stages;
    // Indexes both vectors. After the sort, 0 is the candidate with the smallest pole error.
    std::size_t chosen = 0;
};

// Returns one PoleChoice per pole, in pole order, or an empty vector at the first pole with no
// candidate. That pole is recorded only if `missing` is still empty, so an earlier miss is kept.
std::vector<PoleChoice> choices_for(const std::vector<double>& poles, const PartsSettings& s,
                                    bool upper, std::optional<PoleOutOfReach>& missing) {
    std::vector<PoleChoice> line;
    for (std::size_t i = 0; i < poles.size(); ++i) {
        PoleChoice p;
        p.candidates = candidates_for(poles[i], s);
        if (p.candidates.empty()) {
            if (!missing) {
                // The capacitor range reported is the one candidates_for searched, so the message
                // can name the values that would fit.
                missing = PoleOutOfReach{upper, static_cast<int>(i), poles[i],
                                         capacitance_nf(poles[i], s.r_high_kohm),
                                         capacitance_nf(poles[i], s.r_low_kohm)};
            }
            return {};
        }
        // All candidates go in as the upper line of a throwaway network, so one network_stages
        // call fits them together.
        Network one;
        for (const Candidate& c : p.candidates) one.upper.push_back(c.section.section());
        p.stages = network_stages(one).upper;
        line.push_back(std::move(p));
    }
    return line;
}

// Assembles the network's stages from each pole's current choice, without fitting anything again.
NetworkStages chosen_stages(const std::vector<PoleChoice>& upper,
                            const std::vector<PoleChoice>& lower) {
    NetworkStages n;
    for (const PoleChoice& p : upper) n.upper.push_back(p.stages[p.chosen]);
    for (const PoleChoice& p : lower) n.lower.push_back(p.stages[p.chosen]);
    return n;
}

// Each pole in turn takes the runner-up that improves the worst in-band suppression most,
// until a round improves nothing.
void trade_runners_up(std::vector<PoleChoice>& upper, std::vector<PoleChoice>& lower,
                      const Band& band) {
    NetworkStages stages = chosen_stages(upper, lower);
    // A smaller figure counts as better throughout this search.
    double worst = worst_suppression(stages, band.low, band.high).suppression_db;
    for (int round = 0; round < kMostRounds; ++round) {
        bool improved = false;
        // Upper line first, then lower, each pole in order. A pole tried later in a round already
        // sees the choices changed earlier in that round.
        for (auto* line : {&upper, &lower}) {
            for (std::size_t i = 0; i < line->size(); ++i) {
                PoleChoice& p = (*line)[i];
                // A reference into `stages`, so each candidate is tried by swapping this one entry
                // in place.
                auto& stage = (line == &upper ? stages.upper : stages.lower)[i];
                for (std::size_t k = 0; k < p.candidates.size(); ++k) {
                    if (k == p.chosen) continue;
                    stage = p.stages[k];
                    const double w = worst_suppression(stages, band.low, band.high).suppression_db;
                    // A gain must exceed kLeastGainDb. For example, going from −40.0 to
                    // −40.0000005 dB does not count.
                    if (w < worst - kLeastGainDb) {
                        worst = w;
                        p.chosen = k;
                        improved = true;
                    }
                    // Restores the entry to the current choice, which may just have become k, so
                    // the next candidate is measured against the best network found so far.
                    stage = p.stages[p.chosen];
                }
            }
        }
        // A round that changed no choice ends the search before kMostRounds is reached.
        if (!improved) break;
    }
}

std::vector<BuiltSection> chosen_sections(const std::vector<PoleChoice>& line) {
    std::vector<BuiltSection> out;
    for (const PoleChoice& p : line) out.push_back(p.candidates[p.chosen].section);
    return out;
}

// Exact capacitors for one common resistance. The resistor is given as its ohms with a second
// field of 0.
std::vector<BuiltSection> ideal_sections(const std::vector<double>& poles, double r_kohm) {
    std::vector<BuiltSection> out;
    for (double f : poles) out.push_back({f, capacitance_nf(f, r_kohm), {r_kohm * 1000, 0}});
    return out;
}

}  // namespace capacitors_first_search

// Tests run in a fixed order and the first failure is reported. Equal ends give LevelOrder.
PartsSettings::Refusal PartsSettings::check() const {
    using capacitors_first_search::level_in_limits;
    if (capacitors == CapacitorSource::Owned && owned_nf.empty()) return Refusal::NoOwnedValues;
    if (!level_in_limits(r_low_kohm)) return Refusal::LevelLow;
    if (!level_in_limits(r_high_kohm)) return Refusal::LevelHigh;
    if (!(r_low_kohm < r_high_kohm)) return Refusal::LevelOrder;
    return Refusal::None;
}

// Uses the bought resistor, so the result differs from pole_hz by the resistor's rounding and by
// the capacitor's series step.
double BuiltSection::built_pole_hz() const {
    return 1e6 / (2 * PAI * r_kohm() * c_nf);
}

Section BuiltSection::section() const {
    return Section{r_kohm(), c_nf};
}

Network PartsList::network() const {
    Network n;
    for (const BuiltSection& s : upper) n.upper.push_back(s.section());
    for (const BuiltSection& s : lower) n.lower.push_back(s.section());
    return n;
}

LinePoles poles_of(const Network& network) {
    LinePoles p;
    // Gives one pole per section, in section order, by the same 1 / (2 pi R C) as built_pole_hz.
    for (const Section& s : network.upper) p.upper.push_back(1e6 / (2 * PAI * s.r_kohm * s.c_nf));
    for (const Section& s : network.lower) p.lower.push_back(1e6 / (2 * PAI * s.r_kohm * s.c_nf));
    return p;
}

PartsSearch capacitors_first(const LinePoles& poles, const PartsSettings& settings,
                             const Band& band) {
    namespace search = capacitors_first_search;
    PartsSearch found;
    // Refused settings return with both list and missing empty.
    if (settings.check() != PartsSettings::Refusal::None) return found;
    PartsList list;
    if (settings.capacitors == CapacitorSource::Ideal) {
        // The geometric mean of the range. For example, 1 to 100 kOhm gives 10 kOhm.
        const double middle = std::sqrt(settings.r_low_kohm * settings.r_high_kohm);
        list.upper = search::ideal_sections(poles.upper, middle);
        list.lower = search::ideal_sections(poles.lower, middle);
    } else {
        // The upper line is searched first, so when both lines miss, the upper line's miss is the
        // one reported.
        std::vector<search::PoleChoice> upper =
            search::choices_for(poles.upper, settings, true, found.missing);
        std::vector<search::PoleChoice> lower =
            search::choices_for(poles.lower, settings, false, found.missing);
        // Any missing pole stops the search before trading, and no list is returned.
        if (found.missing) return found;
        search::trade_runners_up(upper, lower, band);
        list.upper = search::chosen_sections(upper);
        list.lower = search::chosen_sections(lower);
    }
    // Both branches are rated the same way, so list.worst is always filled when a list is
    // returned.
    rate_parts(list, band);
    found.list = std::move(list);
    return found;
}

BuiltSection trimmed_section(const BuiltSection& section, double measured_nf, ResistorMake make) {
    // NaN, zero, negative and infinite measurements all fall through here.
    if (!(measured_nf > 0) || !std::isfinite(measured_nf)) return section;
    // The resistor is made for the design pole, not the built pole. For example, 1 kHz with 10.08
    // nF measured asks for about 15.79 kOhm.
    const double target_ohm =
        capacitors_first_search::resistance_kohm(section.pole_hz, measured_nf) * 1000;
    return {section.pole_hz, measured_nf, choose_resistor(target_ohm, make)};
}

void rate_parts(PartsList& list, const Band& band) {
    // Rates the network made from the bought sections, so a trimmed section's new resistor and
    // capacitor count.
    list.worst = worst_suppression(list.network(), band.low, band.high);
}

}  // namespace morvanex::afpsn
