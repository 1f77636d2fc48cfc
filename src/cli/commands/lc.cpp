// SPDX-License-Identifier: GPL-3.0-or-later
// lc: the LC filter window's RUN: a lowpass, highpass or bandpass ladder of a prototype.
#include <algorithm>
#include <cctype>

#include "cli/cells.h"
#include "cli/commands/commands.h"
#include "cli/commands/response.h"
#include "cli/spice_files.h"
#include "common/numbers.h"
#include "lcfilter/messages.h"
#include "lcfilter/prototypes.h"
#include "lcfilter/response_handover.h"
#include "lcfilter/scaling.h"
#include "lcfilter/settings.h"

namespace morvanex::cli {

namespace {

using lcfilter::Entry;
using lcfilter::FilterType;

// "Cheby 0.10dB" -> "cheby0.10", "Constant K" -> "constantk".
std::string lc_method_option(lcfilter::Method method) {
    // Spaces are dropped, the caption is lowercased and a trailing "db" is cut. For example "Cheby
    // 0.10dB" becomes "cheby0.10db" and then "cheby0.10". The size guard keeps a caption of two
    // characters or fewer whole.
    std::string out;
    for (const char c : lcfilter::button_caption(method)) {
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (out.size() > 2 && out.compare(out.size() - 2, 2, "db") == 0) out.resize(out.size() - 2);
    return out;
}

// The option names follow the order of lcfilter::kMethods.
std::vector<std::string> lc_method_options() {
    std::vector<std::string> out;
    for (const lcfilter::Method m : lcfilter::kMethods) out.push_back(lc_method_option(m));
    return out;
}

lcfilter::Settings settings_from(const Arguments& arguments, Report& report) {
    lcfilter::Settings s;
    const std::string type =
        arguments.choice("type", {"lowpass", "highpass", "bandpass"}, "bandpass");
    // The filter type is chosen before the method's default is read, so that default is the method
    // the settings hold after choosing the type.
    lcfilter::choose_filter_type(s, type == "lowpass"    ? FilterType::Lowpass
                                    : type == "highpass" ? FilterType::Highpass
                                                         : FilterType::Bandpass);
    const std::string method =
        arguments.choice("method", lc_method_options(), lc_method_option(s.method));
    // The chosen option is mapped back to its method. Since choice limits it to
    // lc_method_options(), one of the methods matches.
    for (const lcfilter::Method m : lcfilter::kMethods) {
        if (lc_method_option(m) == method) s.method = m;
    }
    // std::stoi only ever sees "3", "5", "7" or "9" here.
    s.poles = std::stoi(arguments.choice("poles", {"3", "5", "7", "9"}, "5"));
    report.inputs.push_back({"type", type});
    report.inputs.push_back({"method", method});
    report.inputs.push_back({"poles", std::to_string(s.poles)});

    if (arguments.has("cutoff") && arguments.has("bandwidth")) {
        throw UsageError{"--cutoff and --bandwidth are one box: give one of them"};
    }
    const std::string centre = arguments.has("centre") ? "centre" : "center";
    // One Band entry serves both names: --cutoff when given, otherwise --bandwidth, which may be
    // absent.
    const std::string band = arguments.has("cutoff") ? "cutoff" : "bandwidth";
    // Enter in each given box, top to bottom as the window has them.
    const std::pair<std::string, Entry> boxes[] = {
        {centre, Entry::CenterFrequency},
        {band, Entry::Band},
        {"impedance", Entry::Impedance},
        {"impedance-change", Entry::ImpedanceChange},
    };
    // Frequencies are read with exponent 3, so the settings hold kilohertz, while impedances are
    // in ohms. Each box is entered in order, and a box the filter type does not take is refused by
    // accept_entry.
    for (const auto& [name, entry] : boxes) {
        const bool frequency = entry == Entry::CenterFrequency || entry == Entry::Band;
        const auto value = arguments.quantity(name, frequency ? units::hertz(3) : units::ohms(0));
        if (!value) continue;
        report.inputs.push_back({name, value->text});
        const lcfilter::EntryResult result = lcfilter::accept_entry(s, entry, value->text);
        if (result != lcfilter::EntryResult::Stored) throw Refused{lcfilter::entry_message(result)};
    }
    // After all the entries, the settings are checked as a whole, as RUN does.
    const lcfilter::Refusal refusal = lcfilter::check(s);
    if (refusal != lcfilter::Refusal::None) throw Refused{lcfilter::run_refusal_message(refusal)};
    return s;
}

Cell value_cell(const lcfilter::Value& v) {
    return unit_text_cell(v.number_text, v.number, v.unit);
}

// kHz is held with exponent 3, so 800 is shown as 800 kHz, with the text formatted by the given
// pattern.
Cell frequency_cell(double kHz, std::string_view pattern) {
    return si_cell(lcfilter::frequency_text(kHz, pattern), kHz, 3, "Hz");
}

// Lowpass and highpass: one part a position.
Table ladder_table(const lcfilter::Settings& s, const std::vector<lcfilter::Value>& values) {
    const bool lowpass = s.filter_type == FilterType::Lowpass;
    Table t{"parts",
            lowpass ? "Pi ladder (shunt C, series L)" : "T ladder (series C, shunt L)",
            {"position", "part", "value"},
            {}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Even indexes are capacitors and odd ones inductors, numbered by position: C1, L2, C3,
        // L4, C5 for five poles.
        const bool capacitor = i % 2 == 0;
        const std::string part = (capacitor ? "C" : "L") + std::to_string(i + 1);
        t.rows.push_back({plain_cell(std::to_string(i + 1), static_cast<double>(i + 1)),
                          Cell::text_only(part), value_cell(values[i])});
    }
    return t;
}

Table bandpass_table(const lcfilter::BandpassValues& values) {
    Table t{"parts",
            "Resonators (odd positions parallel to ground, even in series)",
            {"position", "resonator", "capacitor", "inductor"},
            {}};
    const auto n = values.resonators.size();
    for (std::size_t i = 0; i < n; ++i) {
        const lcfilter::Resonator& r = values.resonators[i];
        // Index 0 is position 1, so odd positions are labelled parallel and even positions series.
        t.rows.push_back({plain_cell(std::to_string(i + 1), static_cast<double>(i + 1)),
                          Cell::text_only(i % 2 == 0 ? "parallel" : "series"),
                          value_cell(r.capacitor), value_cell(r.inductor)});
    }
    return t;
}

Outcome run_lc(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "lc";
    const lcfilter::Settings s = settings_from(arguments, report);
    // With --response, the designed filter goes to the response output and the function returns at
    // once, without the tables or a SPICE file.
    if (arguments.has("response"))
        return response_outcome(lcfilter::designed_filter(s), arguments, report);
    const lcfilter::Prototype p = lcfilter::prototype(s.method, s.poles);

    // A tapped bandpass shows the impedance at its ends, z_change; every other filter shows the
    // circuit impedance.
    const bool split = s.filter_type == FilterType::Bandpass && s.tap_on();
    const double ends = split ? s.z_change : s.z_circuit;
    report.add("impedance", "Impedance", si_cell(lcfilter::impedance_text(ends), ends, 0, "ohm"));
    switch (s.filter_type) {
        case FilterType::Lowpass:
            report.add("cutoff", "Cutoff Freq =",
                       frequency_cell(s.f_band, lcfilter::patterns::lowpass_frequency));
            report.tables.push_back(
                ladder_table(s, lcfilter::lowpass_values(p, s.f_band, s.z_circuit)));
            break;
        case FilterType::Highpass:
            report.add("cutoff", "Cutoff Freq =",
                       frequency_cell(s.f_band, lcfilter::patterns::highpass_frequency));
            report.tables.push_back(
                ladder_table(s, lcfilter::highpass_values(p, s.f_band, s.z_circuit)));
            break;
        case FilterType::Bandpass: {
            report.add("centre", "Center Freq =",
                       frequency_cell(s.f_center, lcfilter::patterns::bandpass_frequency));
            report.add("passband", "Passband Freq =",
                       frequency_cell(s.f_band, lcfilter::patterns::bandpass_frequency));
            const lcfilter::BandpassValues values =
                lcfilter::bandpass_values(p, s.f_band, s.f_center, s.z_circuit, s.z_change);
            report.tables.push_back(bandpass_table(values));
            // The divider table is added only when both end dividers exist.
            if (values.input_divider && values.output_divider) {
                Table dividers{"dividers",
                               "End capacitors split for the impedance change (upper: node to tap)",
                               {"end", "upper", "lower"},
                               {}};
                dividers.rows.push_back({Cell::text_only("input"),
                                         value_cell(values.input_divider->upper),
                                         value_cell(values.input_divider->lower)});
                dividers.rows.push_back({Cell::text_only("output"),
                                         value_cell(values.output_divider->upper),
                                         value_cell(values.output_divider->lower)});
                report.tables.push_back(std::move(dividers));
            }
            break;
        }
    }
    report.add("method",
               "Filter Type =", Cell::text_only(std::string(lcfilter::method_name(s.method))));

    Table prototype{"prototype", "Prototype element values (1 Ω, 1 rad/s)", {"position", "g"}, {}};
    // The prototype's g values run from 1 to poles, one row each.
    for (int k = 1; k <= p.poles; ++k) {
        prototype.rows.push_back(
            {plain_cell(std::to_string(k), k), plain_cell(plain_text(p.g(k)), p.g(k))});
    }
    report.tables.push_back(std::move(prototype));
    // The SPICE netlist is built only when --spice was given, from the same settings.
    if (arguments.has("spice")) outcome.spice = lc_spice(s);
    return outcome;
}

}  // namespace

Command lc_command() {
    std::string methods;
    // The method names are joined with ", " for the help line, in kMethods order.
    for (const std::string& m : lc_method_options()) methods += (methods.empty() ? "" : ", ") + m;
    // with_response adds the response options to the command, which run_lc checks through
    // "response".
    return with_response(
        {"lc",
         "LC ladder filters: lowpass, highpass, bandpass (the LC window's tables)",
         "The LC filter window's RUN: the ladder's part values as its sheet prints them, and the\n"
         "prototype they are scaled from. Values typed into a box that the filter type does not\n"
         "take (a centre frequency for a lowpass) are refused as the window refuses them.\n"
         "Example: morvanex-cli lc --type bandpass --method cheby0.10 --poles 5 --centre 3600k \\\n"
         "           --bandwidth 800k --impedance 500",
         {
             {"type", "TYPE", "lowpass, highpass or bandpass (default bandpass)"},
             {"method", "METHOD", methods + " (default cheby0.10)"},
             {"poles", "N", "3, 5, 7 or 9 (default 5)"},
             {"cutoff", "HZ", "cutoff frequency (lowpass, highpass; default 800k)"},
             {"bandwidth", "HZ", "passband width (bandpass; the same box as --cutoff)"},
             {"centre", "HZ", "bandpass centre frequency (default 3600k)"},
             {"center", "HZ", "the same as --centre"},
             {"impedance", "OHMS", "circuit impedance (default 500)"},
             {"impedance-change", "OHMS", "bandpass in/out impedance at the tapped ends"},
         },
         true,
         run_lc});
}

}  // namespace morvanex::cli
