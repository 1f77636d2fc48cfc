// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/lc_design_entries.h"

#include <cctype>

#include "lcfilter/designer/designer_texts.h"

namespace morvanex::cli {

namespace lc_design_entries {

namespace designer = lcfilter::designer;
namespace synthesis = lcfilter::synthesis;
using designer::Box;

// A choice of the window as an option: each item's text on the command line.
template <class Item>
struct ChoiceOption {
    // The option's name on the command line. lc_design_inputs and lc_design_changed_options also
    // use it as the reported option name.
    std::string name;
    // Pairs each value with its command-line text, in the order the texts are offered and listed
    // in the help.
    std::vector<std::pair<Item, std::string>> items;

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item.second);
        return out;
    }
    // A value not among the items falls back to the first item's text, so items must never be
    // empty.
    const std::string& text(Item value) const {
        for (const auto& item : items) {
            if (item.first == value) return item.second;
        }
        return items.front().second;
    }
    // The current value's text is passed as the default. With the option absent, the current value
    // therefore comes back unchanged. The exception is a current value that is not offered: its
    // fallback text is the first item's, so it becomes the first item.
    Item chosen(const Arguments& arguments, Item current) const {
        const std::string given = arguments.choice(name, texts(), text(current));
        for (const auto& item : items) {
            if (item.second == given) return item.first;
        }
        return current;
    }
};

ChoiceOption<synthesis::Family> family_option() {
    ChoiceOption<synthesis::Family> option{"family", {}};
    for (synthesis::Family f : synthesis::kFamilies) {
        std::string text(synthesis::family_name(f));
        // Each family name is lower-cased to form its option text. The cast to unsigned char keeps
        // std::tolower defined for bytes above 127.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        option.items.push_back({f, text});
    }
    return option;
}

// Only three shapes are offered, lowpass, highpass and bandpass, in that order, named by
// response_name.
ChoiceOption<synthesis::ResponseType> shape_option() {
    ChoiceOption<synthesis::ResponseType> option{"shape", {}};
    for (auto r : {synthesis::ResponseType::Lowpass, synthesis::ResponseType::Highpass,
                   synthesis::ResponseType::Bandpass}) {
        option.items.push_back({r, designer::response_name(r)});
    }
    return option;
}

// The window's "shunt C" and "series L", written so as to need no quotes.
const ChoiceOption<synthesis::FirstElement> kFirstElementOption{
    "first-element",
    {{synthesis::FirstElement::ShuntCapacitor, "shunt-c"},
     {synthesis::FirstElement::SeriesInductor, "series-l"}}};
const ChoiceOption<synthesis::EvenOrderForm> kEvenOrderOption{
    "even-order",
    {{synthesis::EvenOrderForm::Plain, "plain"}, {synthesis::EvenOrderForm::Modified, "modified"}}};
// Also changed by lc_design_entered when only --stop-edge is given.
const ChoiceOption<synthesis::StopbandGiven> kStopbandByOption{
    "stopband-by",
    {{synthesis::StopbandGiven::Attenuation, "attenuation"},
     {synthesis::StopbandGiven::Edge, "edge"}}};

// lc_design_inputs reports this choice only for a bandpass.
const ChoiceOption<designer::Topology> kTopologyOption{
    "topology",
    {{designer::Topology::Ladder, "ladder"}, {designer::Topology::CoupledResonators, "coupled"}}};
const ChoiceOption<designer::EndMatch> kEndMatchOption{
    "end-match",
    {{designer::EndMatch::SeriesCapacitor, "series-c"},
     {designer::EndMatch::TappedPair, "tapped-pair"}}};
const ChoiceOption<designer::BandwidthIs> kBandwidthIsOption{
    "bandwidth-is",
    {{designer::BandwidthIs::PassbandEdge, "edge"}, {designer::BandwidthIs::ThreeDb, "3db"}}};

struct BoxOption {
    std::string name;
    Box box;
};
// This order sets the order of the boxes in the report's inputs and in the changed-options text.
const BoxOption kBoxOptions[] = {
    {"order", Box::Order},
    {"ripple", Box::Ripple},
    {"stop-attenuation", Box::StopAttenuation},
    {"stop-edge", Box::StopEdge},
    {"cutoff", Box::Cutoff},
    {"bandwidth", Box::Bandwidth},
    {"source-r", Box::SourceR},
    {"load-r", Box::LoadR},
    {"inductance", Box::Inductance},
    {"coil-q", Box::CoilQ},
    {"cap-q", Box::CapacitorQ},
};

