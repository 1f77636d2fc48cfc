// SPDX-License-Identifier: GPL-3.0-or-later
// Form6: the passive RC filter designer. Its sheet shows four schematics annotated with the
// component values for the cutoff frequency and key capacitor last accepted.
#pragma once

#include "common/ui/tool_form.h"
#include "rcfilter/design.h"
#include "rcfilter/settings.h"

class QAction;
class QPushButton;

namespace morvanex {

class EntryBox;

class RcFilterForm : public ToolForm {
    Q_OBJECT
  public:
    RcFilterForm();

    // Places the window and makes the first fill: 1000 Hz and 100 nF, drawn and printed.
    void on_load() override;
    // The window opens with the focus on "Sample Data": the cutoff box empties itself when
    // it receives the focus, and the first fill's figures should stay in view.
    void place_initial_focus() override;

    const rcfilter::Settings& settings() const { return settings_; }
    // The values last printed.
    const rcfilter::Design& design() const { return design_; }

  private:
    void build_controls();
    // Draws the schematics and, when the settings can be computed, the values, with `pi`
    // as the value of pi.
    void draw_rc_sheet(double pi);
    void accept_cutoff();
    void accept_key_capacitor();

    rcfilter::Settings settings_;
    rcfilter::Design design_;
    EntryBox* cutoff_box_ = nullptr;
    EntryBox* capacitor_box_ = nullptr;
    QPushButton* sample_button_ = nullptr;
    QAction* response_entry_ = nullptr;
};

}  // namespace morvanex
