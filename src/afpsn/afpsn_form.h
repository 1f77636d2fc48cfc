// Form4: the wide-range AF PSN design window, the program's start-up window.
#pragma once

#include <QString>
#include <array>

#include "afpsn/design.h"
#include "common/ui/form.h"

class QLabel;
class QRadioButton;

namespace morvanex {

class EntryBox;
class SheetView;

class AfpsnForm : public Form {
    Q_OBJECT
  public:
    AfpsnForm();

    void on_load() override;
    void on_activate() override;

    // Settings as last accepted with Enter (or by an option click). The stage setting is
    // kept as typed; design().stage holds its number (0 when the text is no number), which
    // is not checked until RUN and may be outside 6..10 until then.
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
    // Which of RUN's checks the current settings fail, in the order RUN makes them.
    enum class Refusal { None, Stages, Centre };

    void build_controls();
    // Runs a design from the current settings and draws it; `checked` applies RUN's checks.
    void design_and_draw(bool checked);
    Refusal check_settings() const;

    void select_seido(double seido);
    void accept_stage_text();
    void accept_centre_text();
    void show_instructions();
    void open_rc_table();
    void back_to_top();

    afpsn::Design design_;
    QString stage_text_;
    std::array<double, afpsn::kMaxStages> fu_{};
    std::array<double, afpsn::kMaxStages> fl_{};
    SheetView* graph_ = nullptr;
    EntryBox* stages_box_ = nullptr;
    EntryBox* centre_box_ = nullptr;
    QLabel* stages_mark_ = nullptr;  // Label8
    QLabel* centre_mark_ = nullptr;  // Label9
    QRadioButton* option_70_ = nullptr;
};

}  // namespace morvanex
