// SPDX-License-Identifier: GPL-3.0-or-later
// rcfilter: the RC filter window's four filters for a cutoff frequency and a key capacitor.
#include "cli/cells.h"
#include "cli/commands/commands.h"
#include "cli/commands/response.h"
#include "cli/spice_files.h"
#include "common/numbers.h"
#include "rcfilter/design.h"
#include "rcfilter/messages.h"
#include "rcfilter/response_handover.h"
#include "rcfilter/settings.h"

namespace morvanex::cli {

namespace {

// Feeds the given cutoff and key capacitor into the window's settings as text and checks the
// settings. It then designs the filters and returns either the response view or the sheet's note,
// parts table and optional SPICE netlist.
Outcome run_rcfilter(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "rcfilter";
    rcfilter::Settings settings;
    // The window's first fill computes with the program's value of pi; a value entered later
    // redraws with the window's own shorter copy.
    double pi = PAI;
    // The option is parsed for its unit, but the settings receive the typed text, as the window's
    // box would. A refused entry stops the run with that box's message.
    if (const auto cutoff = arguments.quantity("cutoff", units::hertz(0))) {
        const auto refusal = settings.accept_cutoff(cutoff->text);
        if (refusal != rcfilter::Settings::EntryRefusal::None) {
            throw Refused{rcfilter::cutoff_entry_message(refusal)};
        }
        // Any accepted entry switches to `PAI_RC`. With no options the design keeps `PAI`.
        pi = PAI_RC;
    }
    if (const auto key = arguments.quantity("key-capacitor", units::farads(-9))) {
        const auto refusal = settings.accept_key_capacitor(key->text);
        if (refusal != rcfilter::Settings::EntryRefusal::None) {
            throw Refused{rcfilter::key_capacitor_entry_message(refusal)};
        }
        pi = PAI_RC;
    }
    // The inputs record the settings' values after the entries, so defaults are reported too.
    report.inputs.push_back({"cutoff", plain_text(settings.f_cut)});
    report.inputs.push_back({"key-capacitor", plain_text(settings.C_base)});
    // `check` is called again only to build the message; with the same settings and pi it gives
    // the same refusal.
    if (settings.check(pi) != rcfilter::Settings::Refusal::None) {
        throw Refused{rcfilter::redraw_refusal_message(settings.check(pi))};
    }

    // The design uses the same pi that `check` was given.
    const rcfilter::Design design = rcfilter::design(settings.f_cut, settings.C_base, pi);
    // With --response the sheet's note, parts table and SPICE output are skipped; the response
    // view prints instead.
    if (arguments.has("response")) {
        return response_outcome(rcfilter::designed_filter(design), arguments, report);
    }
    report.add("cutoff",
               "Cutoff Freq =", si_cell(rcfilter::cutoff_text(design), design.f_cut, 0, "Hz"));
    report.add("note", "Note", Cell::text_only(design.message));
    Table parts{"parts", "Parts (each filter from its input)", {"filter", "part", "value"}, {}};
    for (const rcfilter::PrintedPart& p : rcfilter::printed_parts(design)) {
        // Strips the unit from the end of the printed text, so the text must end with it. For
        // "100nF" with unit "F" the number is "100n"; `size()` counts bytes, so a multi-byte unit
        // such as "Ω" is removed whole.
        const std::string number = p.text.substr(0, p.text.size() - p.value.unit.size());
        parts.rows.push_back({Cell::text_only(p.filter), Cell::text_only(p.part),
                              unit_text_cell(number, p.value.value, p.value.unit)});
    }
    report.tables.push_back(std::move(parts));
    // SPICE output is written only on the sheet path; the response path gives its own.
    if (arguments.has("spice")) outcome.spice = rcfilter_spice(design);
    return outcome;
}

}  // namespace

// The tool's options come first; `with_response` appends the response options and wraps
// `run_rcfilter` with its usage checks.
Command rcfilter_command() {
    return with_response(
        {"rcfilter",
         "passive RC filters: 6, 12 and 18 dB/Oct lowpass ladders and a highpass",
         "The RC filter window: one-, two- and three-section lowpass ladders and a one-section\n"
         "highpass for a cutoff frequency and a key capacitor, as its sheet prints them.\n"
         "Without options it shows the window's opening design (1000 Hz, 100 nF).\n"
         "Example: morvanex-cli rcfilter --cutoff 3.4k --key-capacitor 10n",
         {
             {"cutoff", "HZ", "cutoff frequency (default 1000)"},
             {"key-capacitor", "F", "key capacitor (default 100n)"},
         },
         true,
         run_rcfilter});
}

}  // namespace morvanex::cli
