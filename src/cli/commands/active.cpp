// SPDX-License-Identifier: GPL-3.0-or-later
// active: the active filter window's RUN: Sallen-Key stages of a lowpass or highpass.
#include <cctype>

#include "activefilter/design.h"
#include "activefilter/messages.h"
#include "activefilter/response_handover.h"
#include "activefilter/settings.h"
#include "cli/cells.h"
#include "cli/commands/commands.h"
#include "cli/commands/response.h"
#include "cli/spice_files.h"
#include "common/numbers.h"

namespace morvanex::cli {

namespace {

using activefilter::Box;
using activefilter::DesignType;

// "Chebyshev 0.25dB" -> "chebyshev0.25", "Butter Worth" -> "butterworth".
std::string active_method_option(activefilter::Method method) {
    std::string out;
    for (const char* c = activefilter::method_caption(method); *c; ++c) {
        if (*c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    // The final "db" is cut only when something stays in front of it, so "chebyshev0.25db" becomes
    // "chebyshev0.25" while an option that is just "db" stays as it is.
    if (out.size() > 2 && out.compare(out.size() - 2, 2, "db") == 0) out.resize(out.size() - 2);
    return out;
}

// The options follow kMethods' order; the same list checks --method and is printed in the
// command's help.
std::vector<std::string> active_method_options() {
    std::vector<std::string> out;
    for (const activefilter::Method m : activefilter::kMethods)
        out.push_back(active_method_option(m));
    return out;
}

// A printed value is its number followed by its unit letter ("2.128K", "22.n").
Cell printed_cell(const activefilter::Printed& p) {
    // A value the sheet leaves blank gives an empty cell, which also keeps the substr calls below
    // away from an empty text.
    if (p.text.empty()) return {};
    // The unit is taken to be the last single character: "2.128K" splits into "2.128" and "K"
    // (kilo-ohms, 2128 ohms), "22.n" into "22." and "n" (22 nF).
    const std::string unit = p.text.substr(p.text.size() - 1);
    return unit_text_cell(p.text.substr(0, p.text.size() - 1), p.value, unit);
}

Outcome run_active(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "active";
    activefilter::Settings settings;
    // Any other text is a usage error; when --type is absent it is "lowpass", the unity-gain
    // lowpass.
    const std::string type =
        arguments.choice("type", {"lowpass", "lowpass-gain", "highpass"}, "lowpass");
    const DesignType design_type = type == "lowpass-gain" ? DesignType::LowpassGain
                                   : type == "highpass"   ? DesignType::HighpassUnity
                                                          : DesignType::LowpassUnity;
    // --method must be one of the method options; the loop below maps it back to its method and
    // selects it in the settings.
    const std::string method = arguments.choice("method", active_method_options(), "butterworth");
    for (const activefilter::Method m : activefilter::kMethods) {
        if (active_method_option(m) == method) settings.select_method(m);
    }
    report.inputs.push_back({"type", type});
    report.inputs.push_back({"method", method});
    // Enter in each given box, in the window's order from left to right.
    const std::tuple<const char*, Box, Unit> boxes[] = {
        {"cutoff", Box::Cutoff, units::hertz(0)},
        {"poles", Box::PoleCount, units::plain()},
        {"key-capacitance", Box::KeyCapacitance, units::farads(-9)},
    };
    // Boxes are entered one by one in this order, so the first refusal stops the command and later
    // boxes are never checked; a box not given keeps the settings' default.
    for (const auto& [name, box, unit] : boxes) {
        // A text that is no number, or that has an unknown suffix, ends the command here as a
        // usage error, before the box's own checks run.
        const auto value = arguments.quantity(name, unit);
        if (!value) continue;
        report.inputs.push_back({name, value->text});
        const activefilter::EntryCheck check =
            activefilter::accept_entry(settings, box, value->text);
        if (check != activefilter::EntryCheck::Accepted) {
            throw Refused{activefilter::entry_message(box, check)};
        }
    }
    // Reports any failure of the run check as an out-of-range pole count, since the entry checks
    // are meant to have caught everything else.
    if (activefilter::check_run(settings) != activefilter::RunCheck::Ready) {
        // The entries keep the values designable; this guards against anything else.
        throw Refused{
            activefilter::entry_message(Box::PoleCount, activefilter::EntryCheck::OutOfRange)};
    }

    // With --response the command returns the filter's response and leaves out the stage table and
    // the SPICE netlist built below.
    if (arguments.has("response")) {
        return response_outcome(activefilter::designed_filter(settings, design_type), arguments,
                                report);
    }
    const activefilter::FilterDesign d = activefilter::design_filter(design_type, settings);
    report.add("type", "Type", Cell::text_only(activefilter::design_caption(design_type)));
    report.add("method", "Method", Cell::text_only(d.method_text));
    report.add(
        "cutoff", "Cutoff Freq=",
        unit_text_cell(d.cutoff.text.substr(0, d.cutoff.text.size() - 2), d.cutoff.value, "Hz"));
    if (design_type == DesignType::LowpassGain) {
        report.add("amplitude", "Amplitude=", plain_cell(d.gain_total.text, d.gain_total.value));
        report.add("gain_db", "Amplitude (dB)",
                   unit_text_cell(d.gain_db.text.substr(0, d.gain_db.text.size() - 2),
                                  d.gain_db.value, "dB"));
    }

    // The gain lowpass counts as a lowpass as well, so only HighpassUnity swaps the roles of R and
    // C in the caption.
    const bool lowpass = design_type != DesignType::HighpassUnity;
    std::vector<std::string> columns{"stage", "order", "series", "feedback", "to_ground"};
    // Only the gain lowpass has the two gain-setting resistor columns, so its rows carry two more
    // cells.
    if (design_type == DesignType::LowpassGain) columns.insert(columns.end(), {"R_g", "R_f"});
    Table stages{"stages",
                 lowpass ? "Stages from the input (series R, feedback C, C to ground; kΩ and nF)"
                         : "Stages from the input (series C, feedback R, R to ground; nF and kΩ)",
                 columns,
                 {}};
    for (int k = 0; k < d.stage_count; ++k) {
        const activefilter::StageDesign& s = d.stages[static_cast<std::size_t>(k)];
        // The first cells are the 1-based stage and its order; a first-order stage has no feedback
        // part, so that cell stays empty.
        std::vector<Cell> row{
            plain_cell(std::to_string(k + 1), k + 1),
            plain_cell(s.first_order ? "1" : "2", s.first_order ? 1 : 2), printed_cell(s.series),
            s.first_order ? Cell{} : printed_cell(s.feedback), printed_cell(s.to_ground)};
        if (design_type == DesignType::LowpassGain) {
            // R_g's value is always 10 at exponent 3, i.e. 10000 ohms, whatever its text says;
            // first-order stages leave both gain cells empty.
            row.push_back(s.first_order ? Cell{} : si_cell(s.r_g_text, 10, 3, "ohm"));
            row.push_back(s.first_order ? Cell{} : printed_cell(s.r_f));
        }
        stages.rows.push_back(std::move(row));
    }
    report.tables.push_back(std::move(stages));
    // The netlist is built from the finished design and the settings' cutoff, and only when
    // --spice was given.
    if (arguments.has("spice")) outcome.spice = active_spice(d, settings.cutoff_hz);
    return outcome;
}

}  // namespace

Command active_command() {
    std::string methods;
    // Joins the method options with ", " for the --method help line, in kMethods' order.
    for (const std::string& m : active_method_options())
        methods += (methods.empty() ? "" : ", ") + m;
    // The true here is writes_spice: the command takes --spice.
    return with_response(
        {"active",
         "active Sallen-Key filters, orders 2 to 8",
         "The active filter window's RUN: every stage's resistors (kΩ) and capacitors (nF) as its\n"
         "sheet prints them, and for the gain lowpass the amplitude. Each value is entered as in\n"
         "its box, with the box's checks.\n"
         "Example: morvanex-cli active --type highpass --method chebyshev0.5 --cutoff 300 --poles "
         "4",
         {
             {"type", "TYPE", "lowpass (A=1), lowpass-gain (A>1) or highpass (default lowpass)"},
             {"method", "METHOD", methods + " (default butterworth)"},
             {"cutoff", "HZ", "cutoff frequency, up to 100k (default 3400)"},
             {"key-capacitance", "F", "key capacitance, up to 100u (default 22n)"},
             {"poles", "N", "order, 2 to 8 (default 5)"},
         },
         true,
         run_active});
}

}  // namespace morvanex::cli
