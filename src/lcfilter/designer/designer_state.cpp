// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/designer_state.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <variant>

#include "common/numbers.h"
#include "common/si_number.h"
#include "lcfilter/designer/coupled/coupled_texts.h"
#include "lcfilter/designer/designer_plot.h"
#include "lcfilter/designer/designer_texts.h"
#include "lcfilter/designer/from_lc_window.h"
#include "lcfilter/netlist.h"

namespace morvanex::lcfilter::designer {

namespace designer_state {

using synthesis::Refusal;

// These three refusals mean no ladder can be built for the values, as opposed to a box value being
// refused; only these lead to the search for alternatives.
bool unrealizable(Refusal why) {
    return why == Refusal::LoadTooCloseToSource || why == Refusal::LoadOnOtherSide ||
           why == Refusal::NoPositiveLadder;
}

// A load the ladder needs exactly is a boundary: typed back from a box it might fall on the
// wrong side. Rounded away from the source to four significant digits it reads back whole
// and still builds (a load further away only spends a little of the ripple).
Settings with_typable_load(Settings s, const Settings& asked) {
    // An alternative that kept the asked load is left as it is.
    if (s.load_ohms == asked.load_ohms) return s;
    // The scale keeps four significant digits. For a load of 73.4567 Ω, floor(log10) is 1, so the
    // scale is 0.01 and steps is 7345.67. Above a 50 Ω source, ceil gives 73.46 Ω; a load below
    // the source is floored, which also moves it away.
    const double scale = std::pow(10.0, std::floor(std::log10(s.load_ohms)) - 3);
    const double steps = s.load_ohms / scale;
    const double rounded =
        (s.load_ohms > s.source_ohms ? std::ceil(steps) : std::floor(steps)) * scale;
    Settings t = s;
    // The double the text reads as, so that the box shows exactly these digits.
    const std::string text = decimal_text(rounded, 4);
    // Parsing the printed text makes load_ohms exactly the double the box will read back.
    std::from_chars(text.data(), text.data() + text.size(), t.load_ohms);
    // If the rounded load fails the field checks, the unrounded alternative is kept.
    return t.check() == Refusal::None ? t : s;
}

// A fifth-order 0.1 dB Chebyshev lowpass at 7.3 MHz, with its stop edge at twice that and 50 Ω at
// both ends.
Settings default_settings() {
    Settings s;
    s.family = synthesis::Family::Chebyshev;
    s.order = 5;
    s.ripple_db = 0.1;
    s.response = synthesis::ResponseType::Lowpass;
    s.pass_edge_hz = 7.3e6;
    s.stop_edge_hz = 14.6e6;
    s.stop_attenuation_db = 50;
    s.source_ohms = s.load_ohms = 50;
    return s;
}

}  // namespace designer_state

// accept leaves the topology at Ladder, so the coupled design computed next is held but not shown.
LcDesignerState::LcDesignerState() {
    const Settings s = designer_state::default_settings();
    accept(s, synthesis::design(s));
    // The coupled resonators' own defaults wait in their boxes: three on a 1.5 µH coil.
    coupled_ = design_coupled(coupled_settings_);
}

// Coupled choices go to their own reader. Otherwise boxes the choices do not read take their
// values from the current settings_.
Outcome LcDesignerState::design(const Entered& entered) {
    if (designer::coupled(entered.choices)) return design_coupled_from(entered);
    const auto read = read_design(entered, settings_);
    if (const auto* refused = std::get_if<BoxRefusal>(&read)) {
        return {Outcome::Kind::BoxRefused, refused->box, refused->message};
    }
    return design(std::get<Settings>(read));
}

// There are three outcomes: a built ladder replaces the shown design; an unrealizable one keeps it
// and offers alternatives; any other refusal names a box.
Outcome LcDesignerState::design(const Settings& s) {
    synthesis::RealLadder built = synthesis::design(s);
    const synthesis::Refusal why = built.refusal;
    if (why == synthesis::Refusal::None) {
        accept(s, std::move(built));
        return {};
    }
    if (designer_state::unrealizable(why)) {
        // settings_ and the ladder stay as before, so the window still shows the last design that
        // was built.
        unrealized_ = s;
        alternatives_.clear();
        for (const Settings& a : synthesis::realizable_alternatives(s)) {
            alternatives_.push_back(designer_state::with_typable_load(a, s));
        }
        std::string message = unrealizable_text(s, why);
        message += alternatives_.empty() ? " No ladder near it can be built."
                                         : " See the nearest ladders that can be built.";
        // The Order box is only a placeholder here; the Unrealizable kind is what the caller acts
        // on.
        return {Outcome::Kind::Unrealizable, Box::Order, message};
    }
    // The attenuation a stopband edge gives is judged by the synthesis alone.
    BoxRefusal refused = box_refusal(why, s);
    // Keeps the box that box_refusal chose, but replaces its message with the part out of range
    // and the limits.
    if (why == synthesis::Refusal::PartOutOfRange) {
        refused.message = box_caption(refused.box, s.response) + ": " + built.part_out_of_range +
                          " would lie below 0.001 pF (or pH) or from 1000 GF (or GH) up, which "
                          "no ladder of real parts holds.";
    }
    return {Outcome::Kind::BoxRefused, refused.box, refused.message};
}

// On any refusal nothing in the state changes. On success, settings_ and ladder_ are kept, so the
// ladder boxes and a later switch back still have them.
Outcome LcDesignerState::design_coupled_from(const Entered& entered) {
    const auto read = read_coupled(entered);
    if (const auto* refused = std::get_if<BoxRefusal>(&read)) {
        return {Outcome::Kind::BoxRefused, refused->box, refused->message};
    }
    const CoupledSettings& s = std::get<CoupledSettings>(read);
    CoupledDesign d = design_coupled(s);
    if (d.refusal) return {Outcome::Kind::BoxRefused, box_of(d.refusal->field), d.refusal->message};
    coupled_settings_ = s;
    coupled_ = std::move(d);
    // Figures are computed after both members are assigned, since they read the stored settings
    // and design.
    figures_ = designer::coupled_figures(coupled_settings_, coupled_);
    topology_ = Topology::CoupledResonators;
    plot_ = coupled_plot(coupled_settings_, coupled_);
    alternatives_.clear();
    return {};
}

const circuit::FilterCircuit& LcDesignerState::circuit() const {
    return shows_coupled() ? coupled_.circuit : ladder_.circuit;
}

const std::vector<synthesis::Part>& LcDesignerState::parts() const {
    return shows_coupled() ? coupled_.parts : ladder_.parts;
}

Entered LcDesignerState::shown() const {
    Entered e = entered_of(settings_);
    if (synthesis::has_stopband(settings_.family)) {
        // The stopband in force, whichever of its two figures was given: the edge the
        // attenuation set, or the attenuation the edge gives.
        Settings in_force = settings_;
        // The prototype's stop edge is relative to the passband. A 7.3 MHz lowpass with edge 2
        // shows 14.6 MHz; a highpass divides instead, and a bandpass gives a stop width in
        // bandwidths.
        const double edge = ladder_.prototype.stop_edge;
        switch (settings_.response) {
            case synthesis::ResponseType::Lowpass:
                in_force.stop_edge_hz = settings_.pass_edge_hz * edge;
                break;
            case synthesis::ResponseType::Highpass:
                in_force.stop_edge_hz = settings_.pass_edge_hz / edge;
                break;
            case synthesis::ResponseType::Bandpass:
                in_force.stop_edge_hz = settings_.bandwidth_hz * edge;
                break;
        }
        in_force.stop_attenuation_db = ladder_.prototype.stop_attenuation_db;
        const Entered figures = entered_of(in_force);
        // When the edge is 0 the prototype gave no stop edge, and the boxes keep their texts.
        // Otherwise only the derived figure is replaced; the given one keeps its typed text.
        if (edge > 0) {
            const Box derived = settings_.stopband_given == synthesis::StopbandGiven::Attenuation
                                    ? Box::StopEdge
                                    : Box::StopAttenuation;
            e.text(derived) = figures.text(derived);
        }
    }
    // Built over e, so a coupled view keeps the ladder's boxes and the ladder view can borrow the
    // coil boxes.
    const Entered coupled = entered_of(coupled_settings_, e);
    // The coil's boxes and choices keep the coupled design's values under a ladder too.
    for (Box b : {Box::Inductance, Box::CoilQ, Box::CapacitorQ}) e.text(b) = coupled.text(b);
    e.choices.end_match = coupled.choices.end_match;
    e.choices.bandwidth_is = coupled.choices.bandwidth_is;
    return shows_coupled() ? coupled : e;
}

std::vector<std::string> LcDesignerState::figure_lines() const {
    if (!shows_coupled()) {
        // Tap figures exist only after design_from_lc built a tapped bandpass.
        if (!taps_) return {};
        const auto figures = [](const std::optional<BandFigures>& f) -> std::string {
            if (!f) return "no solution from the engine";
            return "ripple " + fixed_decimal_text(f->ripple_db, 2) + " dB, centre loss " +
                   fixed_decimal_text(f->centre_loss_db, 2) + " dB";
        };
        const std::string taps = si_text(taps_->tap_ohms, 4, "Ω");
        return {"The LC window's divider (its high-Q formula) at " + taps +
                    " taps: " + figures(taps_->classic) + " (engine).",
                "This ladder, its " + taps + " taps computed exactly and its end coils retuned: " +
                    figures(taps_->exact) + " (engine)."};
    }
    return coupled_figure_lines(coupled_settings_, coupled_, figures_);
}

Outcome LcDesignerState::design_from_lc(const lcfilter::Settings& lc) {
    const Settings s = designer_settings(lc);
    const Outcome outcome = design(s);
    // Taps are added only for a bandpass that was built with the LC window's tap on; any other
    // outcome returns unchanged.
    if (!outcome.done() || !lc.tap_on() || s.response != synthesis::ResponseType::Bandpass) {
        return outcome;
    }
    // The circuit is replaced first, and the parts and plot are then derived from it. taps_ is set
    // last because design() went through accept, which reset it.
    ladder_.circuit = with_exact_taps(ladder_.circuit, lc.z_change, s.center_hz);
    ladder_.parts = synthesis::parts_of(ladder_.circuit);
    plot_ = insertion_loss_plot(settings_, ladder_.circuit);
    // Compares the LC window's own circuit, divided by its formula, with this ladder's exact taps,
    // both at the same centre and bandwidth.
    taps_ = TapComparison{lc.z_change,
                          band_figures(lcfilter::filter_circuit(lc), s.center_hz, s.bandwidth_hz),
                          band_figures(ladder_.circuit, s.center_hz, s.bandwidth_hz)};
    return outcome;
}

Outcome LcDesignerState::find_fewest(const Entered& entered) {
    const auto read = read_mask(entered);
    if (const auto* refused = std::get_if<BoxRefusal>(&read)) {
        return {Outcome::Kind::BoxRefused, refused->box, refused->message};
    }
    mask_ = std::get<MaskEntered>(read);
    // Only the search and the mask are stored; the shown design does not change until a fit is
    // taken.
    search_ = synthesis::search_mask(mask_->lowpass);
    return {};
}

Outcome LcDesignerState::take_fit(std::size_t row) {
    // Rows with order 0 hold no ladder. A missing mask means find_fewest has not succeeded yet.
    if (!mask_ || row >= search_.fits.size() || search_.fits[row].order == 0) {
        return {Outcome::Kind::BoxRefused, Box::Order, "That row holds no ladder to take."};
    }
    return design(fit_as_entered(search_.fits[row], *mask_, settings_));
}

Outcome LcDesignerState::take_alternative(std::size_t row) {
    if (row >= alternatives_.size()) {
        return {Outcome::Kind::BoxRefused, Box::Order, "There is no such alternative."};
    }
    // A copy, not a reference: design() clears alternatives_ both on success (in accept) and on an
    // unrealizable refusal.
    const Settings chosen = alternatives_[row];
    return design(chosen);
}

std::string LcDesignerState::title() const {
    if (shows_coupled()) return coupled_title(coupled_settings_);
    if (taps_) {
        return design_title(settings_, ladder_.prototype) + ", tapped at " +
               si_text(taps_->tap_ohms, 6, "Ω");
    }
    return design_title(settings_, ladder_.prototype);
}

// Every built ladder passes through here, which drops taps, alternatives and the coupled view and
// redraws the plot from the new circuit.
void LcDesignerState::accept(const Settings& s, synthesis::RealLadder ladder) {
    settings_ = s;
    ladder_ = std::move(ladder);
    topology_ = Topology::Ladder;
    taps_.reset();
    plot_ = insertion_loss_plot(settings_, ladder_.circuit);
    alternatives_.clear();
}

}  // namespace morvanex::lcfilter::designer
