// SPDX-License-Identifier: GPL-3.0-or-later
// What the LC designer window's boxes and choices hold, read as synthesis settings: each box's
// text (frequencies and resistances with SI suffixes, "30M", "7.3M", "50"), and the box a
// refusal names. A box the choices do not read (the bandwidth of a lowpass, the stopband of
// a Chebyshev ladder) is never looked at, whatever it holds.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "lcfilter/designer/coupled/coupled_settings.h"
#include "lcfilter/synthesis/mask_search.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::designer {

using synthesis::Settings;

enum class Box {
    Order,
    Ripple,
    StopAttenuation,
    StopEdge,
    Cutoff,
    Bandwidth,
    SourceR,
    LoadR,
    Inductance,  // coupled resonators: the coil every resonator has
    CoilQ,       // its unloaded Q; empty: lossless
    CapacitorQ,  // the capacitors' Q; empty: lossless
};

// One row per box: the control's name, its caption (the bandpass's own where it differs:
// "Centre" for the cutoff, "Stop width" for the stop edge) and the unit its value is in.
struct BoxSpec {
    Box box;
    std::string_view name;
    std::string_view caption;
    std::string_view bandpass_caption;
    std::string_view unit;  // "Hz", "Ω", "dB", "H"; none for the order and the Qs
};
inline constexpr std::array<BoxSpec, 11> kBoxSpecs{{
    {Box::Order, "Order", "Order", "Order", ""},
    {Box::Ripple, "Ripple", "Ripple", "Ripple", "dB"},
    {Box::StopAttenuation, "StopAttenuation", "Stop attenuation", "Stop attenuation", "dB"},
    {Box::StopEdge, "StopEdge", "Stop edge", "Stop width", "Hz"},
    {Box::Cutoff, "Cutoff", "Cutoff", "Centre", "Hz"},
    {Box::Bandwidth, "Bandwidth", "Bandwidth", "Bandwidth", "Hz"},
    {Box::SourceR, "SourceR", "Source R", "Source R", "Ω"},
    {Box::LoadR, "LoadR", "Load R", "Load R", "Ω"},
    {Box::Inductance, "Inductance", "Inductance", "Inductance", "H"},
    {Box::CoilQ, "CoilQ", "Coil Q", "Coil Q", ""},
    {Box::CapacitorQ, "CapacitorQ", "Capacitor Q", "Capacitor Q", ""},
}};
inline constexpr std::array<Box, kBoxSpecs.size()> kBoxes = [] {
    std::array<Box, kBoxSpecs.size()> boxes{};
    for (std::size_t i = 0; i < kBoxSpecs.size(); ++i) boxes[i] = kBoxSpecs[i].box;
    return boxes;
}();

const BoxSpec& box_spec(Box box);
std::string_view box_name(Box box);
std::string box_caption(Box box, synthesis::ResponseType response);
std::string_view box_unit(Box box);

// A bandpass as today's ladder of series and parallel resonators, or as resonators of one
// coil coupled by capacitors at their tops.
enum class Topology { Ladder, CoupledResonators };

struct Choices {
    synthesis::Family family = synthesis::Family::Chebyshev;
    synthesis::ResponseType response = synthesis::ResponseType::Lowpass;
    synthesis::FirstElement first_element = synthesis::FirstElement::ShuntCapacitor;
    synthesis::EvenOrderForm even_form = synthesis::EvenOrderForm::Plain;
    synthesis::StopbandGiven stopband_given = synthesis::StopbandGiven::Attenuation;
    Topology topology = Topology::Ladder;
    EndMatch end_match = EndMatch::SeriesCapacitor;
    BandwidthIs bandwidth_is = BandwidthIs::PassbandEdge;
};

// Whether the choices ask for coupled resonators (a bandpass of that topology).
bool coupled(const Choices& c);

struct Entered {
    Choices choices;
    std::array<std::string, kBoxes.size()> texts;

    std::string& text(Box box) { return texts[static_cast<std::size_t>(box)]; }
    const std::string& text(Box box) const { return texts[static_cast<std::size_t>(box)]; }
};

// Whether a design with these choices reads the box.
bool box_read(Box box, const Choices& choices);

// What the boxes show for settings: the choices and every box's text, frequencies with their
// SI suffix ("7.3M"), so that reading them back gives the same settings.
Entered entered_of(const Settings& s);

// A box whose text is no number, or whose value the design refuses, with the message.
struct BoxRefusal {
    Box box = Box::Order;
    std::string message;
};

// The box a refusal of settings names, and why in words; for the refusals of a value (not
// those of a ladder that cannot be built).
BoxRefusal box_refusal(synthesis::Refusal why, const Settings& s);

// What the boxes show for a coupled-resonator design, over `base` (the ladder's boxes).
Entered entered_of(const CoupledSettings& s, Entered base);

// The coupled-resonator settings the boxes ask for (the choices ask for them); refused as
// read_design refuses. An empty Q box is a lossless part.
std::variant<CoupledSettings, BoxRefusal> read_coupled(const Entered& entered);
// The box a coupled design's refusal names.
Box box_of(CoupledField field);

// The settings a design is asked for: the boxes the choices read, and `kept`'s values for
// the others. Refused when a box read is no number or check()'s field ranges refuse it;
// whether a ladder can be built is not asked here.
std::variant<Settings, BoxRefusal> read_design(const Entered& entered, const Settings& kept);

// The mask the fewest-parts search is asked for: the passband edge, ripple, stop edge and
// attenuation, and the resistances, whatever the family.
struct MaskEntered {
    synthesis::ResponseType response = synthesis::ResponseType::Lowpass;
    double cutoff_hz = 0;     // the passband edge, or the centre of a bandpass
    double bandwidth_hz = 0;  // bandpass
    double stop_edge_hz = 0;  // as the StopEdge box takes it (a width for a bandpass)
    synthesis::Mask lowpass;  // the same mask as a lowpass at 1 Hz
};
std::variant<MaskEntered, BoxRefusal> read_mask(const Entered& entered);

// The settings of a fit of the lowpass mask (at 1 Hz) as the shape and frequencies entered.
Settings fit_as_entered(const synthesis::FamilyFit& fit, const MaskEntered& mask,
                        const Settings& kept);

}  // namespace morvanex::lcfilter::designer
