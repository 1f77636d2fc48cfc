// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/xtal_state.h"

#include "common/numbers.h"
#include "common/si_number.h"

namespace morvanex::xtal {

LadderRequest ladder_request(const Settings& s, std::vector<Crystal> crystals) {
    LadderRequest r;
    r.crystals = std::move(crystals);
    r.prototype = *prototype(s.family, s.order, s.ripple_db);
    r.bandwidth_hz = s.bandwidth_hz;
    r.bandwidth_is = s.bandwidth_is;
    return r;
}

// Designs the default settings. With no placement yet, `design` uses `order` identical copies of
// the default crystal.
XtalState::XtalState() {
    design(Settings{});
}

Outcome XtalState::design(const Entered& entered) {
    auto read = read_settings(entered);
    if (auto* refusal = std::get_if<BoxRefusal>(&read))
        return {false, refusal->box, refusal->message};
    return design(std::get<Settings>(read));
}

Outcome XtalState::design(const Settings& s) {
    // Once a batch has been placed, every redesign places it again for the new settings instead of
    // falling back to identical crystals.
    if (placement_) return design_placed(s);
    return accept(s, std::vector<Crystal>(static_cast<std::size_t>(s.order), s.crystal),
                  std::nullopt, std::nullopt);
}

Outcome XtalState::design_placed(const Settings& s) {
    if (static_cast<std::size_t>(s.order) > batch_.size())
        return {false, Box::Order,
                "Order: the batch holds " + std::to_string(batch_.size()) +
                    " crystals, fewer than the " + std::to_string(s.order) + " asked for."};
    const std::vector<Crystal> filled = filled_batch(batch_, s.crystal);
    // The request's crystals are blank placeholders, one per position, which placing replaces with
    // crystals from the batch.
    LadderRequest r = ladder_request(s, std::vector<Crystal>(static_cast<std::size_t>(s.order)));
    // The widest the batch allows is that of its lowest crystals' Cp; the average's is shown.
    auto placed = xtal::place_batch(filled, r);
    // The measured-order design is kept alongside the placed one as `as_measured_` for comparison.
    auto plain = measured_order(filled, r);
    if (!placed) {
        // When no placement can be designed, the limit reported is that of the first `order`
        // crystals of the batch.
        std::vector<Crystal> first(filled.begin(), filled.begin() + s.order);
        LadderRequest limit = ladder_request(s, first);
        return {false, Box::Bandwidth,
                "Bandwidth: these crystals allow at most " +
                    si_text(xtal::max_bandwidth_hz(limit), 4, "Hz") + " (MaxBandwidth)."};
    }
    std::vector<Crystal> crystals;
    // `picks` lists batch indices by position, so `crystals` runs from the input on.
    for (int i : placed->picks) crystals.push_back(filled[static_cast<std::size_t>(i)]);
    return accept(s, std::move(crystals), std::move(placed), std::move(plain));
}

Outcome XtalState::accept(const Settings& s, std::vector<Crystal> crystals,
                          std::optional<Placement> placed, std::optional<Placement> plain) {
    const LadderRequest r = ladder_request(s, crystals);
    const double limit = xtal::max_bandwidth_hz(r);
    const auto refuse_width = [&] {
        return Outcome{false, Box::Bandwidth,
                       "Bandwidth: these crystals allow at most " + si_text(limit, 4, "Hz") +
                           " (MaxBandwidth); " + si_text(s.bandwidth_hz, 4, "Hz") + " is wider."};
    };
    // Nothing is stored until every check passes, so a refusal leaves the previous design,
    // crystals and placement untouched. A placed design is reused as it is, not redesigned.
    if (s.bandwidth_hz > limit) return refuse_width();
    auto d = placed ? std::optional<LadderDesign>(placed->design) : design_ladder(r);
    if (!d) return refuse_width();
    std::optional<std::pair<double, double>> passband;
    if (s.family == Family::Chebyshev) passband = d->edges_at(1);
    auto f = ladder_figures(d->circuit, d->centre_hz, d->bandwidth_3db_hz, passband);
    if (!f)
        return {false, Box::Bandwidth,
                "Bandwidth: the circuit engine has no answer for this ladder."};
    // Every member is replaced together, and both end matches are recomputed from the new design's
    // end resistances at its centre.
    settings_ = s;
    crystals_ = std::move(crystals);
    design_ = std::move(*d);
    figures_ = *f;
    max_bandwidth_ = limit;
    match_in_ = end_match(s.match, design_.r_in, s.system_ohms, design_.centre_hz);
    match_out_ = end_match(s.match, design_.r_out, s.system_ohms, design_.centre_hz);
    placement_ = std::move(placed);
    as_measured_ = std::move(plain);
    return {};
}

std::optional<BatchRefusal> XtalState::import_batch(std::string_view text) {
    // A refused batch returns early, before `batch_` is assigned, so the batch shown stays.
    auto parsed = parse_batch(text);
    if (auto* refusal = std::get_if<BatchRefusal>(&parsed)) return *refusal;
    batch_ = std::get<Batch>(std::move(parsed));
    if (placement_) {
        // The crystals placed were of the batch replaced: back to identical ones.
        placement_.reset();
        as_measured_.reset();
        // The outcome is ignored: these are the settings already in force, now designed with
        // identical crystals.
        design(settings_);
    }
    return std::nullopt;
}

Outcome XtalState::place_batch() {
    // An empty batch is refused here before `design_placed` checks the order against the batch
    // size.
    if (batch_.empty())
        return {false, Box::Order, "Order: there is no batch to place; import one first."};
    return design_placed(settings_);
}

void XtalState::clear_batch() {
    batch_.clear();
    if (placement_) {
        placement_.reset();
        as_measured_.reset();
        design(settings_);
    }
}

std::string XtalState::title() const {
    std::string t = "Crystal ladder, " + std::to_string(settings_.order) + " crystals, " +
                    std::string(family_name(settings_.family));
    if (settings_.family == Family::Chebyshev) t += " " + plain_text(settings_.ripple_db) + " dB";
    t += ", " + si_text(design_.centre_hz, 7, "Hz") + ", " +
         si_text(design_.bandwidth_3db_hz, 4, "Hz") + " at -3 dB";
    return t;
}

}  // namespace morvanex::xtal
