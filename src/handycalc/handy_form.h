// SPDX-License-Identifier: GPL-3.0-or-later
// Form7: the handy calculator. Five small calculators on one sheet: pi and T attenuator
// pads with a minimum-loss impedance convertor, impedance measurement, level conversion and
// LC resonance. Enter in a box checks and stores its value; the sheet and the level boxes
// show what follows from the stored values.
#pragma once

#include "common/ui/tool_form.h"
#include "handycalc/entries.h"
#include "handycalc/handy_sheet.h"
#include "handycalc/levels.h"
#include "handycalc/measurement.h"

namespace morvanex {

class EntryBox;

class HandyForm : public ToolForm {
    Q_OBJECT
  public:
    HandyForm();

    void on_load() override;
    void on_activate() override;

    // The inputs as last accepted with Enter.
    const handycalc::SheetInputs& inputs() const { return inputs_; }
    const handycalc::Levels& levels() const { return levels_; }
    double c_pf() const { return c_pf_; }

    // Clears the sheet, draws it whole and writes the capacitance box.
    void draw_sheet();
    // Fills the level boxes from the stored peak-to-peak voltage.
    void calc_levels();

  private:
    void build_controls();
    EntryBox* box(const QString& name) const;

    void accept_pad(handycalc::PadBox which);
    void accept_measure(handycalc::MeasureBox which);
    void accept_level(handycalc::LevelBox which);
    void accept_resonance(handycalc::ResonanceBox which);
    // Writes every level box but the one typed into, and the power's unit label.
    void show_levels(const handycalc::LevelTexts& texts, handycalc::LevelBox typed);

    handycalc::SheetInputs inputs_;
    handycalc::Levels levels_;
    double c_pf_ = 0;
};

}  // namespace morvanex
