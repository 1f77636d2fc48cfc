// SPDX-License-Identifier: GPL-3.0-or-later
// psn-response: the response window's worst suppression and tolerance yield of an AF PSN.
// psn-optimum: the optimum window's equiripple design and the fewest sections for a target.
#include <cmath>

#include "afpsn/network/response.h"
#include "afpsn/network/spice_export.h"
#include "afpsn/network/standard_values.h"
#include "afpsn/network/tolerance.h"
#include "afpsn/optimum/optimum.h"
#include "afpsn/optimum/optimum_plots.h"
#include "afpsn/optimum/optimum_texts.h"
#include "afpsn/response/response_plots.h"
#include "afpsn/response/response_texts.h"
#include "cli/cells.h"
#include "cli/commands/afpsn_options.h"
#include "cli/commands/commands.h"
#include "cli/commands/psn_parts.h"
#include "common/numbers.h"
#include "common/trials/seed_text.h"

namespace morvanex::cli {

namespace {

// An absent option leaves the fallback and records nothing. A given option is recorded in the
// inputs as typed, and its parsed value is returned, so only the options given appear in the
// report's inputs.
double number_or(const Arguments& arguments, const std::string& name, const Unit& unit,
                 double fallback, Report& report) {
    const auto value = arguments.quantity(name, unit);
    if (!value) return fallback;
    report.inputs.push_back({name, value->text});
    return value->value;
}

Cell suppression_cell(double db) {
    return plain_cell(afpsn::suppression_text(db), db, "dB");
}

// Giving any of these options turns on the tolerance analysis, just as --tolerance does.
const std::vector<std::string> kToleranceOptions = {
    "resistor-tolerance", "capacitor-tolerance", "spread", "trials", "seed", "target"};

afpsn::ToleranceSettings tolerance_settings(const Arguments& arguments, const afpsn::Band& band,
                                            Report& report) {
    afpsn::ToleranceSettings s;
    // Each setting starts from ToleranceSettings' own default and is overwritten only by an option
    // that is given.
    const Unit percent = units::plain({"%"});
    s.resistor_percent =
        number_or(arguments, "resistor-tolerance", percent, s.resistor_percent, report);
    s.capacitor_percent =
        number_or(arguments, "capacitor-tolerance", percent, s.capacitor_percent, report);
    // Any text other than "gaussian" gives a uniform spread. The spread and the seed are not
    // recorded in the inputs.
    s.spread = arguments.choice("spread", {"uniform", "gaussian"}, "uniform") == "gaussian"
                   ? trials::Spread::Gaussian
                   : trials::Spread::Uniform;
    s.trials = number_or(arguments, "trials", units::plain(), s.trials, report);
    s.target_db = number_or(arguments, "target", units::plain({"dB"}), s.target_db, report);
    s.band = band;
    if (const auto seed = arguments.text("seed")) s.seed = trials::seed_from_text(*seed);
    // Every setting is checked together once all have been read, and the first refusal found is
    // turned into its message.
    if (s.check() != afpsn::ToleranceSettings::Refusal::None) {
        throw Refused{afpsn::tolerance_refusal_message(s.check())};
    }
    return s;
}

Outcome run_psn_response(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "psn-response";
    const afpsn::Design design = afpsn_design(arguments, report);
    // Each --set edit is recorded, in order, as a separate input.
    for (const std::string& edit : arguments.all("set")) report.inputs.push_back({"set", edit});
    afpsn::Network network;
    // With --set, the network is built from the edited R and C table. Otherwise it is built from
    // the design with its stages replaced by the table's stages.
    if (arguments.has("set")) {
        afpsn::GridTexts texts;
        network = afpsn::network_from_table(edited_rc_table(design, arguments, texts));
    } else {
        afpsn::Design shown = design;
        shown.stage = afpsn::table_stages(design);
        network = afpsn::network_from_design(shown);
    }

    afpsn::Band band;
    band.low = number_or(arguments, "band-low", units::hertz(0), band.low, report);
    band.high = number_or(arguments, "band-high", units::hertz(0), band.high, report);
    // Any band refusal is reported with the tolerance settings' band message.
    if (band.check() != afpsn::Band::Refusal::None) {
        throw Refused{afpsn::tolerance_refusal_message(afpsn::ToleranceSettings::Refusal::Band)};
    }
    bool tolerance = arguments.has("tolerance");
    for (const std::string& name : kToleranceOptions) tolerance = tolerance || arguments.has(name);
    afpsn::ToleranceSettings settings;
    // Without the analysis the settings stay at their defaults and are not used.
    if (tolerance) settings = tolerance_settings(arguments, band, report);

    // One frequency list serves the ideal response, the standard-value response and the trials, so
    // all three are judged at the same points.
    const std::vector<double> frequencies = afpsn::shown_frequencies(band.low, band.high);
    const afpsn::NetworkResponse ideal =
        afpsn::network_response(network, frequencies, band.low, band.high);
    report.add("worst", "Worst suppression in the band",
               suppression_cell(ideal.worst.suppression_db));
    report.add("worst_frequency", "  where",
               si_cell(afpsn::worst_frequency_text(ideal.worst.frequency), ideal.worst.frequency, 0,
                       "Hz"));
    if (arguments.has("standard")) {
        const afpsn::NetworkResponse standard = afpsn::network_response(
            afpsn::standard_values(network), frequencies, band.low, band.high);
        report.add("standard_worst", "With standard values (E96, E24)",
                   suppression_cell(standard.worst.suppression_db));
    }
    if (tolerance) {
        const afpsn::ToleranceResult result = afpsn::run_tolerance(network, settings, frequencies);
        // The yield is shown as a percentage, so a yield of 0.95 becomes the number 95 with "%".
        report.add("yield", "Yield",
                   plain_cell(afpsn::yield_text(result.yield), result.yield * 100, "%"));
        report.add("yield_detail", "",
                   Cell::text_only(afpsn::yield_detail_text(result, settings.target_db)));
    }
    // The poles are taken from the network itself, since the network may come from an edited
    // table.
    report_psn_parts(arguments, network, afpsn::poles_of(network), band, " Response", report);
    if (arguments.has("spice")) outcome.spice = afpsn::spice_netlist(network);
    return outcome;
}

Outcome run_psn_optimum(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "psn-optimum";
    afpsn::OptimumSettings s;
    s.band.low = number_or(arguments, "band-low", units::hertz(0), s.band.low, report);
    s.band.high = number_or(arguments, "band-high", units::hertz(0), s.band.high, report);
    s.sections = number_or(arguments, "sections", units::plain(), s.sections, report);
    s.target_db = number_or(arguments, "target", units::plain({"dB"}), s.target_db, report);
    // Read with the ohms unit at scale 3, the same scale the table below uses for r_kohm.
    s.resistance_kohm =
        number_or(arguments, "resistance", units::ohms(3), s.resistance_kohm, report);
    s.standard_values = arguments.has("standard");
    if (const auto refusal = s.check(); refusal != afpsn::OptimumSettings::Refusal::None) {
        throw Refused{Message{afpsn::optimum_refusal_text(refusal), " Optimum"}};
    }

    afpsn::ClassicReference reference;
    // The text, one of the three classes offered, is turned into a number with std::stod.
    reference.seido = std::stod(arguments.choice("suppression", {"60", "70", "80"}, "70"));
    // When --centre is given, --center is not read. With neither, the reference keeps its default
    // centre.
    const std::string centre_option = arguments.has("centre") ? "centre" : "center";
    if (const auto centre = arguments.quantity(centre_option, units::hertz(0))) {
        // The centre is rounded to whole hertz.
        reference.centre_hz = static_cast<int>(std::lround(centre->value));
    }

    const afpsn::OptimumDesign design = afpsn::design_optimum(s);
    const afpsn::SectionSearch search = afpsn::fewest_sections(s);
    // An optional network: a classic design of as many sections per line as the optimum has, for
    // comparison.
    const std::optional<afpsn::Network> classic =
        afpsn::classic_network(s.section_count(), reference);
    const afpsn::OptimumView view = afpsn::optimum_view(design, classic, s.band.low, s.band.high);

    report.add("sections_needed", "For the target",
               plain_cell(afpsn::sections_needed_text(search, s.target_db), search.sections));
    report.add("worst", "Worst suppression of the design in the band",
               plain_cell(afpsn::worst_text(design.worst.suppression_db),
                          design.worst.suppression_db, "dB"));
    report.add(
        "classic", "Classic",
        Cell::text_only(afpsn::classic_note_text(s.section_count(), reference, view.classic)));

    // The exponents 3 and -9 passed to si_cell below match the kilohm R and nanofarad C in the
    // title.
    Table sections{"sections",
                   "Sections (pole in Hz, R in kΩ, C in nF)",
                   {"line", "section", "pole", "R", "C"},
                   {}};
    const auto add_line = [&](const std::vector<afpsn::OptimumSection>& line, const char* name) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const afpsn::OptimumSection& p = line[i];
            // The section number restarts at 1 for each line, so the line name and the number
            // together identify a row.
            sections.rows.push_back({Cell::text_only(name),
                                     plain_cell(std::to_string(i + 1), static_cast<double>(i + 1)),
                                     si_cell(afpsn::part_value_text(p.pole_hz), p.pole_hz, 0, "Hz"),
                                     si_cell(afpsn::part_value_text(p.r_kohm), p.r_kohm, 3, "ohm"),
                                     si_cell(afpsn::part_value_text(p.c_nf), p.c_nf, -9, "F")});
        }
    };
    add_line(design.upper, "upper");
    add_line(design.lower, "lower");
    report.tables.push_back(std::move(sections));
    // The poles are gathered per line from the design's sections, for the parts report of the
    // design's network.
    afpsn::LinePoles poles;
    for (const afpsn::OptimumSection& p : design.upper) poles.upper.push_back(p.pole_hz);
    for (const afpsn::OptimumSection& p : design.lower) poles.lower.push_back(p.pole_hz);
    report_psn_parts(arguments, design.network, poles, s.band, " Optimum", report);
    if (arguments.has("spice")) outcome.spice = afpsn::spice_netlist(design.network);
    return outcome;
}

}  // namespace

