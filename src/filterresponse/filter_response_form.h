// SPDX-License-Identifier: GPL-3.0-or-later
// FilterResponse: what a designed filter really does. The LC, RC and active filter windows,
// the RF PSN worksheet and the LC designer hand it their design (filter_handover.h); it shows
// the engine's curves, the figures a builder asks for, the parts one can buy and the losses
// of real parts, and writes the plots, curves, parts list, a SPICE netlist and a Touchstone
// file.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "common/thread_starter.h"
#include "common/ui/layout_form.h"
#include "filterresponse/filter_handover.h"
#include "filterresponse/filter_response_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QScrollArea;

namespace morvanex {

class FlexGrid;
class NumberBox;
class PlotPanel;
class YieldPanel;

class FilterResponseForm : public LayoutForm, public filterresponse::FilterHandover {
    Q_OBJECT
  public:
    FilterResponseForm();

    void show_filter(const filterresponse::DesignedFilter& design) override;
    bool is_working() const override;
    // Where the yield run's threads come from (tests hand in one that refuses).
    void set_thread_starter(ThreadStarter starter);

    const filterresponse::FilterResponseState& state() const { return state_; }

    // The exports the buttons offer, to a path already chosen; false after a message said
    // why nothing was written.
    bool export_png(const QString& path);
    bool export_svg(const QString& path);
    bool export_csv(const QString& path);
    bool export_parts(const QString& path);
    bool export_spice(const QString& path);
    bool export_touchstone(const QString& path);

  private:
    void build_controls();
    std::vector<RowPiece> parts_row();
    std::vector<RowPiece> losses_row();
    std::vector<RowPiece> terminations_row();
    void build_figures(QWidget* panel);
    std::vector<RowPiece> export_row();

    void choose_parts();
    void accept_losses(NumberBox* entered);
    // The box refused takes the focus, whichever Enter was pressed in.
    void accept_terminations();
    // Everything shown, from the state.
    void show_results();
    void show_parts_grid();
    void show_usable_controls();

    // Yield against a mask, in the background.
    void build_yield_panel(QWidget* panel);
    // The circuit list and the mask boxes that apply, filled from the state's defaults.
    void show_default_mask();
    void choose_yield_circuit(int index);
    // The refused box takes the focus.
    void refuse_yield(filterresponse::FilterResponseState::YieldRefusal why);
    void start_yield();
    void yield_finished(bool cancelled);
    void show_yield();
    YieldPanel* yield_panel_ = nullptr;
    std::shared_ptr<filterresponse::YieldResult> pending_;
    NumberBox* resistor_tolerance_ = nullptr;
    NumberBox* capacitor_tolerance_ = nullptr;
    NumberBox* inductor_tolerance_ = nullptr;
    QComboBox* spread_ = nullptr;
    NumberBox* trials_ = nullptr;
    NumberBox* seed_ = nullptr;
    NumberBox* pass_loss_ = nullptr;
    NumberBox* stop_frequency_ = nullptr;
    NumberBox* stop_attenuation_ = nullptr;
    QComboBox* yield_circuit_ = nullptr;
    NumberBox* phase_error_limit_ = nullptr;
    NumberBox* balance_limit_ = nullptr;
    QWidget* yield_fields_ = nullptr;
    QScrollArea* side_scroll_ = nullptr;  // the figures and the yield
    // What the yield row and histogram show: the state's yield (by its version) and whether a
    // yield applies.
    struct YieldShown {
        int version = 0;
        bool applies = false;
        bool operator==(const YieldShown&) const = default;
    };
    std::optional<YieldShown> yield_shown_;

    filterresponse::FilterResponseState state_;

    QLabel* source_ = nullptr;
    QLabel* no_filter_ = nullptr;
    QCheckBox* parts_box_ = nullptr;
    QComboBox* capacitors_ = nullptr;
    QComboBox* resistors_ = nullptr;
    QComboBox* inductors_ = nullptr;
    QComboBox* touchstone_version_ = nullptr;
    QCheckBox* losses_box_ = nullptr;
    NumberBox* inductor_q_box_ = nullptr;
    NumberBox* capacitor_q_box_ = nullptr;
    NumberBox* gbw_box_ = nullptr;
    QWidget* terminations_row_ = nullptr;
    NumberBox* source_box_ = nullptr;
    NumberBox* load_box_ = nullptr;
    QWidget* plots_ = nullptr;
    std::map<std::string, PlotPanel*> plot_panels_;
    std::map<std::string, std::pair<QLabel*, QLabel*>> figure_labels_;  // caption, value
    QLabel* notes_ = nullptr;
    QLabel* readout_ = nullptr;
    FlexGrid* parts_grid_ = nullptr;
    QWidget* export_row_ = nullptr;
    QPushButton* touchstone_button_ = nullptr;
};

}  // namespace morvanex
