// SPDX-License-Identifier: GPL-3.0-or-later
// Optimum: the equiripple AF PSN for a band. The fewest sections per line that reach a
// target suppression, the poles with their R and C for a chosen count (optionally rounded to
// standard values), its worst suppression, its curve beside the classic AF PSN of as many
// sections, and exports of the table and curves and of a SPICE netlist. The AF PSN graph
// hands it the classic design to compare with (afpsn/optimum/classic_handover.h); the
// response window opens it as it is.
#pragma once

#include "afpsn/optimum/classic_handover.h"
#include "afpsn/optimum/optimum_state.h"
#include "common/ui/layout_form.h"

class QLabel;

namespace morvanex {

class FlexGrid;
class NumberBox;
class PartsPanel;
class PlotPanel;

class OptimumForm : public LayoutForm, public afpsn::ClassicHandover {
    Q_OBJECT
  public:
    OptimumForm();

    // The classic AF PSN the optimum is compared with; redraws when it changed. Until one is
    // handed over, the window compares with the classic of 70 dB and 350 Hz.
    void compare_with_classic(const afpsn::ClassicReference& reference) override;

    // The exports the buttons offer, to a path already chosen; false after a message said
    // why nothing was written.
    bool export_csv(const QString& path);
    bool export_spice(const QString& path);

  private:
    void build_controls();
    std::vector<RowPiece> settings_row();
    // What the user set in an earlier run: the settings and the rounding.
    void restore_remembered();

    // Reads the boxes and designs; a refusal leaves everything as it was.
    void accept_settings();
    void show_settings_texts();
    // The design in force: its figures, table, plot and note.
    void show_design();
    void show_poles();
    void show_classic_note();

    afpsn::OptimumState state_;

    NumberBox* low_box_ = nullptr;
    NumberBox* high_box_ = nullptr;
    NumberBox* sections_box_ = nullptr;
    NumberBox* target_box_ = nullptr;
    NumberBox* resistance_box_ = nullptr;
    QLabel* sections_needed_ = nullptr;
    QLabel* worst_ = nullptr;
    FlexGrid* poles_ = nullptr;
    PlotPanel* plot_ = nullptr;
    QLabel* classic_note_ = nullptr;
    // The design's parts as they are bought.
    PartsPanel* parts_ = nullptr;
};

}  // namespace morvanex