Command psn_response_command() {
    // The options are gathered as the design options, the R and C edit, the band and tolerance
    // options, and then the parts options, in the order the help lists them.
    std::vector<OptionSpec> options = afpsn_design_options();
    options.push_back(rc_edit_option());
    const std::vector<OptionSpec> more = {
        {"band-low", "HZ", "lower edge of the band (default 300)"},
        {"band-high", "HZ", "upper edge of the band (default 3000)"},
        {"standard", "", "also the worst with every part rounded to E96 (R) and E24 (C)"},
        {"tolerance", "", "run the tolerance analysis (implied by any of the options below)"},
        {"resistor-tolerance", "PERCENT", "resistor tolerance, 0 to 50 (default 1)"},
        {"capacitor-tolerance", "PERCENT", "capacitor tolerance, 0 to 50 (default 2)"},
        {"spread", "SPREAD",
         "uniform, or gaussian with the tolerance as three sigma (default uniform)"},
        {"trials", "N", "number of trials, 1 to 1000000 (default 10000)"},
        {"seed", "N", "seed of the random parts; the same seed gives the same yield (default 1)"},
        {"target", "DB", "a trial passes when its worst suppression reaches this (default 40)"},
    };
    options.insert(options.end(), more.begin(), more.end());
    const std::vector<OptionSpec> parts = psn_parts_options();
    options.insert(options.end(), parts.begin(), parts.end());
    return {
        "psn-response",
        "AF PSN response: worst suppression in a band, tolerance yield",
        "The response window of an AF PSN design (or of its R and C table after --set edits):\n"
        "the worst opposite-sideband suppression in the band and where it is, with standard\n"
        "values, and the yield of a tolerance analysis.\n"
        "Example: morvanex-cli psn-response --stages 8 --band-low 300 --band-high 3k --trials 2000",
        options,
        true,
        run_psn_response};
}

