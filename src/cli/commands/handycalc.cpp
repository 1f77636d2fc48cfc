// SPDX-License-Identifier: GPL-3.0-or-later
// The handy calculator's five calculators, one command each: pad, convertor, impedance,
// level and resonance.
#include "cli/cells.h"
#include "cli/commands/commands.h"
#include "common/numbers.h"
#include "handycalc/entries.h"
#include "handycalc/handy_sheet.h"
#include "handycalc/levels.h"
#include "handycalc/measurement.h"
#include "handycalc/messages.h"
#include "handycalc/pads.h"
#include "handycalc/resonance.h"

namespace morvanex::cli {

namespace {

using handycalc::EntryCheck;

// An SI cell in plain ohms (exponent 0), whose display text comes from the handy calculator's own
// formatting.
Cell ohms_cell(double ohms) {
    return si_cell(handycalc::ohms_text(ohms), ohms, 0, "ohm");
}

// Enter in a pad box with the option's value, when given.
void enter_pad(const Arguments& arguments, const char* name, handycalc::PadBox box,
               const Unit& unit, handycalc::SheetInputs& inputs, Report& report) {
    // An absent option leaves the sheet's own value in inputs untouched.
    const auto value = arguments.quantity(name, unit);
    if (!value) return;
    // The input is recorded before it is checked, so a refused value still shows in the report's
    // inputs.
    report.inputs.push_back({name, value->text});
    const EntryCheck check = handycalc::accept_entry(inputs, box, value->text);
    if (check != EntryCheck::Accepted) throw Refused{handycalc::pad_message(box, check)};
}

Outcome run_pad(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "pad";
    handycalc::SheetInputs inputs;
    // The impedance is entered before the attenuation, in the window's order, and each is checked
    // on entry.
    enter_pad(arguments, "impedance", handycalc::PadBox::Z, units::ohms(0), inputs, report);
    enter_pad(arguments, "attenuation", handycalc::PadBox::Att, units::plain({"dB"}), inputs,
              report);
    // The calculation reads inputs.z_att and inputs.att_db whether or not they were entered, so
    // missing options fall back to the sheet's starting values.
    const handycalc::AttenuatorValues v = handycalc::calc_attenuator(inputs.z_att, inputs.att_db);
    report.add("pi_series", "Pi pad, series arm", ohms_cell(v.r_pi_series));
    report.add("pi_shunt", "Pi pad, both shunt arms", ohms_cell(v.r_pi_shunt));
    report.add("t_series", "T pad, both series arms", ohms_cell(v.r_t_series));
    report.add("t_shunt", "T pad, shunt arm", ohms_cell(v.r_t_shunt));
    return outcome;
}

Outcome run_convertor(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "convertor";
    handycalc::SheetInputs inputs;
    enter_pad(arguments, "from", handycalc::PadBox::Conv1, units::ohms(0), inputs, report);
    enter_pad(arguments, "to", handycalc::PadBox::Conv2, units::ohms(0), inputs, report);
    // An empty result means there is nothing to convert. The report then carries only a note and
    // no resistor rows.
    const auto v = handycalc::calc_converter(inputs.z_conv1, inputs.z_conv2);
    if (!v) {
        // Equal impedances: the window's pad stands without values.
        report.add("note", "Note", Cell::text_only("equal impedances: nothing to convert"));
        return outcome;
    }
    report.add("series_from", "Series arm, --from side", ohms_cell(v->r_conv1));
    report.add("series_to", "Series arm, --to side", ohms_cell(v->r_conv2));
    report.add("shunt", "Shunt arm", ohms_cell(v->r_conv3));
    return outcome;
}

Outcome run_impedance(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "impedance";
    // These are the window's opening texts for R, open voltage, loaded voltage and source, in that
    // order. The voltages are in millivolts, so "500" is the help text's 500m.
    handycalc::MeasureTexts texts{"1000", "500", "300", "50"};
    struct Box {
        const char* name;
        handycalc::MeasureBox box;
        Unit unit;
        std::string* text;
    };
    // The boxes take millivolts; any unit does as long as both readings are in the same.
    const Box boxes[] = {
        {"loaded-r", handycalc::MeasureBox::LoadedR, units::ohms(0), &texts.loaded_r},
        {"open-volt", handycalc::MeasureBox::OpenVolt, units::volts(-3), &texts.open_volt},
        {"loaded-volt", handycalc::MeasureBox::LoadedVolt, units::volts(-3), &texts.loaded_volt},
        {"source", handycalc::MeasureBox::Source, units::ohms(0), &texts.source},
    };
    // Every value is typed into its box first, then Enter pressed in each: the readings are
    // compared as they stand, as in a window where all boxes were filled in.
    std::vector<const Box*> entered;
    // The first pass only stores texts and remembers which boxes were given, in the order of
    // boxes.
    for (const Box& b : boxes) {
        if (const auto value = arguments.quantity(b.name, b.unit)) {
            *b.text = value->text;
            report.inputs.push_back({b.name, value->text});
            entered.push_back(&b);
        }
    }
    handycalc::Measurement m;
    // The second pass enters each given box against the full set of texts, carrying the
    // measurement forward. A refusal stops at the first box that fails. Boxes not given are never
    // entered, so m starts default-constructed.
    for (const Box* b : entered) {
        const auto entry = handycalc::accept_entry(b->box, texts, m);
        if (entry.refusal != handycalc::MeasureRefusal::None) {
            throw Refused{handycalc::measure_message(b->box, entry.refusal)};
        }
        m = entry.accepted;
    }
    report.add("output_impedance", "Output impedance", ohms_cell(m.z_out()));
    const double z_in = m.z_in();
    // When the input impedance is not realistic, it is reported only as text and has no numeric
    // value.
    const std::string z_in_text = handycalc::input_impedance_text(m, true);
    report.add("input_impedance", "Input impedance",
               handycalc::input_impedance_realistic(z_in) ? si_cell(z_in_text, z_in, 0, "ohm")
                                                          : Cell::text_only(z_in_text));
    return outcome;
}

Outcome run_level(const Arguments& arguments) {
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "level";
    struct Box {
        const char* name;
        handycalc::LevelBox box;
        Unit unit;
    };
    const Box boxes[] = {
        {"vpp", handycalc::LevelBox::MvPp, units::volts(-3)},
        {"vrms", handycalc::LevelBox::MvRms, units::volts(-3)},
        {"dbv", handycalc::LevelBox::Dbv, units::plain({"dB", "dBV"})},
        {"dbu", handycalc::LevelBox::Dbu, units::plain({"dB", "dBu"})},
        {"dbm", handycalc::LevelBox::Dbm, units::plain({"dB", "dBm"})},
        {"power", handycalc::LevelBox::Power, units::watts(-3)},
    };
    // At most one level may be given. A second one is refused with both option names, the first
    // found in boxes order coming first.
    const Box* given = nullptr;
    for (const Box& b : boxes) {
        if (!arguments.has(b.name)) continue;
        if (given)
            throw UsageError{"give one level: --" + std::string(given->name) + " and --" + b.name};
        given = &b;
    }
    // The window opens with 1000 mVp-p and fills every box from it (dBm with two decimals).
    handycalc::Levels levels = handycalc::levels_from_mv_pp(1000);
    handycalc::LevelTexts texts = handycalc::level_texts(levels, "###.00");
    texts.mv_pp = "1000";  // the box keeps the text it was given
    if (given) {
        // given is set only when has() held for its name, which the dereference relies on.
        const BoxValue value = *arguments.quantity(given->name, given->unit);
        report.inputs.push_back({given->name, value.text});
        const EntryCheck check = handycalc::accept_entry(levels, given->box, value.text);
        if (check != EntryCheck::Accepted)
            throw Refused{handycalc::level_message(given->box, check)};
        // After an entry, every box is reformatted with level_texts' default pattern rather than
        // the opening "###.00".
        texts = handycalc::level_texts(levels);
        // The box typed into keeps the text as typed.
        std::string* typed[] = {&texts.mv_pp, &texts.mv_rms, &texts.dbv,
                                &texts.dbu,   &texts.dbm,    &texts.p_50};
        *typed[static_cast<int>(given->box)] = value.text;
    }
    // The power row's label and exponent follow levels.micro_watts: microwatts (exponent -6) or
    // milliwatts (exponent -3).
    const std::string power_unit = handycalc::power_unit_text(levels);
    report.add("mvpp", "mVp-p", si_cell(texts.mv_pp, levels.mv_pp, -3, "V"));
    report.add("mvrms", "mVrms", si_cell(texts.mv_rms, levels.mv_rms, -3, "V"));
    report.add("dbv", "dBV", plain_cell(texts.dbv, levels.dbv, "dB"));
    report.add("dbu", "dBu (re 1 uV)", plain_cell(texts.dbu, levels.dbu, "dB"));
    report.add("dbm", "dBm/50", plain_cell(texts.dbm, levels.dbm, "dB"));
    report.add("power", power_unit,
               si_cell(texts.p_50, levels.p_50, levels.micro_watts ? -6 : -3, "W"));
    report.add("power_unit", "Power unit", Cell::text_only(power_unit));
    return outcome;
}

Outcome run_resonance(const Arguments& arguments) {
    // Both options are refused before any box is entered.
    if (arguments.has("inductance") && arguments.has("capacitance")) {
        throw UsageError{
            "give --inductance or --capacitance, not both: one follows from the other"};
    }
    Outcome outcome;
    Report& report = outcome.report;
    report.command = "resonance";
    handycalc::SheetInputs inputs;
    // These are the opening box texts, 14.2 MHz and 1400 nH, which match the help's defaults.
    std::string frequency_text = "14.2";
    std::string inductance_text = "1400";
    const std::tuple<const char*, handycalc::ResonanceBox, Unit> boxes[] = {
        {"frequency", handycalc::ResonanceBox::Frequency, units::hertz(6)},
        {"inductance", handycalc::ResonanceBox::Inductance, units::henries(-9)},
        {"capacitance", handycalc::ResonanceBox::Capacitance, units::farads(-12)},
    };
    // The boxes are entered in the order frequency, inductance, capacitance. A capacitance entry
    // changes inputs.l_nh, so the inductance text is rebuilt from the value held rather than kept
    // as typed.
    for (const auto& [name, box, unit] : boxes) {
        const auto value = arguments.quantity(name, unit);
        if (!value) continue;
        report.inputs.push_back({name, value->text});
        const EntryCheck check = handycalc::accept_entry(inputs, box, value->text);
        if (check != EntryCheck::Accepted) throw Refused{handycalc::resonance_message(box, check)};
        if (box == handycalc::ResonanceBox::Frequency) frequency_text = value->text;
        if (box == handycalc::ResonanceBox::Inductance) inductance_text = value->text;
        if (box == handycalc::ResonanceBox::Capacitance) {
            inductance_text = handycalc::inductance_box_text(inputs.l_nh);
        }
    }
    // The sheet's redraw computes the capacitance again from the inductance held.
    const double c_pf = handycalc::capacitance_pf(inputs.f_mhz, inputs.l_nh);
    report.add("frequency", "MHz", si_cell(frequency_text, inputs.f_mhz, 6, "Hz"));
    report.add("inductance", "nH", si_cell(inductance_text, inputs.l_nh, -9, "H"));
    report.add("capacitance", "pF", si_cell(handycalc::capacitance_box_text(c_pf), c_pf, -12, "F"));
    const std::string z = handycalc::characteristic_impedance_text(inputs.l_nh, c_pf);
    // The characteristic value is in kilohms, hence exponent 3 with "ohm".
    report.add("z", "Z=", si_cell(z, handycalc::characteristic_kohms(inputs.l_nh, c_pf), 3, "ohm"));
    return outcome;
}

}  // namespace

// The fields are the command name, the one-line summary, the help text, the options, a flag and
// the function that runs it.
Command pad_command() {
    return {"pad",
            "handy calculator: pi and T attenuator pads",
            "The handy calculator's pi and T attenuators for one impedance and an attenuation.\n"
            "Example: morvanex-cli pad --impedance 75 --attenuation 10",
            {
                {"impedance", "OHMS", "the impedance at both ends (default 50)"},
                {"attenuation", "DB", "attenuation (default 3)"},
            },
            false,
            run_pad};
}

Command convertor_command() {
    return {"convertor",
            "handy calculator: the minimum-loss impedance convertor pad",
            "The handy calculator's minimum-loss resistive pad from one impedance to another.\n"
            "Example: morvanex-cli convertor --from 50 --to 300",
            {
                {"from", "OHMS", "impedance on the left side (default 75)"},
                {"to", "OHMS", "impedance on the right side (default 50)"},
            },
            false,
            run_convertor};
}

Command impedance_command() {
    return {
        "impedance",
        "handy calculator: output and input impedance from two voltage readings",
        "The handy calculator's impedance measurement: the output impedance from the open and\n"
        "the loaded voltage with R across the output, and the input impedance with R in series\n"
        "from a signal source of known impedance.\n"
        "Example: morvanex-cli impedance --loaded-r 100 --open-volt 0.5 --loaded-volt 0.1",
        {
            {"loaded-r", "OHMS", "the resistor R (default 1000)"},
            {"open-volt", "V", "voltage without R (default 500m)"},
            {"loaded-volt", "V", "voltage with R (default 300m)"},
            {"source", "OHMS", "the signal source's output impedance (default 50)"},
        },
        false,
        run_impedance};
}

Command level_command() {
    return {
        "level",
        "handy calculator: one level in mVp-p, mVrms, dBV, dBu, dBm and mW into 50 Ω",
        "The handy calculator's level conversion: give one level, get it in every unit (dBu is\n"
        "dB relative to 1 uV rms here; the power units assume 50 ohms). Without a level it shows\n"
        "the window's opening figures for 1000 mVp-p.\n"
        "Example: morvanex-cli level --dbm -10",
        {
            {"vpp", "V", "peak-to-peak voltage"},
            {"vrms", "V", "rms voltage"},
            {"dbv", "DB", "dB relative to 1 V rms"},
            {"dbu", "DB", "dB relative to 1 uV rms"},
            {"dbm", "DB", "dB relative to 1 mW into 50 ohms"},
            {"power", "W", "power into 50 ohms"},
        },
        false,
        run_level};
}

Command resonance_command() {
    return {"resonance",
            "handy calculator: LC resonance",
            "The handy calculator's resonance: a frequency and an inductance give the capacitance\n"
            "(or a capacitance gives the inductance), and the sheet's \"Z=\" figure.\n"
            "Example: morvanex-cli resonance --frequency 7M --inductance 1.4u",
            {
                {"frequency", "HZ", "resonance frequency (default 14.2M)"},
                {"inductance", "H", "inductance (default 1400n)"},
                {"capacitance", "F", "capacitance, instead of the inductance"},
            },
            false,
            run_resonance};
}

}  // namespace morvanex::cli
