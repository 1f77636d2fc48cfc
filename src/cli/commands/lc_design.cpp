// SPDX-License-Identifier: GPL-3.0-or-later
// lc-design: the LC designer window's Design and Find fewest parts, its parts grid, its
// fewest-parts grid, the nearest ladders it offers when one cannot be built, and its SPICE
// and Touchstone exports.
#include "cli/cells.h"
#include "cli/commands/commands.h"
#include "cli/commands/lc_design_entries.h"
#include "cli/commands/response.h"
#include "common/si_number.h"
#include "lcfilter/designer/designer_outputs.h"
#include "lcfilter/designer/designer_state.h"
#include "lcfilter/designer/designer_texts.h"
#include "lcfilter/designer/toroid/toroid_panel.h"

namespace morvanex::cli {

namespace lc_design_run {

namespace designer = lcfilter::designer;
namespace synthesis = lcfilter::synthesis;

// The title of the window's message boxes.
const std::string kDesignerTitle = " LC designer";

// Returned rather than thrown, so a caller can attach more to it, as run_lc_design does with the
// nearest alternatives, before throwing it; every refusal here carries kDesignerTitle as its
// message box title.
Refused designer_refusal(const std::string& text) {
    return Refused{Message{text, kDesignerTitle}};
}

// One row per part. The row texts come from part_rows and the numbers from the parts themselves,
// matched by index, so part_rows must give no more rows than there are parts.
Table parts_table(const designer::LcDesignerState& state) {
    Table t{"parts", "Parts", {"position", "part", "kind", "value"}, {}};
    const std::vector<synthesis::Part>& parts = state.parts();
    const std::vector<designer::PartRow> rows = designer::part_rows(parts);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Any part that is not a capacitor is labelled in henries.
        const bool capacitor = parts[i].kind == synthesis::Part::Kind::Capacitor;
        // The position is 1-based and is given both as text and as a number, so the first part
        // shows "1" with the value 1.
        t.rows.push_back({plain_cell(std::to_string(i + 1), static_cast<double>(i + 1)),
                          Cell::text_only(rows[i].name), Cell::text_only(rows[i].kind),
                          Cell{rows[i].value, parts[i].value, capacitor ? "F" : "H"}});
    }
    return t;
}

// Rows come from fit_rows and are paired by index with search.fits, so the two must stay in the
// same order and fit_rows must give no more rows than fits.
Table fewest_table(const synthesis::MaskSearch& search) {
    Table t{"fewest",
            "Fewest parts: the lowest order of each family that meets the mask",
            {"fewest", "family", "order", "inductors", "capacitors", "margin_at_stop_edge"},
            {}};
    const std::vector<designer::FitRow> rows = designer::fit_rows(search);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const designer::FitRow& row = rows[i];
        const synthesis::FamilyFit& fit = search.fits[i];
        // An order of zero is taken to mean the family has no ladder. Its order, part counts and
        // margin then go in as text only, with no number behind them, so they cannot be read as
        // counts or as dB.
        const bool ladder = fit.order != 0;
        const auto count = [ladder](const std::string& text, int n) {
            return ladder ? plain_cell(text, n) : Cell::text_only(text);
        };
        t.rows.push_back(
            {Cell::text_only(row.fewest ? "fewest" : ""), Cell::text_only(row.family),
             count(row.order, fit.order), count(row.inductors, fit.inductors),
             count(row.capacitors, fit.capacitors),
             ladder ? plain_cell(row.margin, fit.margin_db, "dB") : Cell::text_only(row.margin)});
    }
    return t;
}