// The box's unit: frequencies and resistances in hertz and ohms (the box takes SI suffixes
// itself, so the value goes in unscaled), dB and the order as plain numbers.
Unit box_option_unit(Box box) {
    // Dispatches on the box's unit text: Hz, dB and H each have their own unit, and no text means
    // a plain number. Any other unit text is taken as ohms.
    const std::string_view unit = designer::box_unit(box);
    if (unit == "Hz") return units::hertz(0);
    if (unit == "dB") return units::plain({"dB"});
    if (unit == "H") return units::henries(0);
    if (unit.empty()) return units::plain();
    return units::ohms(0);
}

// The boxes the fewest-parts search reads, whatever the family.
bool mask_reads(Box box, synthesis::ResponseType response) {
    // The order, the coil and the Q boxes are never read by the mask search. The bandwidth is read
    // only for a bandpass. For a lowpass, that leaves ripple, stop-attenuation, stop-edge, cutoff,
    // source-r and load-r.
    if (box == Box::Order || box == Box::Inductance || box == Box::CoilQ ||
        box == Box::CapacitorQ) {
        return false;
    }
    return box != Box::Bandwidth || response == synthesis::ResponseType::Bandpass;
}

}  // namespace lc_design_entries

std::vector<OptionSpec> lc_design_entry_options() {
    using namespace lc_design_entries;
    // Joins the texts with commas and puts "or" before the last one. For example, {"a", "b", "c"}
    // gives "a, b or c", two texts give "a or b", one gives "a", and none gives an empty string.
    const auto list = [](const std::vector<std::string>& texts) {
        std::string out;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            out += (i == 0 ? "" : i + 1 == texts.size() ? " or " : ", ") + texts[i];
        }
        return out;
    };
    return {
        {"family", "FAMILY", list(family_option().texts()) + " (default chebyshev)"},
        {"shape", "SHAPE", list(shape_option().texts()) + " (default lowpass)"},
        {"first-element", "ELEMENT",
         "shunt-c or series-l: the element next to the source, in the lowpass (default "
         "shunt-c)"},
        {"even-order", "FORM",
         "plain or modified: even-order Chebyshev and elliptic; modified passes DC whole "
         "(default plain)"},
        {"stopband-by", "GIVEN",
         "attenuation or edge: an elliptic stopband set by its attenuation or by its edge "
         "(default attenuation; edge when only --stop-edge is given)"},
        {"topology", "TOPOLOGY",
         "ladder or coupled: a bandpass as a ladder, or as resonators of one coil coupled by "
         "capacitors at their tops (default ladder)"},
        {"end-match", "MATCH",
         "series-c or tapped-pair: how coupled resonators are matched to each termination "
         "(default series-c)"},
        {"bandwidth-is", "EDGES",
         "edge or 3db: the coupled resonators' bandwidth spans the passband edges or the -3 dB "
         "points (default edge)"},
        {"order", "N", "2 to 15, elliptic 2 to 11; coupled: the resonators, 2 to 8 (default 5)"},
        {"ripple", "DB",
         "passband ripple, 0.001 to 3 dB: Chebyshev, elliptic, and the mask "
         "(default 0.1)"},
        {"stop-attenuation", "DB",
         "stopband attenuation, above the ripple: elliptic, and the mask (default 50)"},
        {"stop-edge", "HZ",
         "where the stopband begins; for a bandpass the stopband's width: elliptic, and the "
         "mask (default 14.6M)"},
        {"cutoff", "HZ", "the passband edge, or the centre of a bandpass (default 7.3M)"},
        {"bandwidth", "HZ", "the passband width of a bandpass (default 200k)"},
        {"source-r", "OHMS", "source resistance (default 50)"},
        {"load-r", "OHMS",
         "load resistance; unequal terminations cost a flat loss in the lowpass (default 50)"},
        {"inductance", "HENRIES", "coupled: the coil every resonator has (default 1.5u)"},
        {"coil-q", "Q", "coupled: the coil's unloaded Q at the centre (default lossless)"},
        {"cap-q", "Q", "coupled: the capacitors' Q (default lossless)"},
    };
}

