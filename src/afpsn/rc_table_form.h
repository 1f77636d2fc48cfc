// Form2: the R and C table of an AF PSN design, with a schematic strip of both lines and a
// grid of resistor and capacitor values the user may edit.
#pragma once

#include "afpsn/rc_table.h"
#include "common/ui/form.h"

class QLabel;

namespace morvanex {

class AfpsnForm;
class EntryBox;
class FlexGrid;

class RcTableForm : public Form {
    Q_OBJECT
  public:
    RcTableForm();

    void on_load() override;
    // Closing the table goes back to the AF PSN window, which is only hidden while the table
    // is open: otherwise the program would run on with no window to show.
    void on_close_box() override;
    // Draws the schematic strip and fills the grid from the AF PSN window's design
    // (the AF PSN window's " TO R&&C table" button calls it right after showing this window).
    void fill_from(const AfpsnForm& afpsn);

  private:
    void build_controls();
    void cell_clicked(int row, int col);
    void input_clicked();
    void return_to_afpsn();

    afpsn::RcTable table_;
    FlexGrid* grid_ = nullptr;
    EntryBox* entry_ = nullptr;
    QLabel* prompt_ = nullptr;  // "I wanna new value."
};

}  // namespace morvanex