// The nearest settings that can be built, each with the options that ask for it.
Report alternatives_report(const designer::LcDesignerState& state) {
    // A report of its own, because it travels as the refusal's offered report rather than as the
    // command's main report; it carries no inputs.
    Report report;
    report.command = "lc-design";
    Table t{"alternatives", "Nearest that can be built", {"number", "change", "options"}, {}};
    // The refused settings in option form. Each alternative is compared with them, so its options
    // cell lists only what differs, for example "--even-order modified --load-r 36.89".
    const designer::Entered asked = designer::entered_of(state.unrealized());
    const std::vector<synthesis::Settings>& alternatives = state.alternatives();
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        t.rows.push_back(
            {plain_cell(std::to_string(i + 1), static_cast<double>(i + 1)),
             Cell::text_only(designer::alternative_text(state.unrealized(), alternatives[i])),
             Cell::text_only(
                 lc_design_changed_options(asked, designer::entered_of(alternatives[i])))});
    }
    report.tables.push_back(std::move(t));
    return report;
}

// --core (and --turns): the window's toroid panel. The core winds the inductance the boxes
// hold into whole turns (or the turns given), and the inductance they give becomes the coil's.
std::optional<std::string> wind_toroid(const Arguments& arguments, designer::Entered& entered) {
    // With no --core, the function returns nullopt and leaves the inductance box as entered.
    const auto name = arguments.text("core");
    if (!name) {
        // --turns alone has nothing to wind, so it is a usage error rather than being ignored.
        if (arguments.has("turns")) throw UsageError{"--turns winds a core: give its --core"};
        return std::nullopt;
    }
    const designer::ToroidCore* core = designer::find_core(*name);
    if (!core) {
        // The usage error lists every known core name, joined by ", ".
        std::string names;
        for (const designer::ToroidCore& c : designer::toroid_cores()) {
            names += (names.empty() ? "" : ", ") + std::string(c.name);
        }
        throw UsageError{"--core: " + *name + " is not one of " + names};
    }
    // A reference into the entered boxes, so that the winding's result overwrites the inductance
    // the design will read.
    std::string& inductance = entered.text(designer::Box::Inductance);
    // An unreadable cutoff becomes 0 Hz, and an unreadable inductance becomes 0 H. The winding
    // functions receive these values and judge them themselves.
    const double centre = parse_si_number(entered.text(designer::Box::Cutoff), "Hz").value_or(0);
    const double asked = parse_si_number(inductance, "H").value_or(0);
    // With --turns, the given turns are wound on the core. Otherwise the inductance text is wound
    // to whole turns.
    const auto w = arguments.has("turns")
                       ? designer::wind_turns(*core, *arguments.text("turns"), asked, centre)
                       : designer::wind_inductance(*core, inductance, centre);
    if (const auto* refused = std::get_if<designer::ToroidRefusal>(&w)) {
        throw designer_refusal(refused->message);
    }
    const designer::Winding& winding = std::get<designer::Winding>(w);
    // The typed inductance is replaced by the one the whole turns actually give. The design, and
    // the inputs reported, then both use the wound value.
    inductance = si_text(winding.henries);
    // The winding's description for the report's Toroid line, set against the inductance that was
    // asked for.
    return designer::winding_text(winding, asked, centre);
}

