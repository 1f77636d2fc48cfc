// SPDX-License-Identifier: GPL-3.0-or-later
// xtal: the crystal filter window's Design, its measured batch and Place batch, its parts and
// crystals grids, its texts and its SPICE export, from the same state the window drives and
// with the window's own box texts, so that figures and refusals cannot differ.
#include <fstream>
#include <sstream>

#include "cli/cells.h"
#include "cli/commands/commands.h"
#include "cli/commands/response.h"
#include "common/si_number.h"
#include "xtal/outputs.h"
#include "xtal/xtal_state.h"

namespace morvanex::cli {

namespace xtal_run {

namespace x = morvanex::xtal;

// Title carried by every refusal this command throws, so its messages come out under the same
// heading as the window's own.
const std::string kTitle = " Crystal filter";

// Wraps a message in a Refused titled kTitle; run_xtal throws these for an unreadable batch file,
// a rejected batch, a failed design and a failed placement.
Refused refusal(const std::string& text) {
    return Refused{Message{text, kTitle}};
}

// Ties an option name to the window box that receives its text.
struct BoxOption {
    std::string name;
    x::Box box;
};
// entered walks this list twice: first to copy each given option into its box, then to record
// every box's final text in report.inputs, so this order is the order of the inputs in JSON.
const BoxOption kBoxOptions[] = {
    {"fs", x::Box::Fs},           {"lm", x::Box::Lm},         {"cm", x::Box::Cm},
    {"cp", x::Box::Cp},           {"rm", x::Box::Rm},         {"crystal-q", x::Box::CrystalQ},
    {"order", x::Box::Order},     {"ripple", x::Box::Ripple}, {"bandwidth", x::Box::Bandwidth},
    {"system-r", x::Box::SystemR}};

// Keys of every family in x::kFamilies, in that order; they are the values --family accepts.
std::vector<std::string> family_keys() {
    std::vector<std::string> out;
    for (x::Family f : x::kFamilies) out.emplace_back(x::family_key(f));
    return out;
}

// The window's boxes as the options fill them; a box not given keeps the window's text.
x::Entered entered(const Arguments& a, x::Entered e, Report& report) {
    // Only options actually given overwrite a box; the others keep the text from the settings
    // passed in as e.
    for (const BoxOption& o : kBoxOptions) {
        if (auto t = a.text(o.name)) e.text(o.box) = *t;
    }
    // Typing Cm (or Q) is what makes the window read it instead of Lm (or Rm).
    if (a.has("cm") && !a.has("lm")) e.choices.motional = x::MotionalGiven::Cm;
    // If both --rm and --crystal-q are given, loss stays whatever e already held, and likewise
    // motional when both --cm and --lm are given.
    if (a.has("crystal-q") && !a.has("rm")) e.choices.loss = x::LossGiven::Q;
    // The fallback is the current family's own key, so leaving out --family keeps the window's
    // family; the dereference takes for granted that the returned text is one of family_keys().
    e.choices.family = *x::family_from_key(
        a.choice("family", family_keys(), std::string(x::family_key(e.choices.family))));
    // Unlike family, this fallback and the one for --match below are fixed, so without the options
    // bandwidth_is becomes ThreeDb and match LNetwork, whatever the settings held.
    e.choices.bandwidth_is = a.choice("bandwidth-is", {"passband", "3db"}, "3db") == "passband"
                                 ? x::BandwidthIs::Passband
                                 : x::BandwidthIs::ThreeDb;
    const std::string match = a.choice("match", {"none", "l-network", "transformer"}, "l-network");
    // Any text other than "none" or "transformer" maps to LNetwork.
    e.choices.match = match == "none"          ? x::Match::None
                      : match == "transformer" ? x::Match::Transformer
                                               : x::Match::LNetwork;
    // Recorded after all the overrides, so inputs holds both given and kept texts; the family,
    // bandwidth-is and match choices are not recorded.
    for (const BoxOption& o : kBoxOptions) report.inputs.push_back({o.name, e.text(o.box)});
    return e;
}

// A frequency cell: the text from si_text with 7 and "Hz", and the raw hz kept as the value in Hz.
Cell hz_cell(double hz) {
    return Cell{si_text(hz, 7, "Hz"), hz, "Hz"};
}

// Part lines are text only, so JSON and CSV give their name, value and description with no number.
Table parts_table(const x::XtalState& s) {
    Table t{"parts", "Parts", {"part", "value", "what"}, {}};
    for (const x::PartLine& p : x::part_lines(s))
        t.rows.push_back(
            {Cell::text_only(p.name), Cell::text_only(p.value), Cell::text_only(p.what)});
    return t;
}

// One row per batch line; the nine column keys must stay in the same order as the cells pushed in
// the loop below.
Table crystals_table(const x::XtalState& s) {
    Table t{"crystals",
            "Crystals",
            {"number", "fs", "lm", "cp", "rm", "position", "trim", "measured_order_position",
             "measured_order_trim"},
            {}};
    // Position 0 means the crystal is not placed, so its trim is blank; a placed crystal whose
    // trim is not finite shows "none" with no value.
    const auto trim = [](int position, double farads) {
        if (!position) return Cell::text_only("");
        if (!std::isfinite(farads)) return Cell::text_only("none");
        return Cell{si_text(farads, 4, "F"), farads, "F"};
    };
    // Position 0 reads "left over" and carries no number.
    const auto position = [](int p) {
        return p ? plain_cell(std::to_string(p), p) : Cell::text_only("left over");
    };
    for (const x::BatchLine& b : x::batch_lines(s)) {
        t.rows.push_back({plain_cell(std::to_string(b.number), b.number), hz_cell(b.crystal.fs),
                          Cell{si_text(b.crystal.lm, 5, "H"), b.crystal.lm, "H"},
                          Cell{si_text(b.crystal.cp, 4, "F"), b.crystal.cp, "F"},
                          Cell{si_text(b.crystal.rm, 4, "Ω"), b.crystal.rm, "ohm"},
                          position(b.position), trim(b.position, b.trim_farads),
                          position(b.measured_order_position),
                          trim(b.measured_order_position, b.measured_order_trim)});
    }
    return t;
}

// The order matters: state built, boxes filled, batch imported, design, then placement, so each
// step runs only after the previous one succeeded.
Outcome run_xtal(const Arguments& arguments) {
    // Checked before any file is read or design run, so a bare --place fails as a usage error, not
    // a refusal.
    if (arguments.has("place") && !arguments.has("batch"))
        throw UsageError{"--place places a measured batch: give it with --batch FILE"};
    x::XtalState state;
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "xtal";
    // Starts from a fresh state's settings, so every option left out keeps the window's default
    // text.
    const x::Entered e = entered(arguments, x::entered_of(state.settings()), report);
    // The whole file is read in binary into one string and handed to import_batch; any message it
    // returns is thrown as a refusal before the design runs.
    if (auto file = arguments.text("batch")) {
        std::ifstream in(*file, std::ios::binary);
        if (!in) throw refusal("The batch file " + *file + " cannot be read.");
        std::ostringstream text;
        text << in.rdbuf();
        if (auto bad = state.import_batch(text.str())) throw refusal(bad->message());
    }
    const x::Outcome designed = state.design(e);
    if (!designed.done) throw refusal(designed.message);
    if (arguments.has("place")) {
        const x::Outcome placed = state.place_batch();
        if (!placed.done) throw refusal(placed.message);
    }
    // --response returns here, so none of the figures, tables or SPICE text below is produced.
    if (arguments.has("response")) {
        return response_outcome(x::designed_filter(state), arguments, report);
    }
    report.add("design", "Design", Cell::text_only(state.title()));
    report.add("centre", "Centre", Cell{x::centre_text(state), state.design().centre_hz, "Hz"});
    report.add("passband", "Passband width", hz_cell(state.design().edge_bandwidth_hz));
    report.add("bandwidth_3db", "-3 dB width", hz_cell(state.design().bandwidth_3db_hz));
    report.add("end_r", "End resistance", Cell{x::end_r_text(state), state.design().r_in, "ohm"});
    report.add("max_bandwidth", "Widest these crystals allow",
               Cell{x::max_bandwidth_text(state), state.max_bandwidth_hz(), "Hz"});
    report.add("trims", "Trims",
               plain_cell(std::to_string(state.design().trims()), state.design().trims()));
    // The measured-order count is shown only when as_measured() yields something.
    if (state.as_measured())
        report.add("measured_order_trims", "Trims taking them as measured",
                   plain_cell(std::to_string(state.as_measured()->design.trims()),
                              state.as_measured()->design.trims()));
    // Caption to key: runs of non-alphanumerics become one underscore, leading and trailing ones
    // dropped, e.g. "Insertion loss (dB)" gives "insertion", "_", "loss", "_", the "(" skipped,
    // "db", then a trailing "_" popped, for "figure_insertion_loss_db". Captions that differ only
    // in case or punctuation give the same key.
    for (const auto& [caption, text] : x::figure_lines(state.figures())) {
        std::string key;
        for (char c : caption) {
            if (std::isalnum(static_cast<unsigned char>(c)))
                key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            else if (!key.empty() && key.back() != '_')
                key += '_';
        }
        while (!key.empty() && key.back() == '_') key.pop_back();
        report.add("figure_" + key, caption, Cell::text_only(text));
    }
    // The parts table is always present; the crystals table only when a batch was imported.
    report.tables.push_back(parts_table(state));
    if (!state.batch().empty()) report.tables.push_back(crystals_table(state));
    // The netlist text is carried in outcome.spice and printed nowhere in this function.
    if (arguments.has("spice")) outcome.spice = x::spice_netlist(state);
    return outcome;
}

}  // namespace xtal_run

// --response is not among these options; it reaches run_xtal through with_response and is answered
// by response_outcome.
Command xtal_command() {
    std::vector<OptionSpec> options{
        {"fs", "HZ", "series resonance of the crystals (the Fs box)"},
        {"lm", "H", "motional inductance (Lm)"},
        {"cm", "F", "motional capacitance (Cm), in place of --lm (\"0.0112p\")"},
        {"cp", "F", "holder capacitance (Cp)"},
        {"rm", "OHMS", "motional resistance (Rm); 0 lossless"},
        {"crystal-q", "Q", "unloaded Q, in place of --rm (CrystalQ)"},
        {"family", "NAME", "butterworth, chebyshev, bessel, gaussian, legendre or minloss"},
        {"order", "N", "crystals, 2 to 12"},
        {"ripple", "DB", "Chebyshev ripple, 0.01 to 3 dB"},
        {"bandwidth", "HZ", "the bandwidth"},
        {"bandwidth-is", "KIND", "passband (at the family's edge) or 3db"},
        {"system-r", "OHMS", "the system impedance the ends are matched to"},
        {"match", "KIND", "none, l-network or transformer"},
        {"batch", "FILE", "a measured batch, one crystal a line: fs, Lm or Cm, Cp, Rm"},
        {"place", "", "place the batch for the fewest and smallest trims (Place batch)"}};
    Command command{
        "xtal",
        "crystal ladder filters from measured crystals (the crystal filter window)",
        "The crystal filter window's Design: a lower-sideband ladder of crystals with its "
        "coupling and\n"
        "trim capacitors, end resistance and match, its figures from the circuit engine, and "
        "with\n"
        "--batch and --place the crystals of a measured batch placed for the fewest trims.\n"
        "Options not given keep the window's own texts.\n"
        "Example: morvanex-cli xtal --fs 4.9152M --lm 95m --cp 4p --family chebyshev --order 8 "
        "\\\n"
        "           --ripple 0.5 --bandwidth 2.4k --bandwidth-is 3db --batch bag.csv --place",
        std::move(options),
        true,
        xtal_run::run_xtal};
    return with_response(std::move(command));
}

}  // namespace morvanex::cli