lcfilter::designer::Entered lc_design_entered(const Arguments& arguments,
                                              lcfilter::designer::Entered shown) {
    using namespace lc_design_entries;
    // shown is taken by value, so its choices and boxes are changed in place and the result is
    // returned.
    designer::Choices& c = shown.choices;
    c.family = family_option().chosen(arguments, c.family);
    c.response = shape_option().chosen(arguments, c.response);
    c.first_element = kFirstElementOption.chosen(arguments, c.first_element);
    c.even_form = kEvenOrderOption.chosen(arguments, c.even_form);
    // Naming only the edge asks for the design from the edge: the attenuation box would
    // otherwise be read and the edge given ignored.
    if (!arguments.has("stopband-by") && arguments.has("stop-edge") &&
        !arguments.has("stop-attenuation")) {
        c.stopband_given = synthesis::StopbandGiven::Edge;
    }
    // An explicit --stopband-by still wins, because the value just set is used only as its
    // default. For example, --stop-edge 14.6M alone selects edge, but adding --stop-attenuation 60
    // keeps the shown choice.
    c.stopband_given = kStopbandByOption.chosen(arguments, c.stopband_given);
    c.topology = kTopologyOption.chosen(arguments, c.topology);
    c.end_match = kEndMatchOption.chosen(arguments, c.end_match);
    c.bandwidth_is = kBandwidthIsOption.chosen(arguments, c.bandwidth_is);
    for (const BoxOption& option : kBoxOptions) {
        // The quantity is checked against the box's unit, but only its text is stored, so the
        // window's own entry reading still parses it.
        const auto value = arguments.quantity(option.name, box_option_unit(option.box));
        // A box whose option is absent keeps the shown text.
        if (value) shown.text(option.box) = value->text;
    }
    return shown;
}

std::vector<std::pair<std::string, std::string>> lc_design_inputs(
    const lcfilter::designer::Entered& entered, bool mask) {
    using namespace lc_design_entries;
    const designer::Choices& c = entered.choices;
    std::vector<std::pair<std::string, std::string>> inputs;
    // The mask search takes no family, topology, even-order or stopband-by, so a mask reports none
    // of them.
    if (!mask) inputs.push_back({"family", family_option().text(c.family)});
    inputs.push_back({"shape", shape_option().text(c.response)});
    // Never coupled for a mask, so a mask still reports first-element.
    const bool coupled = !mask && designer::coupled(c);
    if (c.response == synthesis::ResponseType::Bandpass && !mask) {
        inputs.push_back({kTopologyOption.name, kTopologyOption.text(c.topology)});
    }
    // Coupled resonators report end-match and bandwidth-is in place of first-element.
    if (coupled) {
        inputs.push_back({kEndMatchOption.name, kEndMatchOption.text(c.end_match)});
        inputs.push_back({kBandwidthIsOption.name, kBandwidthIsOption.text(c.bandwidth_is)});
    } else {
        inputs.push_back({kFirstElementOption.name, kFirstElementOption.text(c.first_element)});
    }
    if (!mask && !coupled) {
        inputs.push_back({kEvenOrderOption.name, kEvenOrderOption.text(c.even_form)});
        // stopband-by is listed only for families that have a stopband.
        if (synthesis::has_stopband(c.family)) {
            inputs.push_back({kStopbandByOption.name, kStopbandByOption.text(c.stopband_given)});
        }
    }
    for (const BoxOption& option : kBoxOptions) {
        const bool read =
            mask ? mask_reads(option.box, c.response) : designer::box_read(option.box, c);
        if (read) inputs.push_back({option.name, entered.text(option.box)});
    }
    return inputs;
}

std::string lc_design_changed_options(const lcfilter::designer::Entered& from,
                                      const lcfilter::designer::Entered& to) {
    using namespace lc_design_entries;
    std::string out;
    const auto add = [&out](const std::string& name, const std::string& value) {
        // The first option starts with "--" and each later one with " --". The value goes in as
        // its text.
        out += (out.empty() ? "--" : " --") + name + " " + value;
    };
    const designer::Choices& a = from.choices;
    const designer::Choices& b = to.choices;
    // Every choice that differs is listed, whether or not the new settings use it.
    if (a.family != b.family) add("family", family_option().text(b.family));
    if (a.response != b.response) add("shape", shape_option().text(b.response));
    if (a.first_element != b.first_element) {
        add(kFirstElementOption.name, kFirstElementOption.text(b.first_element));
    }
    if (a.even_form != b.even_form) add(kEvenOrderOption.name, kEvenOrderOption.text(b.even_form));
    if (a.stopband_given != b.stopband_given) {
        add(kStopbandByOption.name, kStopbandByOption.text(b.stopband_given));
    }
    if (a.topology != b.topology) add(kTopologyOption.name, kTopologyOption.text(b.topology));
    if (a.end_match != b.end_match) add(kEndMatchOption.name, kEndMatchOption.text(b.end_match));
    if (a.bandwidth_is != b.bandwidth_is) {
        add(kBandwidthIsOption.name, kBandwidthIsOption.text(b.bandwidth_is));
    }
    for (const BoxOption& option : kBoxOptions) {
        // A box is listed only if `to` reads it and its text differs. The comparison is of texts,
        // so "50" and "50.0" count as a change.
        if (designer::box_read(option.box, b) && from.text(option.box) != to.text(option.box)) {
            add(option.name, to.text(option.box));
        }
    }
    return out;
}

}  // namespace morvanex::cli