Command psn_optimum_command() {
    // Both spellings, --centre and --center, are offered; run_psn_optimum reads --centre when both
    // are given.
    std::vector<OptionSpec> options = {
        {"band-low", "HZ", "lower edge of the band (default 300)"},
        {"band-high", "HZ", "upper edge of the band (default 3000)"},
        {"sections", "N", "sections per line, 1 to 20 (default 3)"},
        {"target", "DB", "target suppression for the fewest sections, 10 to 150 (default 60)"},
        {"resistance", "OHMS", "every section's R (default 10k)"},
        {"standard", "", "round R to E96, then C to E24"},
        {"suppression", "DB",
         "the classic design's class for comparison: 60, 70 or 80 (default 70)"},
        {"centre", "HZ", "the classic design's centre (default 350)"},
        {"center", "HZ", "the same as --centre"},
    };
    const std::vector<OptionSpec> parts = psn_parts_options();
    options.insert(options.end(), parts.begin(), parts.end());
    return {
        "psn-optimum",
        "optimum (equiripple) AF PSN, and the fewest sections for a target",
        "The optimum window: the equiripple AF PSN of a number of sections per line for a band,\n"
        "each section's pole, R and C, its worst suppression, the fewest sections per line that\n"
        "reach the target, and the classic AF PSN of as many sections for comparison.\n"
        "Example: morvanex-cli psn-optimum --band-low 300 --band-high 3k --sections 4 --target 60",
        options,
        true,
        run_psn_optimum};
}

}  // namespace morvanex::cli
