// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/psn_parts.h"

#include <algorithm>
#include <cmath>

#include "afpsn/parts/parts_state.h"
#include "afpsn/parts/parts_texts.h"
#include "cli/cells.h"

namespace morvanex::cli {
namespace psn_parts {

// The choices in the order of the enums they stand for.
const std::vector<std::string> kCapacitors = {"ideal", "e6", "e12", "e24", "mine"};
const std::vector<std::string> kResistors = {"e96", "e96-pairs", "e24-pairs"};

// Returns the position of the first entry equal to `choice`, or `choices.size()` when none
// matches. Both callers pass what `arguments.choice` returned for the same list, so `"e12"` in
// `kCapacitors` gives 2 and `"e24-pairs"` in `kResistors` gives 2.
int index_of(const std::vector<std::string>& choices, const std::string& choice) {
    return static_cast<int>(std::find(choices.begin(), choices.end(), choice) - choices.begin());
}

}  // namespace psn_parts

// These are the option names that `report_psn_parts` reads. A command that calls it must offer
// them among its own options.
std::vector<OptionSpec> psn_parts_options() {
    return {
        {"capacitors", "SERIES",
         "a parts list with capacitors first: ideal, e6, e12, e24 or mine (--my-values)"},
        {"resistors", "MAKE", "each resistor as e96, e96-pairs or e24-pairs (default e96-pairs)"},
        {"my-values", "LIST", "the capacitors owned, such as \"1n 2.2n 4.7n 10n 22n 47n\""},
        {"level-low", "OHMS", "each section's resistor from (default 1k)"},
        {"level-high", "OHMS", "each section's resistor up to (default 100k)"},
    };
}

// Reads the options into one `PartsEntry`, lets `PartsState` accept it, and builds the list for
// the given network. It then adds either a note or the worst-suppression figure and the parts
// table to `report`.
void report_psn_parts(const Arguments& arguments, const afpsn::Network& as_designed,
                      const afpsn::LinePoles& poles, const afpsn::Band& band,
                      const std::string& title, Report& report) {
    // Without --capacitors nothing is added. The other parts options are never read then.
    if (!arguments.has("capacitors")) return;
    afpsn::PartsEntry e;
    // The choice's index is cast to the enum directly, so the two lists must keep the enums'
    // order. With no --capacitors value the default "e12" gives index 2.
    e.capacitors = static_cast<afpsn::CapacitorSource>(psn_parts::index_of(
        psn_parts::kCapacitors, arguments.choice("capacitors", psn_parts::kCapacitors, "e12")));
    e.resistors = static_cast<afpsn::ResistorMake>(psn_parts::index_of(
        psn_parts::kResistors, arguments.choice("resistors", psn_parts::kResistors, "e96-pairs")));
    // Without --my-values, `owned_text` keeps the entry's default.
    if (const auto owned = arguments.text("my-values")) e.owned_text = *owned;
    // Both level options are read the same way, with units::ohms(3), and each value goes to the
    // pointed-to kohm field. An option that is not given leaves its field at the entry's default.
    for (const auto& [name, into] :
         {std::pair{"level-low", &e.r_low_kohm}, std::pair{"level-high", &e.r_high_kohm}}) {
        if (const auto value = arguments.quantity(name, units::ohms(3))) {
            // The typed text, not the parsed number, is recorded as the input.
            report.inputs.push_back({name, value->text});
            *into = value->value;
        }
    }
    afpsn::PartsState state;
    // The whole entry is checked before anything is built. A refusal carries the offending value
    // from `refused_value()` and the caller's window title.
    if (const afpsn::PartsRefusal refusal = state.accept(e); refusal != afpsn::PartsRefusal::None) {
        throw Refused{Message{afpsn::parts_refusal_text(refusal, state.refused_value()), title}};
    }
    // `build_for` runs only after a successful `accept`, so it works from the accepted settings.
    state.build_for(as_designed, poles, band);
    // An empty list means a pole could not be placed. Only on this path is `missing()` read, and
    // only a note is added.
    if (!state.list()) {
        report.add("parts_note", "Parts list",
                   Cell::text_only(afpsn::missing_pole_text(*state.missing(), state.settings())));
        return;
    }
    const double worst = state.list()->worst.suppression_db;
    report.add("nominal_worst", "Parts list worst",
               plain_cell(afpsn::nominal_worst_text(state), worst, "dB"));

    Table parts{"parts",
                "Parts (pole and built pole in Hz; dB lost per percent a part is off)",
                {"section", "pole", "C", "R1", "R2", "built_pole", "db_per_percent_rc",
                 "db_per_percent_rirf"},
                {}};
    // The grid texts are indexed from 1, upper sections first and then lower. With 3 upper
    // sections, lower section i = 0 reads `texts[4]`.
    const std::vector<afpsn::PartsGridRow> texts = afpsn::parts_grid_texts(state);
    const afpsn::NetworkSensitivity& cost = state.sensitivity();
    // Each line is paired with its sensitivity line under the same index i, so `costs` is read at
    // every position of `line`.
    for (bool upper : {true, false}) {
        const auto& line = upper ? state.list()->upper : state.list()->lower;
        const auto& costs = upper ? cost.upper : cost.lower;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const afpsn::BuiltSection& b = line[i];
            const std::size_t row = 1 + i + (upper ? 0 : state.list()->upper.size());
            const afpsn::PartsGridRow& t = texts[row];
            parts.rows.push_back({
                Cell::text_only(t[afpsn::kPartsSectionColumn]),
                si_cell(t[afpsn::kPartsPoleColumn], b.pole_hz, 0, "Hz"),
                si_cell(t[afpsn::kPartsCColumn], b.c_nf, -9, "F"),
                si_cell(t[afpsn::kPartsR1Column], b.r.first_ohm, 0, "ohm"),
                si_cell(t[afpsn::kPartsR2Column], b.r.second_ohm, 0, "ohm"),
                si_cell(t[afpsn::kPartsBuiltPoleColumn], b.built_pole_hz(), 0, "Hz"),
                plain_cell(t[afpsn::kPartsPoleCostColumn], costs[i].pole_db_per_percent, "dB/%"),
                plain_cell(t[afpsn::kPartsGainCostColumn], costs[i].gain_db_per_percent, "dB/%"),
            });
        }
    }
    // The table is added after the worst figure, so the report keeps that order.
    report.tables.push_back(std::move(parts));
}

}  // namespace morvanex::cli
