// Form2: the R and C table of an AF PSN design, with a schematic strip of both lines and a
// grid of resistor and capacitor values the user may edit.
#pragma once

#include <array>

#include "afpsn/design.h"
#include "common/ui/form.h"

namespace morvanex {

class AfpsnForm;
class EntryBox;
class FlexGrid;

class RcTableForm : public Form {
    Q_OBJECT
public:
    RcTableForm();

    void on_load() override;
    // Draws the schematic strip and fills the grid from the AF PSN window's design
    // (the AF PSN window's " TO R&&C table" button calls it right after showing this window).
    void fill_from(const AfpsnForm& afpsn);

private:
    void build_controls();

    std::array<double, afpsn::kMaxStages> fu_tab_{};
    std::array<double, afpsn::kMaxStages> fl_tab_{};
    std::array<double, afpsn::kMaxStages> RU_tab_{};
    std::array<double, afpsn::kMaxStages> RL_tab_{};
    std::array<double, afpsn::kMaxStages> CU_tab_{};
    std::array<double, afpsn::kMaxStages> CL_tab_{};
    int stages_ = 0;  // stage columns filled by the last fill_from
    FlexGrid* grid_ = nullptr;
    EntryBox* entry_ = nullptr;
};

}  // namespace morvanex
