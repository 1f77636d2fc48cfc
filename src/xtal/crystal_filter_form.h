// SPDX-License-Identifier: GPL-3.0-or-later
// CrystalFilter: crystal ladder filters from the crystals on the bench. The crystal's model
// (typed, or measured with the oscillator and a switched series capacitor), the family,
// order and width; the ladder's coupling and trim capacitors, end resistance and match; a
// measured batch imported or pasted, placed for the fewest trims beside the order measured;
// S21 and S11 from the circuit engine; the figures; SPICE, parts and batch exports; and
// "Response..." into the filter response window. Reached by a right-click on the main menu
// and on the LC filter window.
#pragma once

#include <array>

#include "common/ui/layout_form.h"
#include "xtal/xtal_state.h"

class QComboBox;
class QLabel;

namespace morvanex {

class FlexGrid;
class NumberBox;
class PlotPanel;

class CrystalFilterForm : public LayoutForm {
    Q_OBJECT
  public:
    CrystalFilterForm();

    // A batch's text, as pasted or read from a file: shown, or refused whole.
    bool import_batch_text(const std::string& text);
    bool export_spice(const QString& path);
    bool export_parts(const QString& path);
    bool export_batch(const QString& path);

  private:
    void build_controls();
    xtal::Entered entered() const;
    void show_entered(const xtal::Entered& e);
    void show_outcome(const xtal::Outcome& o);
    void show_design();
    void show_parts();
    void show_crystals();

    void design();
    void measure();
    void import_batch();
    void paste_batch();
    void place_batch();
    void open_response();

    NumberBox* box(xtal::Box which) const { return boxes_[static_cast<std::size_t>(which)]; }

    xtal::XtalState state_;
    // Which of the tied boxes was typed last: the one read.
    xtal::MotionalGiven motional_ = xtal::MotionalGiven::Lm;
    xtal::LossGiven loss_ = xtal::LossGiven::Rm;

    std::array<NumberBox*, xtal::kBoxes.size()> boxes_{};
    NumberBox* measured_f_ = nullptr;
    NumberBox* measured_f_with_cs_ = nullptr;
    NumberBox* series_c_ = nullptr;
    NumberBox* meter_cp_ = nullptr;
    NumberBox* substitution_r_ = nullptr;
    QComboBox* family_ = nullptr;
    QComboBox* bandwidth_is_ = nullptr;
    QComboBox* match_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* centre_ = nullptr;
    QLabel* end_r_ = nullptr;
    QLabel* max_bandwidth_ = nullptr;
    QLabel* figures_ = nullptr;
    FlexGrid* parts_ = nullptr;
    FlexGrid* crystals_ = nullptr;
    PlotPanel* plot_ = nullptr;
};

}  // namespace morvanex
