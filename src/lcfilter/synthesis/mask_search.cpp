// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/mask_search.h"

#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "lcfilter/synthesis/bracketed_root.h"
#include "lcfilter/synthesis/ladder_loss.h"
#include "lcfilter/synthesis/real_ladder.h"
#include "lcfilter/synthesis/synthesis.h"

namespace morvanex::lcfilter::synthesis {

namespace {

// The monotonic families reach a ripple of 0.001 dB within this many octaves below 3 dB.
constexpr int kOctaves = 60;

Settings lowpass_for(const Mask& m, Family family, int order) {
    Settings s;
    s.family = family;
    s.order = order;
    s.ripple_db = m.ripple_db;
    s.stopband_given = StopbandGiven::Edge;
    s.stop_edge_hz = m.stop_edge_hz;
    s.response = ResponseType::Lowpass;
    s.pass_edge_hz = m.pass_edge_hz;
    s.source_ohms = m.source_ohms;
    s.load_ohms = m.load_ohms;
    s.first_element = m.first_element;
    return s;
}

// The settings as asked or, where the order and terminations refuse them, with the modified
// even-order form or the other first element; with the ladder they give.
struct Realized {
    Settings settings;
    NormalizedLadder ladder;
};

std::optional<Realized> realizable(Settings s) {
    for (int change = 0; change < 3; ++change) {
        Synthesis synthesis = synthesize(prototype_request(s));
        switch (synthesis.refusal) {
            case Refusal::None:
                return Realized{s, std::move(synthesis.ladder)};
            case Refusal::LoadTooCloseToSource:
                if (s.even_form == EvenOrderForm::Modified) return std::nullopt;
                s.even_form = EvenOrderForm::Modified;
                break;
            case Refusal::LoadOnOtherSide:
                s.first_element = s.first_element == FirstElement::ShuntCapacitor
                                      ? FirstElement::SeriesInductor
                                      : FirstElement::ShuntCapacitor;
                break;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// Where the loss of a monotonic ladder (3 dB at 1 rad/s, rising steadily from DC) reaches the
// ripple, in rad/s: the engine's loss of the ladder built for 1 Hz, on the logarithms of
// loss and frequency, along which it is nearly a straight line.
std::optional<double> ripple_edge(const NormalizedLadder& ladder, double ripple_db) {
    const LadderLoss loss(ladder_circuit(ladder, Scaling{}), ladder.peak_gain);
    const auto miss = [&](double t) {
        const auto db = loss.at(std::exp(t));
        return db ? std::log(std::max(*db, 1e-300) / ripple_db) : NAN;
    };
    // Down by octaves from the 3 dB point until the loss is below the ripple.
    double hi = 0, miss_hi = miss(hi);
    double lo = hi - std::log(2.0), miss_lo = miss(lo);
    for (int step = 0; step < kOctaves && miss_lo >= 0; ++step) {
        hi = lo;
        miss_hi = miss_lo;
        lo -= std::log(2.0);
        miss_lo = miss(lo);
    }
    if (!(miss_lo < 0) || !(miss_hi >= 0)) return std::nullopt;
    return std::exp(bracketed_root(miss, lo, hi, miss_lo, miss_hi, 1e-12));
}

// The family's ladder of one order for the mask, if it can be built, and its margin.
std::optional<FamilyFit> fit(const Mask& m, Family family, int order) {
    const std::optional<Realized> asked = realizable(lowpass_for(m, family, order));
    if (!asked) return std::nullopt;
    Settings s = asked->settings;
    const NormalizedLadder& prototype = asked->ladder;
    if (!has_ripple(family)) {
        const std::optional<double> edge = ripple_edge(prototype, m.ripple_db);
        if (!edge) return std::nullopt;
        s.pass_edge_hz = m.pass_edge_hz / *edge;
    }
    const circuit::FilterCircuit built = ladder_circuit(prototype, scaling_of(s));
    const auto stop_loss = LadderLoss(built, prototype.peak_gain).at(m.stop_edge_hz);
    if (!stop_loss) return std::nullopt;
    FamilyFit f;
    f.family = family;
    f.order = order;
    f.inductors = prototype.inductors();
    f.capacitors = prototype.capacitors();
    f.margin_db = *stop_loss - m.attenuation_db;
    f.met = f.margin_db >= 0;
    f.settings = s;
    return f;
}

}  // namespace

Refusal Mask::check() const {
    if (!(ripple_db >= kMinRippleDb && ripple_db <= kMaxRippleDb)) return Refusal::RippleOutOfRange;
    if (!(attenuation_db > ripple_db)) return Refusal::AttenuationNotAboveRipple;
    if (!(attenuation_db <= kMaxAttenuationDb)) return Refusal::AttenuationTooHigh;
    if (!positive_finite(source_ohms) || !positive_finite(load_ohms)) {
        return Refusal::ResistanceNotPositive;
    }
    if (!positive_finite(pass_edge_hz) || !positive_finite(stop_edge_hz)) {
        return Refusal::FrequencyNotPositive;
    }
    if (!resistance_in_range(source_ohms) || !resistance_in_range(load_ohms)) {
        return Refusal::ResistanceOutOfRange;
    }
    const double ratio = load_ohms / source_ohms;
    if (!(ratio <= kMaxLoadRatio && ratio >= 1 / kMaxLoadRatio)) {
        return Refusal::LoadRatioOutOfRange;
    }
    if (!frequency_in_range(pass_edge_hz) || !frequency_in_range(stop_edge_hz)) {
        return Refusal::FrequencyOutOfRange;
    }
    if (!(stop_edge_hz > pass_edge_hz)) return Refusal::StopEdgeNotBeyondPassEdge;
    return Refusal::None;
}

const FamilyFit* MaskSearch::fewest_parts() const {
    const FamilyFit* best = nullptr;
    for (const FamilyFit& f : fits) {
        if (!f.met) continue;
        const int parts = f.inductors + f.capacitors;
        if (!best || parts < best->inductors + best->capacitors ||
            (parts == best->inductors + best->capacitors && f.inductors < best->inductors)) {
            best = &f;
        }
    }
    return best;
}

MaskSearch search_mask(const Mask& mask) {
    MaskSearch search;
    search.refusal = mask.check();
    if (search.refusal != Refusal::None) return search;
    for (Family family : kFamilies) {
        FamilyFit best;
        best.family = family;
        // Within each parity the attenuation grows with the order (the even orders of some
        // families are flatter at DC than the odd ones, so the two are told apart): when the
        // highest order of each parity falls short, every order does.
        const int top = max_order(family);
        bool reachable = false;
        for (int order : {top - 1, top}) {
            const std::optional<FamilyFit> f = fit(mask, family, order);
            if (!f) continue;
            if (!best.order || f->margin_db > best.margin_db) best = *f;
            reachable = reachable || f->met;
        }
        // Otherwise the first order that meets the mask is the answer.
        for (int order = kMinOrder; reachable && order <= top; ++order) {
            const std::optional<FamilyFit> f = fit(mask, family, order);
            if (f && f->met) {
                best = *f;
                break;
            }
        }
        search.fits.push_back(best);
    }
    return search;
}

}  // namespace morvanex::lcfilter::synthesis
