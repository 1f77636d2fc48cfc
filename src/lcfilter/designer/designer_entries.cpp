// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/designer_entries.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "common/si_number.h"

namespace morvanex::lcfilter::designer {

namespace designer_entries {

using synthesis::Family;
using synthesis::Refusal;
using synthesis::ResponseType;
using synthesis::StopbandGiven;

// NaN and infinity both fail this, so they are refused like zero or negative values.
bool positive_finite(double v) {
    return v > 0 && std::isfinite(v);
}

// The caption comes from box_caption for the current response, so a bandpass refusal names the box
// by its bandpass caption.
BoxRefusal refusal(Box box, ResponseType response, const std::string& why) {
    return {box, box_caption(box, response) + ": " + why};
}

// Which boxes the design reads for these choices.
bool reads(Box box, const Choices& c) {
    // Only a bandpass with the coupled-resonator topology counts. A lowpass or highpass never
    // reads the coil or Q boxes, whatever topology is chosen.
    const bool coupled_resonators = coupled(c);
    // Ripple is read for every rippled family in either topology. The two stopband boxes are read
    // only for a ladder whose family has a stopband, and then only the one that stopband_given
    // selects. Bandwidth is read for a bandpass only. Order, cutoff and both resistances fall
    // through to true and are always read.
    switch (box) {
        case Box::Inductance:
        case Box::CoilQ:
        case Box::CapacitorQ:
            return coupled_resonators;
        case Box::Ripple:
            return synthesis::has_ripple(c.family);
        case Box::StopAttenuation:
            return !coupled_resonators && synthesis::has_stopband(c.family) &&
                   c.stopband_given == StopbandGiven::Attenuation;
        case Box::StopEdge:
            return !coupled_resonators && synthesis::has_stopband(c.family) &&
                   c.stopband_given == StopbandGiven::Edge;
        case Box::Bandwidth:
            return c.response == ResponseType::Bandpass;
        case Box::Order:
        case Box::Cutoff:
        case Box::SourceR:
        case Box::LoadR:
            break;
    }
    return true;
}

// The hint follows the box's unit string. Units other than "Hz", "Ω" and "H" get the bare sentence
// ending in a period.
std::string not_a_number(const std::string& text, Box box) {
    std::string why = "\"" + text + "\" is not a number";
    if (box_unit(box) == "Hz") return why + " (Hz; suffixes such as 30M or 7.3M are taken).";
    if (box_unit(box) == "Ω") return why + " (ohms; suffixes such as 1.2k are taken).";
    if (box_unit(box) == "H") return why + " (henries; suffixes such as 1.5u or 820n are taken).";
    return why + ".";
}

// The value of a box, or the refusal of a text that is no number.
std::variant<double, BoxRefusal> value_of(const Entered& e, Box box) {
    // The box's unit is passed to the parser, so its unit name can follow the number in the text.
    const std::optional<double> v = parse_si_number(e.text(box), box_unit(box));
    if (!v) return refusal(box, e.choices.response, not_a_number(e.text(box), box));
    return *v;
}

// A bandpass falls out of the switch to the width wording, since there the stop edge is compared
// with the passband as a width rather than with the cutoff.
std::string stop_edge_beyond(ResponseType response) {
    switch (response) {
        case ResponseType::Lowpass:
            return "must lie above the cutoff.";
        case ResponseType::Highpass:
            return "must lie below the cutoff.";
        case ResponseType::Bandpass:
            break;
    }
    return "the stopband must be wider than the passband.";
}

// This maps a synthesis refusal onto the one box the user should change, with a message in that
// box's caption.
BoxRefusal box_of(Refusal why, const Settings& s) {
    const ResponseType r = s.response;
    // When the stopband edge is entered, the attenuation is derived from it. Attenuation refusals
    // are then named on the edge box with advice to move it, rather than on a box that was not
    // read.
    const bool edge_given =
        synthesis::has_stopband(s.family) && s.stopband_given == StopbandGiven::Edge;
    switch (why) {
        case Refusal::OrderOutOfRange:
            return refusal(Box::Order, r,
                           "a whole number from 2 to " +
                               std::to_string(synthesis::max_order(s.family)) + " for " +
                               std::string(synthesis::family_name(s.family)) + " ladders.");
        case Refusal::RippleOutOfRange:
            return refusal(Box::Ripple, r, "from 0.001 to 3 dB.");
        case Refusal::AttenuationNotAboveRipple:
            if (edge_given) {
                return refusal(Box::StopEdge, r,
                               "so close to the passband that the stopband would lose no more "
                               "than the ripple; move it further out or raise the order.");
            }
            return refusal(Box::StopAttenuation, r, "must be above the ripple.");
        case Refusal::AttenuationTooHigh:
            if (edge_given) {
                return refusal(Box::StopEdge, r,
                               "so far out that the stopband would lose more than 300 dB; "
                               "bring it closer or lower the order.");
            }
            return refusal(Box::StopAttenuation, r, "at most 300 dB.");
        case Refusal::StopEdgeNotBeyondPassEdge:
            return refusal(Box::StopEdge, r, stop_edge_beyond(r));
        // If the source is not positive it is blamed; otherwise the load is. With both bad, the
        // source is named.
        case Refusal::ResistanceNotPositive:
            return refusal(positive_finite(s.source_ohms) ? Box::LoadR : Box::SourceR, r,
                           "must be above 0 Ω.");
        // For a bandpass the centre is tested first, then the bandwidth; otherwise the pass edge
        // is tested. When those are all positive, the stop edge is the box left to blame.
        case Refusal::FrequencyNotPositive: {
            Box box = Box::StopEdge;
            if (r == ResponseType::Bandpass) {
                if (!positive_finite(s.center_hz))
                    box = Box::Cutoff;
                else if (!positive_finite(s.bandwidth_hz))
                    box = Box::Bandwidth;
            } else if (!positive_finite(s.pass_edge_hz)) {
                box = Box::Cutoff;
            }
            return refusal(box, r, "must be above 0 Hz.");
        }
        // As above, the source is named unless it is in range, and then the load is named.
        case Refusal::ResistanceOutOfRange:
            return refusal(
                synthesis::resistance_in_range(s.source_ohms) ? Box::LoadR : Box::SourceR, r,
                "from 0.1 Ω to 1 MΩ.");
        case Refusal::LoadRatioOutOfRange:
            return refusal(Box::LoadR, r, "within a factor of 1000 of the source resistance.");
        case Refusal::FrequencyOutOfRange: {
            Box box = Box::StopEdge;
            if (r == ResponseType::Bandpass) {
                if (!synthesis::frequency_in_range(s.center_hz))
                    box = Box::Cutoff;
                else if (!synthesis::frequency_in_range(s.bandwidth_hz))
                    box = Box::Bandwidth;
            } else if (!synthesis::frequency_in_range(s.pass_edge_hz)) {
                box = Box::Cutoff;
            }
            return refusal(box, r, "from 1 Hz to 10 GHz.");
        }
        // No single part is named: a bandpass points at its bandwidth, the others at their cutoff.
        case Refusal::PartOutOfRange:
            return refusal(r == ResponseType::Bandpass ? Box::Bandwidth : Box::Cutoff, r,
                           "these settings ask for a part below 0.001 pF (or pH) or from 1000 GF "
                           "(or GH) up, which no ladder of real parts holds.");
        // These refusals have no box of their own, so a value-initialised BoxRefusal is returned.
        case Refusal::None:
        case Refusal::LoadTooCloseToSource:
        case Refusal::LoadOnOtherSide:
        case Refusal::NoPositiveLadder:
            break;
    }
    return {};
}

}  // namespace designer_entries

bool box_read(Box box, const Choices& choices) {
    return designer_entries::reads(box, choices);
}

BoxRefusal box_refusal(synthesis::Refusal why, const Settings& s) {
    return designer_entries::box_of(why, s);
}

// The box's enum value indexes kBoxSpecs, so that table must list its specs in the order of Box.
const BoxSpec& box_spec(Box box) {
    return kBoxSpecs[static_cast<std::size_t>(box)];
}

std::string_view box_name(Box box) {
    return box_spec(box).name;
}

std::string box_caption(Box box, synthesis::ResponseType response) {
    const BoxSpec& spec = box_spec(box);
    return std::string(response == synthesis::ResponseType::Bandpass ? spec.bandpass_caption
                                                                     : spec.caption);
}

std::string_view box_unit(Box box) {
    return box_spec(box).unit;
}

// Both the bandpass response and the coupled topology are needed.
bool coupled(const Choices& c) {
    return c.response == synthesis::ResponseType::Bandpass &&
           c.topology == Topology::CoupledResonators;
}

// The five choices are set from a braced list, so any other Choices member takes its default. The
// Cutoff box holds the centre for a bandpass and the pass edge otherwise. The coil and Q boxes
// keep the text of a freshly made Entered.
Entered entered_of(const Settings& s) {
    Entered e;
    e.choices = {s.family, s.response, s.first_element, s.even_form, s.stopband_given};
    const bool bandpass = s.response == synthesis::ResponseType::Bandpass;
    e.text(Box::Order) = std::to_string(s.order);
    e.text(Box::Ripple) = plain_text(s.ripple_db);
    e.text(Box::StopAttenuation) = plain_text(s.stop_attenuation_db);
    e.text(Box::StopEdge) = si_text(s.stop_edge_hz);
    e.text(Box::Cutoff) = si_text(bandpass ? s.center_hz : s.pass_edge_hz);
    e.text(Box::Bandwidth) = si_text(s.bandwidth_hz);
    e.text(Box::SourceR) = si_text(s.source_ohms);
    e.text(Box::LoadR) = si_text(s.load_ohms);
    return e;
}

// The result starts from `kept`, so fields no read box covers keep their earlier values. Boxes are
// parsed in kBoxes order, and the first text that is no number is refused.
std::variant<Settings, BoxRefusal> read_design(const Entered& entered, const Settings& kept) {
    using namespace designer_entries;
    Settings s = kept;
    const Choices& c = entered.choices;
    s.family = c.family;
    s.response = c.response;
    s.first_element = c.first_element;
    s.even_form = c.even_form;
    s.stopband_given = c.stopband_given;
    for (Box box : kBoxes) {
        if (!reads(box, c) || box == Box::Inductance || box == Box::CoilQ ||
            box == Box::CapacitorQ) {
            continue;
        }
        const auto v = value_of(entered, box);
        if (const auto* refused = std::get_if<BoxRefusal>(&v)) return *refused;
        const double value = std::get<double>(v);
        switch (box) {
            case Box::Order:
                // Beyond any order offered, so that the range check refuses it (and no
                // conversion of a huge or fractional value to int happens).
                s.order = whole_in(value, 0, 1000) ? static_cast<int>(value) : 0;
                break;
            case Box::Ripple:
                s.ripple_db = value;
                break;
            case Box::StopAttenuation:
                s.stop_attenuation_db = value;
                break;
            case Box::StopEdge:
                s.stop_edge_hz = value;
                break;
            case Box::Cutoff:
                (s.response == ResponseType::Bandpass ? s.center_hz : s.pass_edge_hz) = value;
                break;
            case Box::Bandwidth:
                s.bandwidth_hz = value;
                break;
            case Box::SourceR:
                s.source_ohms = value;
                break;
            case Box::LoadR:
                s.load_ohms = value;
                break;
            case Box::Inductance:
            case Box::CoilQ:
            case Box::CapacitorQ:
                break;  // a ladder reads none of these
        }
    }
    // Ranges are judged only after every read box has parsed, so a text error anywhere is reported
    // before any range error.
    const Refusal why = synthesis::field_refusal(s);
    if (why != Refusal::None) return box_of(why, s);
    return s;
}

// The result starts from `base`, so boxes a coupled design does not read, such as the stopband
// boxes, keep their text. A lossless part leaves its Q box empty.
Entered entered_of(const CoupledSettings& s, Entered base) {
    Entered& e = base;
    e.choices.family = s.family;
    e.choices.response = synthesis::ResponseType::Bandpass;
    e.choices.topology = Topology::CoupledResonators;
    e.choices.end_match = s.end_match;
    e.choices.bandwidth_is = s.bandwidth_is;
    e.text(Box::Order) = std::to_string(s.resonators);
    e.text(Box::Ripple) = plain_text(s.ripple_db);
    e.text(Box::Cutoff) = si_text(s.center_hz);
    e.text(Box::Bandwidth) = si_text(s.bandwidth_hz);
    e.text(Box::SourceR) = si_text(s.source_ohms);
    e.text(Box::LoadR) = si_text(s.load_ohms);
    e.text(Box::Inductance) = si_text(s.inductance_h);
    e.text(Box::CoilQ) = s.coil_q ? plain_text(*s.coil_q) : std::string();
    e.text(Box::CapacitorQ) = s.capacitor_q ? plain_text(*s.capacitor_q) : std::string();
    return e;
}

// Family and resonator refusals are both shown on the Order box. EndMatch has no box of its own
// and falls through, with SourceR, to the Source R box.
Box box_of(CoupledField field) {
    switch (field) {
        case CoupledField::Family:
        case CoupledField::Resonators:
            return Box::Order;
        case CoupledField::Ripple:
            return Box::Ripple;
        case CoupledField::Centre:
            return Box::Cutoff;
        case CoupledField::Bandwidth:
            return Box::Bandwidth;
        case CoupledField::Inductance:
            return Box::Inductance;
        case CoupledField::CoilQ:
            return Box::CoilQ;
        case CoupledField::CapacitorQ:
            return Box::CapacitorQ;
        case CoupledField::LoadR:
            return Box::LoadR;
        case CoupledField::SourceR:
        case CoupledField::EndMatch:
            break;
    }
    return Box::SourceR;
}

// Unlike read_design, this starts from a default CoupledSettings, not from kept settings. Boxes
// that are not read keep 0 in `values`. A Q box that is blank, or holds only spaces and tabs, is a
// lossless part; any other text must parse.
std::variant<CoupledSettings, BoxRefusal> read_coupled(const Entered& entered) {
    using namespace designer_entries;
    const Choices& c = entered.choices;
    CoupledSettings s;
    s.family = c.family;
    s.end_match = c.end_match;
    s.bandwidth_is = c.bandwidth_is;
    std::array<double, kBoxes.size()> values{};
    for (Box box : kBoxes) {
        if (!reads(box, c)) continue;
        // An empty Q box is a lossless part.
        if ((box == Box::CoilQ || box == Box::CapacitorQ) &&
            entered.text(box).find_first_not_of(" \t") == std::string::npos) {
            values[static_cast<std::size_t>(box)] = 0;
            continue;
        }
        const auto v = value_of(entered, box);
        if (const auto* refused = std::get_if<BoxRefusal>(&v)) return *refused;
        values[static_cast<std::size_t>(box)] = std::get<double>(v);
    }
    const auto value = [&](Box box) { return values[static_cast<std::size_t>(box)]; };
    const auto given = [&](Box box) {
        return entered.text(box).find_first_not_of(" \t") != std::string::npos;
    };
    // A value that whole_in rejects becomes 0. That is below kMinResonators, so field_refusal
    // refuses it on the Order box.
    s.resonators = whole_in(value(Box::Order), 0, 1000) ? static_cast<int>(value(Box::Order)) : 0;
    // Without ripple in the family, the default ripple_db stays; it is never judged.
    if (synthesis::has_ripple(c.family)) s.ripple_db = value(Box::Ripple);
    s.center_hz = value(Box::Cutoff);
    s.bandwidth_hz = value(Box::Bandwidth);
    s.source_ohms = value(Box::SourceR);
    s.load_ohms = value(Box::LoadR);
    s.inductance_h = value(Box::Inductance);
    // `given` looks at the text, not the value, so a blank box leaves the optional empty while an
    // entered 0 sets it and is then refused.
    if (given(Box::CoilQ)) s.coil_q = value(Box::CoilQ);
    if (given(Box::CapacitorQ)) s.capacitor_q = value(Box::CapacitorQ);
    if (const auto why = field_refusal(s)) return BoxRefusal{box_of(why->field), why->message};
    return s;
}

// Ripple, stopband, cutoff and resistance boxes are parsed whatever family is chosen; bandwidth is
// parsed only for a bandpass. Skipped slots stay 0.
std::variant<MaskEntered, BoxRefusal> read_mask(const Entered& entered) {
    using namespace designer_entries;
    const ResponseType r = entered.choices.response;
    MaskEntered m;
    m.response = r;
    double values[kBoxes.size()] = {};
    for (Box box : {Box::Ripple, Box::StopAttenuation, Box::StopEdge, Box::Cutoff, Box::Bandwidth,
                    Box::SourceR, Box::LoadR}) {
        if (box == Box::Bandwidth && r != ResponseType::Bandpass) continue;
        const auto v = value_of(entered, box);
        if (const auto* refused = std::get_if<BoxRefusal>(&v)) return *refused;
        values[static_cast<std::size_t>(box)] = std::get<double>(v);
    }
    const auto value = [&](Box box) { return values[static_cast<std::size_t>(box)]; };
    m.cutoff_hz = value(Box::Cutoff);
    m.bandwidth_hz = value(Box::Bandwidth);
    m.stop_edge_hz = value(Box::StopEdge);
    // Refused as a design with the stopband edge given would be, box by box.
    Settings asked;
    asked.family = Family::Elliptic;
    asked.order = 5;
    asked.ripple_db = value(Box::Ripple);
    asked.stopband_given = StopbandGiven::Attenuation;
    asked.stop_attenuation_db = value(Box::StopAttenuation);
    asked.response = r;
    // The cutoff fills both the pass edge and the centre, so whichever one the response reads is
    // set.
    asked.pass_edge_hz = asked.center_hz = m.cutoff_hz;
    asked.bandwidth_hz = m.bandwidth_hz;
    asked.stop_edge_hz = m.stop_edge_hz;
    asked.source_ohms = value(Box::SourceR);
    asked.load_ohms = value(Box::LoadR);
    // The first pass gives the attenuation and judges ripple, attenuation and the other fields.
    // The second gives the edge so that the edge's place against the passband is judged too.
    Refusal why = synthesis::field_refusal(asked);
    if (why == Refusal::None) {
        asked.stopband_given = StopbandGiven::Edge;
        why = synthesis::field_refusal(asked);
        // With the edge given, the attenuation a 5th-order ladder would reach is judged; the
        // mask only asks the edge to lie beyond the passband.
        if (why == Refusal::AttenuationNotAboveRipple || why == Refusal::AttenuationTooHigh) {
            why = Refusal::None;
        }
    }
    // Attenuation refusals can only come from the first pass, so they are named on the attenuation
    // box. The edge refusals are named with the edge given.
    if (why != Refusal::None) {
        asked.stopband_given =
            why == Refusal::StopEdgeNotBeyondPassEdge || why == Refusal::FrequencyNotPositive
                ? StopbandGiven::Edge
                : StopbandGiven::Attenuation;
        return box_of(why, asked);
    }
    // The lowpass the response type maps onto, its passband edge at 1 Hz.
    double ratio = m.stop_edge_hz / m.cutoff_hz;
    if (r == ResponseType::Highpass) ratio = m.cutoff_hz / m.stop_edge_hz;
    if (r == ResponseType::Bandpass) ratio = m.stop_edge_hz / m.bandwidth_hz;
    m.lowpass.pass_edge_hz = 1;
    m.lowpass.stop_edge_hz = ratio;
    m.lowpass.ripple_db = asked.ripple_db;
    m.lowpass.attenuation_db = asked.stop_attenuation_db;
    m.lowpass.source_ohms = asked.source_ohms;
    m.lowpass.load_ohms = asked.load_ohms;
    m.lowpass.first_element = entered.choices.first_element;
    return m;
}

// This starts from `kept` and takes the family, order, ripple, form and resistances from the fit.
// The stopband is set as given by edge, at the mask's edge, with the mask's attenuation.
Settings fit_as_entered(const synthesis::FamilyFit& fit, const MaskEntered& mask,
                        const Settings& kept) {
    Settings s = kept;
    const Settings& f = fit.settings;
    s.family = f.family;
    s.order = f.order;
    s.ripple_db = f.ripple_db;
    s.first_element = f.first_element;
    s.even_form = f.even_form;
    s.stopband_given = synthesis::StopbandGiven::Edge;
    s.stop_attenuation_db = mask.lowpass.attenuation_db;
    s.stop_edge_hz = mask.stop_edge_hz;
    s.source_ohms = f.source_ohms;
    s.load_ohms = f.load_ohms;
    s.response = mask.response;
    // The fit's passband edge over the mask's: 1 for the equal-ripple families, the 3 dB
    // point of the monotonic ones (their loss at the mask's edge is the ripple).
    const double p = f.pass_edge_hz / mask.lowpass.pass_edge_hz;
    // Example: p = 1.2 makes a 10 MHz lowpass cutoff 12 MHz and a 10 MHz highpass 8.33 MHz. It
    // widens a 400 kHz bandpass to 480 kHz, with the centre left as the mask's.
    switch (mask.response) {
        case synthesis::ResponseType::Lowpass:
            s.pass_edge_hz = mask.cutoff_hz * p;
            break;
        case synthesis::ResponseType::Highpass:
            s.pass_edge_hz = mask.cutoff_hz / p;
            break;
        case synthesis::ResponseType::Bandpass:
            s.center_hz = mask.cutoff_hz;
            s.bandwidth_hz = mask.bandwidth_hz * p;
            break;
    }
    return s;
}

}  // namespace morvanex::lcfilter::designer
