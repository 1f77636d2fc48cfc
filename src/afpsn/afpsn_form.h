// SPDX-License-Identifier: GPL-3.0-or-later
// Form4: the wide-range AF PSN design window, the program's start-up window.
#pragma once

#include <QString>
#include <array>

#include "afpsn/design.h"
#include "afpsn/settings.h"
#include "common/ui/tool_form.h"

class QRadioButton;

namespace morvanex {

class EntryBox;
class SheetView;

class AfpsnForm : public ToolForm {
    Q_OBJECT
  public:
    AfpsnForm();

    void on_load() override;
    void on_activate() override;

    // Settings as last accepted with Enter (or by an option click). The stage setting is
    // kept as typed and not checked until RUN.
    double seido() const { return settings_.seido; }
    QString stage_text() const { return QString::fromStdString(settings_.stage_text); }
    std::int16_t f_cent() const { return settings_.f_cent; }
    // The current design: its settings as last accepted, its arrays as the last good design
    // left them (elements past the stage count keep older values).
    const afpsn::Design& design() const { return design_; }
    // The published pole frequencies fu0..fu9 and fl0..fl9 of the last good design.
    const std::array<double, afpsn::kMaxStages>& fu() const { return design_.f_up; }
    const std::array<double, afpsn::kMaxStages>& fl() const { return design_.f_low; }

    SheetView* graph() const { return graph_; }

  private:
    void build_controls();
    // Runs a design from the current settings and draws it; `checked` applies RUN's checks.
    void design_and_draw(bool checked);
    // Copies the settings into the design state (the arrays stay).
    void apply_settings();

    void accept_stage_text();
    void accept_centre_text();
    void open_rc_table();
    // The graph's right-click entries: the response window for this design, and the optimum
    // window compared with a classic design of this class and centre.
    void add_right_click_entries();
    void open_response();
    void open_optimum();

    afpsn::Settings settings_;
    afpsn::Design design_;
    // The R and C table was opened from here: coming back starts from an empty graph.
    bool back_from_table_ = false;
    SheetView* graph_ = nullptr;
    EntryBox* stages_box_ = nullptr;
    EntryBox* centre_box_ = nullptr;
    QRadioButton* option_70_ = nullptr;
};

}  // namespace morvanex
