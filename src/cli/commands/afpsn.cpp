// SPDX-License-Identifier: GPL-3.0-or-later
// afpsn: the AF PSN design window's RUN. rc-table: its R and C table, with edits.
#include "afpsn/graph.h"
#include "afpsn/network/response.h"
#include "afpsn/network/spice_export.h"
#include "cli/cells.h"
#include "cli/commands/afpsn_options.h"
#include "cli/commands/commands.h"
#include "common/numbers.h"

namespace morvanex::cli {

namespace {

// The table's stage numbers are 1-based, so k = 0 appears as "1" with the value 1.
Cell stage_cell(int k) {
    return plain_cell(plain_text(k + 1), k + 1);
}

// The network the R and C table would open with: the design's own stages only.
afpsn::Network design_network(const afpsn::Design& design) {
    // Works on a copy, so the design the caller passed in keeps its own stage count.
    afpsn::Design shown = design;
    shown.stage = afpsn::table_stages(design);
    return afpsn::network_from_design(shown);
}

// afpsn_design reads the design options and is passed the report, then the centre suppression is
// added as a dB cell.
Outcome run_afpsn(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "afpsn";
    const afpsn::Design design = afpsn_design(arguments, report);
    report.add(
        "centre_suppression", "Centre suppression (dB)",
        plain_cell(afpsn::centre_suppression_text(design), design.centre_suppression(), "dB"));

    Table poles{"poles",
                "Pole frequencies (Hz), as the R and C table prints them",
                {"stage", "upper", "lower"},
                {}};
    // Only as many stages as the R and C table would show get a row; each pole is kept in Hz at
    // exponent 0, its text as the table prints it.
    for (int k = 0; k < afpsn::table_stages(design); ++k) {
        poles.rows.push_back(
            {stage_cell(k), si_cell(afpsn::upper_pole_text(design, k), design.f_up[k], 0, "Hz"),
             si_cell(afpsn::lower_pole_text(design, k), design.f_low[k], 0, "Hz")});
    }
    report.tables.push_back(std::move(poles));
    // The netlist comes from the design's own stages, as the table would open before any edit.
    if (arguments.has("spice")) outcome.spice = afpsn::spice_netlist(design_network(design));
    return outcome;
}

Outcome run_rc_table(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "rc-table";
    const afpsn::Design design = afpsn_design(arguments, report);
    // Each --set is recorded as an input in the order given, which is also the order the edits are
    // applied.
    for (const std::string& edit : arguments.all("set")) report.inputs.push_back({"set", edit});
    afpsn::GridTexts texts;
    // texts is filled with the grid's cell texts, so each printed value matches the edited table's
    // wording.
    const afpsn::RcTable table = edited_rc_table(design, arguments, texts);

    report.add("suppression", "Suppression",
               plain_cell(afpsn::suppression_setting_text(design.seido), design.seido, "dB"));
    report.add("centre", "Centre",
               si_cell(afpsn::centre_setting_text(design.f_cent), design.f_cent, 0, "Hz"));

    Table grid{"grid",
               "R and C table (R in kΩ, C in nF; poles in Hz)",
               {"stage", "RU", "CU", "RL", "CL", "upper_pole", "lower_pole"},
               {}};
    for (int k = 0; k < table.stages; ++k) {
        // Stage k's text sits in column k + 1 of its grid row.
        const auto text = [&](int row) {
            return texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(k + 1)];
        };
        // The grid values are in kΩ and nF: an RU of 20 is kept as 20000 ohms and a CU of 100 as
        // 1e-7 F, while the pole texts still come from the unedited design.
        grid.rows.push_back({stage_cell(k), si_cell(text(afpsn::kRowRU), table.RU_tab[k], 3, "ohm"),
                             si_cell(text(afpsn::kRowCU), table.CU_tab[k], -9, "F"),
                             si_cell(text(afpsn::kRowRL), table.RL_tab[k], 3, "ohm"),
                             si_cell(text(afpsn::kRowCL), table.CL_tab[k], -9, "F"),
                             si_cell(afpsn::upper_pole_text(design, k), table.fu_tab[k], 0, "Hz"),
                             si_cell(afpsn::lower_pole_text(design, k), table.fl_tab[k], 0, "Hz")});
    }
    report.tables.push_back(std::move(grid));
    // Unlike afpsn, the netlist is built from the edited table, so it carries every --set value
    // and its computed partner.
    if (arguments.has("spice"))
        outcome.spice = afpsn::spice_netlist(afpsn::network_from_table(table));
    return outcome;
}

}  // namespace

// The true here is writes_spice: afpsn takes --spice.
Command afpsn_command() {
    return {
        "afpsn",
        "AF PSN design: pole frequencies and centre suppression",
        "The wide-range AF PSN design window's RUN: the pole frequencies of both lines and the\n"
        "suppression at the centre frequency, as its graph and its R and C table print them.\n"
        "Example: morvanex-cli afpsn --suppression 80 --stages 8 --centre 400",
        afpsn_design_options(),
        true,
        run_afpsn};
}

Command rc_table_command() {
    // Shares every option of afpsn and adds the repeatable cell edit option.
    std::vector<OptionSpec> options = afpsn_design_options();
    options.push_back(rc_edit_option());
    return {
        "rc-table",
        "AF PSN R and C table, with edits of R or C values",
        "The R and C table of an AF PSN design: every stage's resistors (kΩ) and capacitors\n"
        "(nF). Each --set types a value into a cell, in order, and the partner of the stage is\n"
        "computed so that its pole frequency stays.\n"
        "Example: morvanex-cli rc-table --set RU1=20k --set CL3=100n",
        options,
        true,
        run_rc_table};
}

}  // namespace morvanex::cli
