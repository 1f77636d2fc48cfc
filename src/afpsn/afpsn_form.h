// Form4: the wide-range AF PSN design window, the program's start-up window.
#pragma once

#include <QString>
#include <array>

#include "afpsn/design.h"
#include "common/ui/form.h"

namespace morvanex {

class EntryBox;
class SheetView;

class AfpsnForm : public Form {
    Q_OBJECT
public:
    AfpsnForm();

    void on_load() override;
    void on_activate() override;

    // Settings as last accepted with Enter (or by an option click).
    double seido() const { return design_.seido; }
    const QString& stage_text() const { return stage_text_; }
    std::int16_t f_cent() const { return design_.f_cent; }
    // The arrays of the current design (elements past the stage count keep older values).
    const afpsn::Design& design() const { return design_; }
    // The published pole frequencies fu0..fu9 and fl0..fl9, copied after every design.
    const std::array<double, afpsn::kMaxStages>& fu() const { return fu_; }
    const std::array<double, afpsn::kMaxStages>& fl() const { return fl_; }

    SheetView* graph() const { return graph_; }

private:
    void build_controls();
    // Runs a design from the current settings and draws it; `checked` applies RUN's checks.
    void design_and_draw(bool checked);

    afpsn::Design design_;
    QString stage_text_;
    std::array<double, afpsn::kMaxStages> fu_{};
    std::array<double, afpsn::kMaxStages> fl_{};
    SheetView* graph_ = nullptr;
    EntryBox* stages_box_ = nullptr;
    EntryBox* centre_box_ = nullptr;
};

}  // namespace morvanex
