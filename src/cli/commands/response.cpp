// SPDX-License-Identifier: GPL-3.0-or-later
// The filter response window from the command line: the figures beside its plots, its parts
// grid, its exports and its yield, all through the window's own state.
#include "cli/commands/response.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "cli/cells.h"
#include "common/numbers.h"
#include "common/si_number.h"
#include "common/trials/seed_text.h"
#include "filterresponse/filter_exports.h"
#include "filterresponse/filter_response_state.h"
#include "filterresponse/response_texts.h"
#include "filterresponse/yield_job.h"

namespace morvanex::cli {

namespace response_run {

namespace fr = filterresponse;

// The title of the window's message boxes.
const std::string kResponseTitle = " Filter response";

// Every refusal of the response view carries the window's own title, leading space included.
Refused response_refusal(const std::string& text) {
    return Refused{Message{text, kResponseTitle}};
}

// Each group is refused by `with_response` unless its switch (--parts, --losses, --yield) is
// given.
const std::vector<std::string> kPartsOptions = {"capacitors", "resistors", "inductors"};
const std::vector<std::string> kLossesOptions = {"inductor-q", "capacitor-q", "gbw"};
const std::vector<std::string> kYieldOptions = {"resistor-tolerance",
                                                "capacitor-tolerance",
                                                "inductor-tolerance",
                                                "spread",
                                                "trials",
                                                "seed",
                                                "mask-pass-loss",
                                                "mask-stop-frequency",
                                                "mask-stop-attenuation",
                                                "yield-circuit",
                                                "mask-phase-error",
                                                "mask-balance"};
// These filter-only mask options are refused when the yield is of a phase splitter.
const std::vector<std::string> kFilterMaskOptions = {"mask-pass-loss", "mask-stop-frequency",
                                                     "mask-stop-attenuation", "yield-circuit"};
// These splitter-only mask options are refused when the yield is of a filter.
const std::vector<std::string> kSplitterMaskOptions = {"mask-phase-error", "mask-balance"};
// These are accepted only when the state says terminations apply, and are refused for other
// designs.
const std::vector<std::string> kTerminationOptions = {"source-impedance", "load-impedance"};
// Without --response, any of these is a usage error.
const std::vector<std::string> kResponseOnlyOptions = {
    "parts", "losses", "parts-list", "curves", "yield", "source-impedance", "load-impedance"};

// These specs are appended to every command wrapped by `with_response`, after the command's own
// options.
std::vector<OptionSpec> response_option_specs() {
    return {
        {"response", "",
         "show what the design really does, as the filter response window shows it: its "
         "figures instead of the sheet"},
        {"parts", "", "with --response: also with parts one can buy (the window's Parts)"},
        {"capacitors", "E6|E12|E24", "with --parts: the capacitors' series (default E12)"},
        {"resistors", "E24|E96", "with --parts: the resistors' series (default E24)"},
        {"inductors", "E12|exact",
         "with --parts: the inductors' series, or wound to the value (default exact)"},
        {"losses", "", "with --response: also with the parts' losses (the window's With losses)"},
        {"inductor-q", "Q", "with --losses: the inductors' Q (default 100)"},
        {"capacitor-q", "Q", "with --losses: the capacitors' Q (default 1000)"},
        {"gbw", "HZ|ideal", "with --losses: the op-amps' gain-bandwidth (default 1M)"},
        {"source-impedance", "OHMS",
         "with --response, of the RC filters: the source they are driven from (default 0)"},
        {"load-impedance", "OHMS|open",
         "with --response, of the RC filters: the load at their output (default open)"},
        {"parts-list", "", "with --response: also the parts grid (ideal, chosen, error %)"},
        {"curves", "FILE",
         "with --response: write the curves as the window's CSV to FILE (- for standard output)"},
        {"yield", "", "with --response: run the yield against the mask and print it"},
        {"resistor-tolerance", "%", "with --yield: resistors ± (default 1)"},
        {"capacitor-tolerance", "%", "with --yield: capacitors ± (default 5)"},
        {"inductor-tolerance", "%", "with --yield: inductors ± (default 5)"},
        {"spread", "uniform|gaussian",
         "with --yield: within the tolerance evenly, or with it as three standard deviations "
         "(default uniform)"},
        {"trials", "N", "with --yield: 1 to 100000 (default 1000)"},
        {"seed", "N", "with --yield: the same seed gives the same result (default 1)"},
        {"mask-pass-loss", "DB",
         "with --yield: the passband loss limit (default: the design's ripple and 0.5 dB)"},
        {"mask-stop-frequency", "HZ", "with --yield: the stop frequency (default: the design's)"},
        {"mask-stop-attenuation", "DB",
         "with --yield: the attenuation there (default: the nominal filter's less 3 dB)"},
        {"yield-circuit", "N",
         "with --yield, of a design of several filters (the RC sheet's): which one, 1 for the "
         "first (default 1)"},
        {"mask-phase-error", "DEG",
         "with --yield, of a phase splitter: the phase error limit (default: the nominal "
         "network's worst within 2 % of its frequency and 1 degree)"},
        {"mask-balance", "DB",
         "with --yield, of a phase splitter: the balance limit (default: the nominal network's "
         "worst within 2 % of its frequency and 0.5 dB)"},
    };
}

// Throws on the first option of `options` that was given, naming it and the switch it needs. An
// empty list never throws.
void require(const Arguments& arguments, const std::vector<std::string>& options,
             const std::string& needed) {
    for (const std::string& o : options) {
        if (arguments.has(o)) throw UsageError{"--" + o + " needs --" + needed};
    }
}

// "CentreLoss" -> "centre_loss".
std::string response_figure_key(const std::string& key) {
    std::string out;
    for (const char c : key) {
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += '_';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The number the window's box reads back from the text it shows.
double response_box_number(double value) {
    // Formats the value as the box shows it and parses it back. If parsing fails, `from_chars`
    // leaves `read` untouched and the value comes back unchanged.
    const std::string text = plain_text(value);
    double read = value;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return read;
}

// The defaults are E12 capacitors, E24 resistors and exact inductors. Each comparison's fallback
// branch is also the default choice.
fr::PartChoices response_part_choices(const Arguments& arguments) {
    fr::PartChoices c;
    const std::string capacitors = arguments.choice("capacitors", {"E6", "E12", "E24"}, "E12");
    c.capacitors = capacitors == "E6"    ? fr::CapacitorSeries::E6
                   : capacitors == "E24" ? fr::CapacitorSeries::E24
                                         : fr::CapacitorSeries::E12;
    c.resistors = arguments.choice("resistors", {"E24", "E96"}, "E24") == "E96"
                      ? fr::ResistorSeries::E96
                      : fr::ResistorSeries::E24;
    c.inductors = arguments.choice("inductors", {"E12", "exact"}, "exact") == "E12"
                      ? fr::InductorSeries::E12
                      : fr::InductorSeries::Exact;
    return c;
}

fr::LossSettings response_losses(const Arguments& arguments) {
    fr::LossSettings s;
    // A Q is taken only when given; otherwise the `LossSettings` default stays.
    if (const auto q = arguments.quantity("inductor-q", units::plain())) s.inductor_q = q->value;
    if (const auto q = arguments.quantity("capacitor-q", units::plain())) s.capacitor_q = q->value;
    // "ideal" is checked as text before any parse, since it is not a number. It empties the
    // optional, meaning no gain-bandwidth limit.
    if (arguments.text("gbw") == "ideal") {
        s.gain_bandwidth_hz.reset();
    } else if (const auto gbw = arguments.quantity("gbw", units::hertz(0))) {
        s.gain_bandwidth_hz = gbw->value;
    }
    return s;
}

// The window's Source and Load boxes, shown for the designs drawn between terminations of
// the user's choosing (the RC filters).
void accept_response_terminations(fr::FilterResponseState& state, const Arguments& arguments) {
    if (!state.terminations_apply()) {
        for (const std::string& o : kTerminationOptions) {
            if (arguments.has(o)) throw UsageError{"--" + o + " applies to the RC filters only"};
        }
        return;
    }
    circuit::Terminations ends = state.terminations();
    if (const auto source = arguments.quantity("source-impedance", units::ohms(0))) {
        ends.source_ohms = source->value;
    }
    if (arguments.text("load-impedance") == "open") {
        ends.load_ohms = std::numeric_limits<double>::infinity();
    } else if (const auto load = arguments.quantity("load-impedance", units::ohms(0))) {
        ends.load_ohms = load->value;
    }
    const auto why = state.accept_terminations(ends);
    if (why != fr::FilterResponseState::TerminationRefusal::None) {
        throw response_refusal(fr::termination_refusal_text(why));
    }
}

// R rows show "Ω" but carry "ohm" as the cell's unit; C rows use F and any other kind H. Ideal
// values print with 5 significant digits, chosen ones with 3, and the error with 2 decimals.
Table response_parts_table(const fr::FilterResponseState& state) {
    Table t{"parts_list", "Parts", {"part", "ideal", "chosen", "error_percent"}, {}};
    for (const fr::PartRow& p : state.rounded().rows) {
        const std::string unit = p.kind == 'R' ? "Ω" : p.kind == 'C' ? "F" : "H";
        const std::string si_unit = p.kind == 'R' ? "ohm" : unit;
        t.rows.push_back(
            {Cell::text_only(p.name), Cell{si_text(p.ideal, 5, unit), p.ideal, si_unit},
             Cell{si_text(p.chosen, 3, unit), p.chosen, si_unit},
             plain_cell(fixed_decimal_text(p.error_percent(), 2), p.error_percent(), "%")});
    }
    return t;
}

// The run as the window's Run starts it: the settings and the mask checked by the state, the
// trials of the circuit chosen as shown (a splitter's two outputs) over the plotted
// frequencies.
void run_response_yield(fr::FilterResponseState& state, const Arguments& arguments,
                        Report& report) {
    if (!state.yield_applies()) throw response_refusal(fr::no_yield_text());
    fr::YieldSettings s;
    const auto percent = [&](const char* name, double& into) {
        // A tolerance is overwritten only when given; "%" is accepted as its unit.
        if (const auto v = arguments.quantity(name, units::plain({"%"}))) into = v->value;
    };
    percent("resistor-tolerance", s.resistor_percent);
    percent("capacitor-tolerance", s.capacitor_percent);
    percent("inductor-tolerance", s.inductor_percent);
    s.spread = arguments.choice("spread", {"uniform", "gaussian"}, "uniform") == "gaussian"
                   ? trials::Spread::Gaussian
                   : trials::Spread::Uniform;
    if (const auto trials = arguments.quantity("trials", units::plain())) s.trials = trials->value;
    // The seed is parsed from its text by `seed_from_text`, not as a quantity.
    if (const auto seed = arguments.text("seed")) s.seed = trials::seed_from_text(*seed);

    using R = fr::FilterResponseState::YieldRefusal;
    R why = R::None;
    // Splitter yield: the filter mask options and --yield-circuit are refused, and the mask starts
    // from the state's defaults before the given limits replace them.
    if (state.yield_of_splitter()) {
        for (const std::string& o : kFilterMaskOptions) {
            if (arguments.has(o))
                throw UsageError{"--" + o + " is for a filter, not a phase splitter"};
        }
        // The boxes as the window fills them from the design.
        fr::SplitterMask m = *state.default_splitter_mask();
        if (const auto v = arguments.quantity("mask-phase-error", units::plain({"deg", "°"}))) {
            m.phase_error_deg = v->value;
        }
        if (const auto v = arguments.quantity("mask-balance", units::plain({"dB"}))) {
            m.balance_db = v->value;
        }
        why = state.start_yield(s, m);
    } else {
        for (const std::string& o : kSplitterMaskOptions) {
            if (arguments.has(o)) throw UsageError{"--" + o + " is for a phase splitter"};
        }
        // The circuit must be a whole number from 1 to the number of circuits. NaN fails the range
        // test. With 3 circuits, 2.5 and 4 are refused and 2 chooses index 1.
        if (const auto n = arguments.quantity("yield-circuit", units::plain())) {
            const std::size_t count = state.yield_circuit_names().size();
            if (!(n->value >= 1 && n->value <= static_cast<double>(count)) ||
                n->value != std::floor(n->value)) {
                throw response_refusal("Circuit: enter a whole number from 1 to " +
                                       std::to_string(count) + ".");
            }
            state.choose_yield_circuit(static_cast<std::size_t>(n->value) - 1);
        }
        fr::YieldMask m = state.default_yield_mask();
        // The defaults are rounded as the window's boxes show them: pass loss to two decimals
        // (0.8372 becomes 0.84) and stop frequency to whole hertz. Each then goes through the
        // box's text round trip, so an unchanged box gives the same mask as the window.
        m.pass_loss_db = response_box_number(std::round(m.pass_loss_db * 100) / 100);
        m.stop_hz = response_box_number(std::round(m.stop_hz));
        m.stop_db = response_box_number(m.stop_db);
        if (const auto v = arguments.quantity("mask-pass-loss", units::plain({"dB"})))
            m.pass_loss_db = v->value;
        if (const auto v = arguments.quantity("mask-stop-frequency", units::hertz(0)))
            m.stop_hz = v->value;
        if (const auto v = arguments.quantity("mask-stop-attenuation", units::plain({"dB"}))) {
            m.stop_db = v->value;
        }
        why = state.start_yield(s, m);
    }
    // One refusal path for both masks, after `start_yield` has checked settings and mask together.
    if (why != R::None) throw response_refusal(fr::yield_refusal_text(why));
    // The job runs synchronously here. The state keeps the result through `yield_ended`, and the
    // printed figures come from the kept copy, not from `result`.
    fr::YieldResult result = fr::run_yield_job(state.yield_job());
    state.yield_ended(std::move(result));
    const auto& kept = state.yield_result();
    if (!kept) throw response_refusal(fr::no_yield_text());
    // The yield is a fraction; the cell's number is scaled by 100 to match its "%" unit.
    report.add("yield", "Yield:", plain_cell(fr::yield_text(*kept), kept->yield * 100, "%"));
    report.add("yield_detail", "", Cell::text_only(fr::yield_detail_text(state)));
}

}  // namespace response_run

// Adds the response options and marks the command as able to write SPICE and Touchstone. Its `run`
// is wrapped so the option-group checks happen before the tool runs.
Command with_response(Command tool) {
    using namespace response_run;
    const std::vector<OptionSpec> added = response_option_specs();
    tool.options.insert(tool.options.end(), added.begin(), added.end());
    // Read before it is overwritten, so the wrapper knows whether the tool writes Touchstone
    // output without --response.
    const bool own_touchstone = tool.writes_touchstone;
    tool.writes_spice = true;
    tool.writes_touchstone = true;
    tool.run = [run = tool.run, own_touchstone](const Arguments& arguments) {
        // Without --response, the response-only options are refused. --touchstone is refused too
        // unless the tool writes Touchstone output itself.
        if (!arguments.has("response")) {
            require(arguments, kResponseOnlyOptions, "response");
            if (!own_touchstone) require(arguments, {"touchstone"}, "response");
        }
        // Each group's options need their switch even with --response. For example, --trials
        // without --yield is a usage error.
        if (!arguments.has("parts")) require(arguments, kPartsOptions, "parts");
        if (!arguments.has("losses")) require(arguments, kLossesOptions, "losses");
        if (!arguments.has("yield")) require(arguments, kYieldOptions, "yield");
        return run(arguments);
    };
    return tool;
}

// Hands the design to a fresh window state, then applies terminations, parts and losses in that
// order before any figure is read, so the figures and exports reflect every switch given. `report`
// is taken by value and moved into the outcome.
Outcome response_outcome(const filterresponse::DesignedFilter& design, const Arguments& arguments,
                         Report report) {
    using namespace response_run;
    fr::FilterResponseState state;
    const auto handed = state.show_filter(design);
    if (handed != fr::FilterResponseState::HandoverRefusal::None) {
        throw response_refusal(fr::handover_refusal_text(handed));
    }
    accept_response_terminations(state, arguments);
    // Parts are chosen before the parts view is switched on, so the state draws with the chosen
    // series.
    if (arguments.has("parts")) {
        state.choose_parts(response_part_choices(arguments));
        state.show_parts(true);
    }
    if (arguments.has("losses")) {
        // Losses are refused as a whole before the losses view is switched on.
        const auto why = state.accept_losses(response_losses(arguments));
        if (why != fr::LossSettings::Refusal::None) {
            throw response_refusal(fr::losses_refusal_text(why));
        }
        state.show_losses(true);
    }

    Outcome outcome;
    report.add("design", "Design", Cell::text_only(design.title));
    // Each figure's key is turned into snake case for the report; the caption and text stay as the
    // window shows them.
    for (const fr::FilterFigure& f : state.figures()) {
        report.add(response_figure_key(f.key), f.caption, Cell::text_only(f.text));
    }
    if (!design.notes.empty()) {
        Table notes{"notes", "Notes", {"note"}, {}};
        for (const std::string& line : design.notes) notes.rows.push_back({Cell::text_only(line)});
        report.tables.push_back(std::move(notes));
    }
    // The parts table comes from `state.rounded()`, whether or not --parts was given.
    if (arguments.has("parts-list")) report.tables.push_back(response_parts_table(state));
    // The yield runs after the figures and tables, so its rows come last in the report.
    if (arguments.has("yield")) run_response_yield(state, arguments, report);

    if (arguments.has("curves")) outcome.curves = fr::curves_csv(state);
    if (arguments.has("spice")) outcome.spice = fr::spice_netlist(state);
    // An empty Touchstone file from the state means the design has none, and it is refused rather
    // than written.
    if (arguments.has("touchstone")) {
        outcome.touchstone = fr::touchstone_file(state, touchstone_version(arguments));
        if (outcome.touchstone->empty()) throw response_refusal(fr::no_touchstone_file_text());
    }
    outcome.report = std::move(report);
    return outcome;
}

}  // namespace morvanex::cli
