// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/afpsn_options.h"

#include <cctype>
#include <variant>

#include "afpsn/messages.h"
#include "afpsn/settings.h"
#include "common/numbers.h"

namespace morvanex::cli {

std::vector<OptionSpec> afpsn_design_options() {
    return {
        {"suppression", "DB", "suppression class: 60, 70 or 80 (default 70)"},
        {"stages", "N", "sections per line, 6 to 10 (default 7)"},
        {"centre", "HZ", "centre frequency, 100 to 1000 Hz (default 350)"},
        {"center", "HZ", "the same as --centre"},
    };
}

afpsn::Design afpsn_design(const Arguments& arguments, Report& report) {
    afpsn::Settings settings;
    // The dereference relies on choice returning one of the three listed texts, each a whole
    // number, so parse_number is never handed anything else.
    settings.seido = *parse_number(arguments.choice("suppression", {"60", "70", "80"}, "70"));
    // The stage count is kept as the typed text; settings.stage() turns it into the number the
    // design gets after check() has passed.
    if (const auto stages = arguments.quantity("stages", units::plain())) {
        settings.stage_text = stages->text;  // the graph prints the text as typed
    }
    // When both spellings are given, --centre wins and --center is ignored; when neither is given,
    // the quantity below is absent and the settings keep their own centre frequency.
    const std::string centre_option = arguments.has("centre") ? "centre" : "center";
    if (const auto centre = arguments.quantity(centre_option, units::hertz(0))) {
        // The centre must fit a 16-bit integer in hertz; anything that does not, such as a
        // fraction, is refused with the window's message rather than a usage error.
        const auto f_cent = parse_int16(centre->text);
        if (!f_cent) throw Refused{afpsn::centre_not_a_number_message()};
        settings.f_cent = *f_cent;
    }
    // The inputs are recorded before the check, so a refusal thrown below still leaves them in the
    // caller's report.
    report.inputs.push_back({"suppression", plain_text(settings.seido)});
    report.inputs.push_back({"stages", settings.stage_text});
    report.inputs.push_back({"centre", plain_text(settings.f_cent)});

    if (settings.check() != afpsn::Settings::Refusal::None) {
        throw Refused{afpsn::run_refusal_message(settings.check())};
    }
    afpsn::Design design;
    design.seido = settings.seido;
    design.stage = settings.stage();
    design.f_cent = settings.f_cent;
    // The ratios must tune before anything else is set; the default resistors are set before
    // calc_C runs, and that order is kept.
    if (design.tune_ratios() != afpsn::DesignResult::Ok) {
        throw Refused{afpsn::design_failed_message()};
    }
    design.set_default_resistors();
    design.calc_C();
    return design;
}

OptionSpec rc_edit_option() {
    return {"set", "CELL=VALUE",
            "type VALUE into a cell of the R and C table and press Input: CELL is RU, CU, RL or "
            "CL and a stage 1 to 10 (RU3=20k, CL1=330n); R in ohms, C in farads",
            true};
}

namespace {

// row is one of the afpsn row constants (RU, CU, RL or CL) and col the stage number, which is also
// the grid column.
struct CellName {
    int row = 0;
    int col = 0;
};

// Matching ignores case. For example "ru3" becomes "RU3", the RU prefix matches, the stage text is
// "3" and the result is {kRowRU, 3}. "RU" alone, "RUx" or "RU123" break out and are refused, as is
// any name with no known prefix.
CellName cell_name(const std::string& name) {
    static const std::pair<const char*, int> kRows[] = {
        {"RU", afpsn::kRowRU}, {"CU", afpsn::kRowCU}, {"RL", afpsn::kRowRL}, {"CL", afpsn::kRowCL}};
    std::string upper;
    for (const char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [prefix, row] : kRows) {
        // rfind from position 0 is a starts-with test. The four prefixes differ, so at most one of
        // them matches.
        if (upper.rfind(prefix, 0) != 0) continue;
        const std::string stage = upper.substr(2);
        if (stage.empty() || stage.size() > 2 ||
            stage.find_first_not_of("0123456789") != std::string::npos) {
            break;
        }
        const int col = std::stoi(stage);
        // Column 0 is never a stage. A stage must lie between 1 and kGridCols - 1; otherwise the
        // loop moves on and the name is refused.
        if (col >= 1 && col < afpsn::kGridCols) return {row, col};
    }
    throw UsageError{"--set: '" + name + "' is not a cell (RU, CU, RL or CL and a stage 1 to 10)"};
}

}  // namespace

// Both the table and the texts are rebuilt from the design first. The edits are then applied in
// the order given, each to the table as the earlier edits left it.
afpsn::RcTable edited_rc_table(const afpsn::Design& design, const Arguments& arguments,
                               afpsn::GridTexts& texts) {
    afpsn::RcTable table = afpsn::rc_table_of(design);
    texts = afpsn::rc_grid_texts(design, table.stages);
    for (const std::string& edit : arguments.all("set")) {
        const std::size_t equals = edit.find('=');
        if (equals == std::string::npos)
            throw UsageError{"--set: '" + edit + "' is not CELL=VALUE"};
        const CellName cell = cell_name(edit.substr(0, equals));
        const bool resistor = cell.row == afpsn::kRowRU || cell.row == afpsn::kRowRL;
        // The table holds kilohms and nanofarads.
        const Unit unit = resistor ? units::ohms(3) : units::farads(-9);
        const auto parsed = parse_quantity(edit.substr(equals + 1), unit);
        if (std::holds_alternative<NumberError>(parsed)) {
            throw UsageError{"--set: '" + edit.substr(equals + 1) + "' is not a value" +
                             (std::get<NumberError>(parsed) == NumberError::UnknownSuffix
                                  ? " (unknown suffix)"
                                  : "")};
        }
        // accept_entry gets the text as typed, not the parsed number, as a window box would.
        const std::string& typed = std::get<BoxValue>(parsed).text;
        const afpsn::RcEditResult result = afpsn::accept_entry(table, cell.row, cell.col, typed);
        if (const auto* refusal = std::get_if<afpsn::RcRefusal>(&result)) {
            throw Refused{afpsn::rc_refusal_message(*refusal, table.stages)};
        }
        const auto& done = std::get<afpsn::RcEdit>(result);
        // The typed cell shows the text exactly as given. The edit also rewrites the text of one
        // other row in the same column, named by done.row.
        texts[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)] = typed;
        texts[static_cast<std::size_t>(done.row)][static_cast<std::size_t>(cell.col)] = done.text;
    }
    return table;
}

}  // namespace morvanex::cli
