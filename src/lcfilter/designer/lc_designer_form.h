// SPDX-License-Identifier: GPL-3.0-or-later
// LcDesigner: LC ladder filters by synthesis rather than tables. Any family (elliptic too),
// order 2 to 15, unequal terminations, lowpass, highpass or bandpass: the ladder drawn with
// every part, the parts list, S21 and S11 from the circuit engine, the fewest parts of each
// family for a mask (a row double-clicked, or Enter on it, becomes the design), the nearest
// ladders that can be built when the settings make none, SPICE and Touchstone exports, and
// "Response..." into the filter response window. The LC filter window hands it its design
// (lcfilter/designer/lc_design_handover.h). A bandpass may instead be built as resonators of
// one coil coupled by capacitors at their tops (Topology), for the coil and Q entered.
#pragma once

#include <array>

#include "common/ui/layout_form.h"
#include "lcfilter/designer/designer_state.h"
#include "lcfilter/designer/lc_design_handover.h"
#include "lcfilter/designer/toroid/toroid_panel.h"

class QComboBox;
class QLabel;

namespace morvanex {

class FlexGrid;
class NumberBox;
class PlotPanel;
class SheetView;

class LcDesignerForm : public LayoutForm, public lcfilter::designer::LcDesignHandover {
    Q_OBJECT
  public:
    LcDesignerForm();

    void design_from(const lcfilter::synthesis::Settings& settings) override;
    void design_from_lc_window(const lcfilter::Settings& lc) override;

    // The exports the buttons offer, to a path already chosen; false after a message said
    // why nothing was written.
    bool export_spice(const QString& path);
    bool export_touchstone(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_controls();
    std::vector<RowPiece> choices_row();
    std::vector<RowPiece> response_row();
    std::vector<RowPiece> frequencies_row();
    std::vector<RowPiece> coil_row();
    std::vector<RowPiece> toroid_row();
    // The toroid panel: a core chosen winds the Inductance box's coil, turns typed wind
    // those; the inductance they give goes into the box and is designed.
    void core_chosen(int index);
    void turns_entered();
    void wound(
        const std::variant<lcfilter::designer::Winding, lcfilter::designer::ToroidRefusal>& w,
        double henries_asked, double centre_hz);
    double centre_for_toroid() const;

    lcfilter::designer::Entered entered() const;
    void show_entered(const lcfilter::designer::Entered& e);
    void shape_chosen();
    // Acts on what the state said: the design shown, or the refusal and its box. A design
    // from the boxes leaves the boxes it did not read as they were typed (the mask's stopband
    // for a Chebyshev design, say); any other shows the settings whole.
    enum class Boxes { All, Read };
    void show_outcome(const lcfilter::designer::Outcome& outcome, Boxes refill = Boxes::All);

    void design();
    void find_fewest();
    void take_fit(int row);
    void take_alternative(int row);
    void open_response();

    void show_design();
    void show_parts();
    void show_fewest();
    void show_alternatives();

    NumberBox* box(lcfilter::designer::Box which) const;

    lcfilter::designer::LcDesignerState state_;

    QComboBox* family_ = nullptr;
    QComboBox* shape_ = nullptr;
    QComboBox* first_element_ = nullptr;
    QComboBox* even_form_ = nullptr;
    QComboBox* stopband_given_ = nullptr;
    QComboBox* touchstone_version_ = nullptr;
    QComboBox* topology_ = nullptr;
    QComboBox* end_match_ = nullptr;
    QComboBox* bandwidth_is_ = nullptr;
    QLabel* figures_ = nullptr;
    QComboBox* core_ = nullptr;
    NumberBox* turns_ = nullptr;
    QLabel* toroid_figures_ = nullptr;
    std::array<NumberBox*, lcfilter::designer::kBoxes.size()> boxes_{};
    QLabel* cutoff_caption_ = nullptr;
    QLabel* stop_edge_caption_ = nullptr;
    QLabel* title_ = nullptr;
    SheetView* ladder_ = nullptr;
    FlexGrid* parts_ = nullptr;
    PlotPanel* plot_ = nullptr;
    FlexGrid* fewest_ = nullptr;
    QLabel* fewest_note_ = nullptr;
    FlexGrid* alternatives_ = nullptr;
    QLabel* alternatives_note_ = nullptr;
};

}  // namespace morvanex
