// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/designer_texts.h"

#include <cmath>

#include "common/numbers.h"
#include "common/si_number.h"

namespace morvanex::lcfilter::designer {

namespace designer_texts {

using synthesis::Family;
using synthesis::ResponseType;

// Ripple and stop attenuation in titles and alternative texts are all written through this, so
// they share one precision.
std::string db_text(double db) {
    return decimal_text(db, 4) + " dB";
}

// Only non-negative margins get an explicit "+"; a margin of exactly zero reads "+0.00 dB", so a
// mask met with nothing to spare still looks met.
std::string signed_db(double db) {
    return (db >= 0 ? "+" : "") + fixed_decimal_text(db, 2) + " dB";
}

}  // namespace designer_texts

// Bandpass breaks out of the switch, so any value other than Lowpass or Highpass ends at the
// single return below and the function never falls off its end.
std::string response_name(synthesis::ResponseType response) {
    switch (response) {
        case synthesis::ResponseType::Lowpass:
            return "lowpass";
        case synthesis::ResponseType::Highpass:
            return "highpass";
        case synthesis::ResponseType::Bandpass:
            break;
    }
    return "bandpass";
}

std::string first_element_name(synthesis::FirstElement first) {
    return first == synthesis::FirstElement::ShuntCapacitor ? "shunt C first" : "series L first";
}

// The stop attenuation comes from the prototype rather than the settings, and the load is the
// prototype's normalized load times the source: load 1 at 50 Ω gives "50 Ω to 50 Ω".
std::string design_title(const Settings& s, const synthesis::NormalizedLadder& prototype) {
    using designer_texts::db_text;
    std::string title = std::string(synthesis::family_name(s.family)) + " " +
                        response_name(s.response) + ", order " + std::to_string(s.order);
    if (synthesis::has_ripple(s.family)) title += ", " + db_text(s.ripple_db);
    // A family with a stopband whose prototype reports no positive attenuation gets no attenuation
    // in its title.
    if (synthesis::has_stopband(s.family) && prototype.stop_attenuation_db > 0) {
        title += ", " + db_text(prototype.stop_attenuation_db);
    }
    // A bandpass is named by centre and width; lowpass and highpass by their pass edge alone.
    if (s.response == synthesis::ResponseType::Bandpass) {
        title += ": " + si_text(s.center_hz, 6, "Hz") + " wide " + si_text(s.bandwidth_hz, 6, "Hz");
    } else {
        title += ": " + si_text(s.pass_edge_hz, 6, "Hz");
    }
    return title + ", " + si_text(s.source_ohms, 6, "Ω") + " to " +
           si_text(prototype.load * s.source_ohms, 6, "Ω");
}

// Any part that is not a capacitor is shown as an inductor, in henries.
std::vector<PartRow> part_rows(const std::vector<synthesis::Part>& parts) {
    std::vector<PartRow> rows;
    for (const synthesis::Part& p : parts) {
        const bool c = p.kind == synthesis::Part::Kind::Capacitor;
        rows.push_back({p.name, c ? "capacitor" : "inductor", si_text(p.value, 4, c ? "F" : "H")});
    }
    return rows;
}

// The fewest-parts row is found by address, so exactly the fit the search points to is marked;
// with a null pointer no row is.
std::vector<FitRow> fit_rows(const synthesis::MaskSearch& search) {
    const synthesis::FamilyFit* fewest = search.fewest_parts();
    std::vector<FitRow> rows;
    for (const synthesis::FamilyFit& f : search.fits) {
        FitRow row;
        row.family = std::string(synthesis::family_name(f.family));
        // Order 0 marks a family with no ladder for the terminations; its inductor and capacitor
        // counts stay empty.
        if (f.order == 0) {
            row.order = "none";
            row.margin = "no ladder for these terminations";
        } else {
            row.order = std::to_string(f.order);
            row.inductors = std::to_string(f.inductors);
            row.capacitors = std::to_string(f.capacitors);
            row.margin = designer_texts::signed_db(f.margin_db);
            // A fit that misses the mask keeps its signed margin and names the order that fell
            // short.
            if (!f.met) row.margin += " (order " + std::to_string(f.order) + " falls short)";
        }
        row.fewest = &f == fewest;
        rows.push_back(row);
    }
    return rows;
}

// The three refusals that mean the settings cannot make a ladder each get a sentence; every other
// refusal gives an empty string.
std::string unrealizable_text(const Settings& s, synthesis::Refusal why) {
    const std::string what = std::string(synthesis::family_name(s.family)) + " ladder of order " +
                             std::to_string(s.order);
    switch (why) {
        case synthesis::Refusal::LoadTooCloseToSource:
            return "An even-order " + what +
                   " passes DC at the bottom of its ripple: it needs a load further from the "
                   "source than " +
                   si_text(s.load_ohms, 6, "Ω") + " (equal terminations never work).";
        case synthesis::Refusal::LoadOnOtherSide:
            return "An even-order " + what + " with " + first_element_name(s.first_element) +
                   " needs the " +
                   (s.first_element == synthesis::FirstElement::SeriesInductor ? "larger"
                                                                               : "smaller") +
                   " resistance at the load.";
        case synthesis::Refusal::NoPositiveLadder:
            return "The stopband of this " + what +
                   " lies too close to its passband for the ripple: some inductance or "
                   "capacitance along the ladder would have to be negative.";
        default:
            break;
    }
    return {};
}

// Fields are compared in a fixed order and only the first that differs is named, so an alternative
// changing both form and load reads as the form alone; values are compared exactly, and with
// nothing different the text is "as asked".
std::string alternative_text(const Settings& asked, const Settings& alternative) {
    if (alternative.even_form != asked.even_form) {
        return alternative.even_form == synthesis::EvenOrderForm::Modified
                   ? "modified even-order form (passes DC whole)"
                   : "plain even-order form";
    }
    if (alternative.first_element != asked.first_element) {
        return first_element_name(alternative.first_element);
    }
    if (alternative.load_ohms != asked.load_ohms) {
        return "load " + si_text(alternative.load_ohms, 4, "Ω");
    }
    if (alternative.stop_attenuation_db != asked.stop_attenuation_db) {
        return "stop attenuation " + designer_texts::db_text(alternative.stop_attenuation_db);
    }
    if (alternative.stop_edge_hz != asked.stop_edge_hz) {
        // The same field is a stop width for a bandpass and a stop edge otherwise.
        return (alternative.response == synthesis::ResponseType::Bandpass ? "stop width "
                                                                          : "stop edge ") +
               si_text(alternative.stop_edge_hz, 4, "Hz");
    }
    return "as asked";
}

}  // namespace morvanex::lcfilter::designer
