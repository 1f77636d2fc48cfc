// SPDX-License-Identifier: GPL-3.0-or-later
// rfpsn: both calculators of the RF PSN worksheet.
#include "cli/cells.h"
#include "cli/commands/commands.h"
#include "cli/commands/response.h"
#include "cli/spice_files.h"
#include "rfpsn/design.h"
#include "rfpsn/entries.h"
#include "rfpsn/messages.h"
#include "rfpsn/response_handover.h"
#include "rfpsn/worksheet.h"

namespace morvanex::cli {

namespace {

// Each pair names two boxes that fill each other, so giving both is a usage error.
void refuse_both(const Arguments& arguments, const std::string& a, const std::string& b) {
    if (arguments.has(a) && arguments.has(b)) {
        throw UsageError{"give --" + a + " or --" + b + ", not both: one follows from the other"};
    }
}

// Enter in each given RC box, the frequency first: a new frequency keeps the resistors, a
// resistor moves the capacitors and a capacitor the resistors.
void enter_rc(const Arguments& arguments, rfpsn::RcNetwork& rc, Report& report, bool& entered,
              std::string& frequency_text) {
    // The array fixes the order of entry: frequency first, then resistors, then capacitors.
    // --frequency is read in kHz scale, capacitors in pF and resistors in ohms.
    const std::pair<const char*, rfpsn::RcBox> boxes[] = {
        {"frequency", rfpsn::RcBox::Frequency}, {"r1", rfpsn::RcBox::Resistor1},
        {"r2", rfpsn::RcBox::Resistor2},        {"c1", rfpsn::RcBox::Capacitor1},
        {"c2", rfpsn::RcBox::Capacitor2},
    };
    for (const auto& [name, box] : boxes) {
        const Unit unit = box == rfpsn::RcBox::Frequency ? units::hertz(3)
                          : box == rfpsn::RcBox::Capacitor1 || box == rfpsn::RcBox::Capacitor2
                              ? units::farads(-12)
                              : units::ohms(0);
        const auto value = arguments.quantity(name, unit);
        if (!value) continue;
        report.inputs.push_back({name, value->text});
        // Each accepted entry updates `rc` at once, so later boxes see the earlier ones. The first
        // refusal stops the run with that box's message.
        const rfpsn::RcRefusal refusal = rfpsn::accept_entry(rc, box, value->text);
        if (refusal != rfpsn::RcRefusal::None)
            throw Refused{rfpsn::rc_refusal_message(box, refusal)};
        // The frequency's typed text is kept so the table shows it as typed.
        if (box == rfpsn::RcBox::Frequency) frequency_text = value->text;
        entered = true;
    }
}

// Refuses conflicting pairs first. It then fills the RC and high-frequency networks from their
// opening values and the entries, and prints both tables or, with --response, the high-frequency
// network's response.
Outcome run_rfpsn(const Arguments& arguments) {
    refuse_both(arguments, "r1", "c1");
    refuse_both(arguments, "r2", "c2");
    refuse_both(arguments, "hf-impedance", "hf-inductance");
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "rfpsn";

    // The window's activation: 455 kHz and 1000 ohms, the capacitors computed.
    rfpsn::RcNetwork rc;
    // Computes the capacitors from the opening frequency and resistors, as the window does on
    // activation.
    rfpsn::calc_c_from_r(rc);
    bool rc_entered = false;
    std::string frequency_text;
    enter_rc(arguments, rc, report, rc_entered, frequency_text);
    // `rc_entered` tells the box texts whether anything was entered; a typed frequency replaces
    // the computed frequency text.
    rfpsn::RcBoxTexts rc_texts = rfpsn::rc_box_texts(rc, rc_entered);
    if (!frequency_text.empty()) rc_texts.frequency = frequency_text;

    // The high-frequency boxes as the window opens: 3550 kHz, 500 ohms, the inductance.
    rfpsn::HfNetwork hf;
    // The opening inductance is computed from the opening frequency and impedance.
    hf.l_hf = rfpsn::hf_inductance(hf);
    std::string frequency = "3550";
    std::string impedance = "500";
    std::string inductance = rfpsn::inductance_box_text(hf.l_hf);
    // Stores the typed text in its box before `accept_entry` reads all three texts, so the new box
    // is seen alongside the others' current texts. It returns true only when an entry was given
    // and accepted.
    const auto enter_hf = [&](const char* name, rfpsn::HfBox box, const Unit& unit,
                              std::string& text) {
        const auto value = arguments.quantity(name, unit);
        if (!value) return false;
        report.inputs.push_back({name, value->text});
        text = value->text;
        const auto refusal = rfpsn::accept_entry(hf, box, {frequency, inductance, impedance});
        if (refusal != rfpsn::HfRefusal::None)
            throw Refused{rfpsn::hf_refusal_message(box, refusal)};
        return true;
    };
    // A new frequency or impedance recomputes the inductance, and the inductance box text is
    // rewritten from it.
    if (enter_hf("hf-frequency", rfpsn::HfBox::Frequency, units::hertz(3), frequency)) {
        inductance = rfpsn::inductance_box_text(hf.l_hf);
    }
    if (enter_hf("hf-impedance", rfpsn::HfBox::Impedance, units::ohms(0), impedance)) {
        inductance = rfpsn::inductance_box_text(hf.l_hf);
    }
    // An entered inductance recomputes the impedance instead. `refuse_both` has already kept it
    // from being given together with --hf-impedance.
    if (enter_hf("hf-inductance", rfpsn::HfBox::Inductance, units::henries(-6), inductance)) {
        impedance = rfpsn::impedance_figure(hf.z_hf);
    }

    // Only the high-frequency network is handed to the response view; the RC network's entries are
    // checked and reported as inputs but not drawn.
    if (arguments.has("response")) {
        // The window offers the response of the high-frequency network once it has values.
        if (!rfpsn::is_computable(hf)) {
            throw Refused{
                Message{"The high-frequency network has no finite values to show the "
                        "response of.",
                        " Filter response"}};
        }
        return response_outcome(rfpsn::designed_filter(hf), arguments, report);
    }
    Table rc_table{
        "rc_network", "RC network (kHz, Ω, pF as the boxes show them)", {"box", "value"}, {}};
    rc_table.rows = {
        {Cell::text_only("frequency"), si_cell(rc_texts.frequency, rc.f_rfpsn, 3, "Hz")},
        {Cell::text_only("R1"), si_cell(rc_texts.resistor1, rc.R0, 0, "ohm")},
        {Cell::text_only("R2"), si_cell(rc_texts.resistor2, rc.R1, 0, "ohm")},
        {Cell::text_only("C1"), si_cell(rc_texts.capacitor1, rc.C0, -12, "F")},
        {Cell::text_only("C2"), si_cell(rc_texts.capacitor2, rc.C1, -12, "F")},
    };
    Table hf_table{"hf_network", "High frequency network (kHz, µH, Ω)", {"box", "value"}, {}};
    // The tap capacitor is not a box; it is computed from the final network for printing.
    const double c_hf = rfpsn::hf_capacitance(hf);
    hf_table.rows = {
        {Cell::text_only("frequency"), si_cell(frequency, hf.f_hf, 3, "Hz")},
        {Cell::text_only("inductance"), si_cell(inductance, hf.l_hf, -6, "H")},
        {Cell::text_only("impedance"), si_cell(impedance, hf.z_hf, 0, "ohm")},
        {Cell::text_only("capacitor"), si_cell(rfpsn::hf_capacitance_text(c_hf), c_hf, -12, "F")},
    };
    report.tables.push_back(std::move(rc_table));
    report.tables.push_back(std::move(hf_table));
    // The netlist covers both networks.
    if (arguments.has("spice")) outcome.spice = rfpsn_spice(rc, hf);
    return outcome;
}

}  // namespace

// The tool's own options come first, and `with_response` appends the response options. The help's
// example gives an RC frequency and high-frequency values.
Command rfpsn_command() {
    return with_response(
        {"rfpsn",
         "RF PSN worksheet: the RC network and the coupled-winding network",
         "The RF PSN worksheet's two 90-degree networks. RC network: a frequency and the two\n"
         "resistors (or capacitors) give the other pair; R1 and C1 are one branch, R2 and C2 the\n"
         "other. High-frequency network: a frequency and the system impedance (or the\n"
         "inductance of both windings in series) give the rest and the capacitor at the tap.\n"
         "Without options it shows the window's opening values.\n"
         "Example: morvanex-cli rfpsn --frequency 7M --hf-frequency 455k --hf-impedance 750",
         {
             {"frequency", "HZ", "RC network: frequency (default 455k)"},
             {"r1", "OHMS", "RC network: resistor R1 (default 1000)"},
             {"r2", "OHMS", "RC network: resistor R2 (default 1000)"},
             {"c1", "F", "RC network: capacitor C1, instead of R1"},
             {"c2", "F", "RC network: capacitor C2, instead of R2"},
             {"hf-frequency", "HZ", "high-frequency network: frequency (default 3550k)"},
             {"hf-impedance", "OHMS", "high-frequency network: system impedance (default 500)"},
             {"hf-inductance", "H",
              "high-frequency network: both windings in series, instead of the impedance"},
         },
         true,
         run_rfpsn});
}

}  // namespace morvanex::cli
