// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/filter_exports.h"

#include <algorithm>
#include <cmath>

#include "common/circuit/side_by_side.h"
#include "common/circuit/spice.h"
#include "common/circuit/touchstone.h"
#include "common/numbers.h"
#include "filterresponse/response_sweep.h"

namespace morvanex::filterresponse {

namespace {

// Non-finite values, such as the NaN the engine leaves where it has no figure, become empty cells
// rather than text a spreadsheet cannot read as a number.
std::string csv_cell(double value) {
    return std::isfinite(value) ? decimal_text(value, 10) : std::string();
}

// A header cell with no comma or quote in it.
std::string csv_header(std::string text) {
    // A comma would split the cell into two columns and a double quote would open a quoted field,
    // so each is swapped for a look-alike: "Parts, rounded" becomes "Parts; rounded".
    std::replace(text.begin(), text.end(), ',', ';');
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

// Borrows its values: the vector must outlive the column, whether it lies in the state's curves or
// in the local store curves_csv keeps.
struct CsvColumn {
    std::string header;
    const std::vector<double>* values;
};

}  // namespace

std::string curves_csv(const FilterResponseState& state) {
    // With no variants there is no sweep to list, and the front() read of the frequencies below
    // would be out of range.
    if (state.variants().empty()) return {};
    const DesignedFilter& design = state.design();
    std::vector<std::vector<double>> owned;  // the splitter's comparisons
    // Each variant adds at most two vectors, so this reserve keeps push_back from reallocating; a
    // reallocation would leave the pointers already taken with &owned.back() dangling.
    owned.reserve(2 * state.variants().size());
    std::vector<CsvColumn> columns;
    for (const VariantCurves& v : state.variants()) {
        // A splitter's figures are its two outputs compared, so each variant gives a phase
        // difference column and a balance column in place of per-circuit curves.
        if (design.shape == FilterShape::PhaseSplitter) {
            owned.push_back(phase_differences(v.curves));
            columns.push_back({v.name + " phase difference (deg)", &owned.back()});
            owned.push_back(balances(v.curves));
            columns.push_back({v.name + " balance (dB)", &owned.back()});
            continue;
        }
        for (const CircuitCurves& c : v.curves.circuits) {
            if (!c.solved) continue;
            const std::string name = series_name(design, v.name, c.name);
            columns.push_back({name + " gain (dB)", &c.gain_db});
            columns.push_back({name + " phase (deg)", &c.phase_deg});
            columns.push_back({name + " group delay (s)", &c.group_delay_s});
            if (c.has_s) {
                columns.push_back({name + " S21 (dB)", &c.s21_db});
                columns.push_back({name + " S11 (dB)", &c.s11_db});
            }
        }
    }
    std::string text = "Frequency (Hz)";
    for (const CsvColumn& c : columns) text += "," + csv_header(c.header);
    text += "\n";
    // Rows follow the first variant's sweep; a column shorter than it leaves its cells empty from
    // there on through the size check below.
    const std::vector<double>& f = state.variants().front().curves.frequencies;
    for (std::size_t i = 0; i < f.size(); ++i) {
        text += csv_cell(f[i]);
        for (const CsvColumn& c : columns) {
            text += ",";
            if (i < c.values->size()) text += csv_cell((*c.values)[i]);
        }
        text += "\n";
    }
    return text;
}

// One row per part of the rounded set; the name is made comma-free and the kind is a single
// character.
std::string parts_csv(const FilterResponseState& state) {
    std::string text = "Part,Kind,Ideal,Chosen,Error (%)\n";
    for (const PartRow& r : state.rounded().rows) {
        text += csv_header(r.name) + "," + std::string(1, r.kind) + "," + csv_cell(r.ideal) + "," +
                csv_cell(r.chosen) + "," + csv_cell(r.error_percent()) + "\n";
    }
    return text;
}

std::string spice_netlist(const FilterResponseState& state) {
    if (!state.has_filter()) return {};
    const DesignedFilter& design = state.design();
    const std::vector<NamedCircuit>& circuits = state.exported_circuits();
    const SweepSpan span = sweep_span(design);
    circuit::SpiceAc ac;
    ac.start_hz = span.low;
    ac.stop_hz = span.high;
    // The sweep's intervals are shared across the span's decades, with at least 100 points a
    // decade: a 10 Hz to 100 kHz span is 4 decades, so kSweepIntervals / 4 rounded, raised to 100
    // if smaller.
    ac.points_per_decade = std::max(
        100, static_cast<int>(std::lround(kSweepIntervals / std::log10(span.high / span.low))));
    std::string title = design.title;
    if (state.parts_shown()) title += ", parts rounded";
    if (state.losses_shown()) title += ", with losses";
    // A single circuit also gets a transient, built from the last variant's first step response:
    // its step, its last time and the driven circuit's source; several circuits get only the AC
    // sweep.
    if (circuits.size() == 1) {
        const circuit::DrivenCircuit d = circuit::driven(circuits.front().circuit);
        std::optional<circuit::SpiceTransient> tran;
        const auto& steps = state.variants().back().steps;
        if (!steps.empty() && steps.front().response && !steps.front().response->time.empty()) {
            const auto& r = *steps.front().response;
            tran = circuit::SpiceTransient{r.step, r.time.back(), d.source};
        }
        return circuit::spice_text(d.netlist, title, ac, tran);
    }
    std::vector<circuit::TaggedNetlist> tagged;
    // Tags run c1, c2 ... in circuit order; the key below maps each tag back to its circuit's
    // name.
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        tagged.push_back(
            {"c" + std::to_string(i + 1), circuit::driven(circuits[i].circuit).netlist});
    }
    std::string text = circuit::spice_text(circuit::side_by_side(tagged), title, ac);
    // Which tag is which circuit.
    std::string key;
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        key += "* c" + std::to_string(i + 1) + ": " + circuits[i].name + "\n";
    }
    // The key goes after the text's first line so that line stays first; with no newline at all it
    // is appended at the end.
    const std::size_t first_line_end = text.find('\n');
    return text.insert(first_line_end == std::string::npos ? text.size() : first_line_end + 1, key);
}

bool touchstone_applies(const FilterResponseState& state) {
    // Only one circuit with a positive source and a finite, positive load has the two terminations
    // S parameters are referred to; an open load of infinite ohms gives false.
    if (!state.has_filter() || state.exported_circuits().size() != 1) return false;
    const circuit::Terminations& t = state.exported_circuits().front().circuit.terminations;
    return t.source_ohms > 0 && std::isfinite(t.load_ohms) && t.load_ohms > 0;
}

std::string touchstone_file(const FilterResponseState& state, circuit::TouchstoneVersion version) {
    if (!touchstone_applies(state)) return {};
    // Over the first variant's frequencies, the same rows the CSV lists; no result from
    // s_parameters gives an empty file.
    const auto data = circuit::s_parameters(state.exported_circuits().front().circuit,
                                            state.variants().front().curves.frequencies, version);
    if (!data) return {};
    return circuit::touchstone_text(*data, state.design().title);
}

}  // namespace morvanex::filterresponse