Outcome run_lc_design(const Arguments& arguments) {
    // --fewest yields a table of families, not a single ladder, so it cannot be combined with the
    // exports or with --response.
    const bool fewest = arguments.has("fewest");
    if (fewest &&
        (arguments.has("spice") || arguments.has("touchstone") || arguments.has("response"))) {
        throw UsageError{
            "--fewest designs no ladder to write or show: design a row with its --family "
            "and --order"};
    }
    // Opened, the window shows its own design in its boxes; the options overwrite them.
    designer::LcDesignerState state;
    designer::Entered entered = lc_design_entered(arguments, state.shown());
    // Must run before lc_design_inputs and the design, so that both see the wound inductance
    // rather than the typed one.
    const std::optional<std::string> toroid = wind_toroid(arguments, entered);

    Outcome outcome;
    Report& report = outcome.report;
    report.command = "lc-design";
    // With --fewest, the inputs list only the boxes the mask search reads.
    report.inputs = lc_design_inputs(entered, fewest);
    if (fewest) {
        // The search's table is read from the state only after find_fewest has reported done.
        const designer::Outcome found = state.find_fewest(entered);
        if (!found.done()) throw designer_refusal(found.message);
        report.tables.push_back(fewest_table(state.search()));
        return outcome;
    }

    const designer::Outcome designed = state.design(entered);
    // Only an unrealizable design offers alternatives, and only when the state found at least one.
    // Every other failure is refused with its message alone.
    if (designed.kind == designer::Outcome::Kind::Unrealizable) {
        Refused refused = designer_refusal(designed.message);
        if (!state.alternatives().empty()) refused.offered = alternatives_report(state);
        throw refused;
    }
    if (!designed.done()) throw designer_refusal(designed.message);

    // --response returns before the title, the parts and the exports are added; the inputs already
    // gathered are passed along with it.
    if (arguments.has("response")) {
        return response_outcome(designer::designed_filter(state), arguments, report);
    }
    report.add("design", "Design", Cell::text_only(state.title()));
    if (toroid) report.add("toroid", "Toroid", Cell::text_only(*toroid));
    const std::vector<std::string> figures = state.figure_lines();
    // Each figure line gets its own key, figure1, figure2 and so on, all under the one heading
    // "Figures".
    for (std::size_t i = 0; i < figures.size(); ++i) {
        report.add("figure" + std::to_string(i + 1), "Figures", Cell::text_only(figures[i]));
    }
    report.tables.push_back(parts_table(state));
    if (arguments.has("spice")) outcome.spice = designer::spice_netlist(state);
    if (arguments.has("touchstone")) {
        // An empty Touchstone text means the design cannot be written in that format, and it is
        // refused rather than written out empty.
        outcome.touchstone = designer::touchstone_file(state, touchstone_version(arguments));
        if (outcome.touchstone->empty()) throw designer_refusal(designer::no_touchstone_text());
    }
    return outcome;
}

}  // namespace lc_design_run

Command lc_design_command() {
    std::vector<OptionSpec> options = lc_design_entry_options();
    // These three are appended after the box and choice options, so they appear last in the help.
    options.push_back({"core", "CORE",
                       "coupled: a toroid core to wind the coil on (T-37-2 ... T-200-6, FT-37-43, "
                       "FT-37-61, FT-50-43, FT-50-61); its whole turns set the inductance"});
    options.push_back({"turns", "N",
                       "coupled: the turns on --core (default: the nearest to the "
                       "inductance)"});
    options.push_back({"fewest", "",
                       "find the fewest parts for the mask instead (the window's Find fewest "
                       "parts): --ripple to --cutoff, --stop-attenuation from --stop-edge on"});
    Command command{
        "lc-design",
        "LC ladders by synthesis: any family, order and terminations (the LC designer window)",
        "The LC designer window's Design: the ladder's title and parts as the window shows "
        "them.\n"
        "Options not given keep the window's own texts; a box the family does not read (the "
        "ripple of a\n"
        "Butterworth ladder) is ignored, as the window ignores it. Settings that make no "
        "ladder are\n"
        "refused, and the nearest that can be built are listed with the options that ask for "
        "them.\n"
        "Example: morvanex-cli lc-design --family elliptic --shape lowpass --order 7 --ripple "
        "0.1 \\\n"
        "           --stop-attenuation 60 --cutoff 30M --source-r 50 --load-r 50\n"
        "         morvanex-cli lc-design --fewest --cutoff 7.3M --ripple 0.1 --stop-edge 14.6M "
        "\\\n"
        "           --stop-attenuation 50\n"
        "         morvanex-cli lc-design --shape bandpass --topology coupled --family "
        "butterworth \\\n"
        "           --order 3 --cutoff 14.1M --bandwidth 400k --inductance 1.5u --coil-q 200",
        std::move(options),
        true,
        lc_design_run::run_lc_design};
    // Marks the command as one that writes Touchstone, which run_lc_design does when --touchstone
    // is given.
    command.writes_touchstone = true;
    return with_response(std::move(command));
}

}  // namespace morvanex::cli
