// SPDX-License-Identifier: GPL-3.0-or-later
// Form2: the R and C table of an AF PSN design, with a schematic strip of both lines and a
// grid of resistor and capacitor values the user may edit.
#pragma once

#include "afpsn/design_handover.h"
#include "afpsn/rc_table.h"
#include "common/ui/tool_form.h"

class QLabel;

namespace morvanex {

class EntryBox;
class FlexGrid;

class RcTableForm : public ToolForm, public afpsn::DesignHandover {
    Q_OBJECT
  public:
    RcTableForm();

    void on_load() override;
    // Closing the table goes back to the AF PSN window, which is only hidden while the table
    // is open: otherwise the program would run on with no window to show.
    void on_close_box() override;
    // The focus stays where Qt puts it: the box empties itself when it receives the focus.
    void place_initial_focus() override {}
    // Draws the schematic strip and fills the grid from an AF PSN design as it stands: its
    // settings as last accepted and the values of its last good design (the AF PSN window's
    // " TO R&&C table" button hands it over right after showing this window).
    void show_design(const afpsn::Design& design) override;

  private:
    void build_controls();
    void cell_clicked(int row, int col);
    void input_clicked();
    void return_to_afpsn();
    // The right-click entry that opens the response window for the table's values.
    void add_response_entry();
    void open_response();

    afpsn::RcTable table_;
    FlexGrid* grid_ = nullptr;
    EntryBox* entry_ = nullptr;
    QLabel* prompt_ = nullptr;  // "I wanna new value."
};

}  // namespace morvanex
