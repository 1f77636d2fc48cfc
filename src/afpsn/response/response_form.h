// SPDX-License-Identifier: GPL-3.0-or-later
// Response: what an AF PSN built from its parts really does. The phase difference and the
// opposite-sideband suppression over a band, the worst in the band, the same for the parts
// rounded to standard values, a tolerance analysis run in the background, and exports of
// the plots, the curves and a SPICE netlist. The AF PSN graph and the R and C table hand it
// their network (afpsn/network/network_handover.h).
#pragma once

#include <memory>
#include <optional>

#include "afpsn/network/network_handover.h"
#include "afpsn/response/response_state.h"
#include "afpsn/response/tolerance_job.h"
#include "common/thread_starter.h"
#include "common/ui/layout_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace morvanex {

class NumberBox;
class PartsPanel;
class PlotPanel;
class YieldPanel;

class ResponseForm : public LayoutForm, public afpsn::NetworkHandover {
    Q_OBJECT
  public:
    ResponseForm();
    ~ResponseForm() override;

    void show_network(const afpsn::Network& network, const std::string& source) override;
    // `why` stands where the plots were.
    void show_no_network(const std::string& why) override;

    bool is_working() const override;

    // Where the tolerance run's threads come from (tests hand in one that refuses).
    void set_thread_starter(ThreadStarter starter);

    // The exports the buttons offer, to a path already chosen; false after a message said
    // why nothing was written.
    bool export_png(const QString& path);
    bool export_svg(const QString& path);
    bool export_csv(const QString& path);
    bool export_spice(const QString& path);

  private:
    void build_controls();
    // What the user set in an earlier run (the band, the tolerance settings, the rounding).
    void restore_remembered();
    std::vector<RowPiece> band_row();
    void build_tolerance_panel(QWidget* panel);
    std::vector<RowPiece> export_row();

    // Enter in a band box: `entered` keeps the focus when the band is refused.
    void accept_band(NumberBox* entered);
    void show_band_texts();
    // The figures and plots of the network shown.
    void show_plots();
    // What can be used: nothing but the tolerance settings without a network, Run only
    // while no run is going on, Cancel only while one is.
    void show_usable_controls();
    void show_readout(double frequency);

    afpsn::ToleranceSettings entered_tolerance() const;
    void start_tolerance();
    void tolerance_finished(bool cancelled);
    void show_trials();
    void show_no_trials();
    void cancel_stale_run();

    afpsn::ResponseState state_;
    // Written by the background run's thread, read after it has finished.
    std::shared_ptr<afpsn::ToleranceJobResult> pending_;

    QLabel* source_ = nullptr;
    NumberBox* band_low_box_ = nullptr;
    NumberBox* band_high_box_ = nullptr;
    QLabel* worst_ = nullptr;
    QLabel* worst_frequency_ = nullptr;
    QCheckBox* standard_box_ = nullptr;
    QLabel* standard_worst_ = nullptr;
    QLabel* no_network_ = nullptr;
    QWidget* plots_ = nullptr;
    PlotPanel* phase_plot_ = nullptr;
    PlotPanel* suppression_plot_ = nullptr;
    QLabel* readout_ = nullptr;
    NumberBox* resistor_box_ = nullptr;
    NumberBox* capacitor_box_ = nullptr;
    QComboBox* spread_box_ = nullptr;
    NumberBox* trials_box_ = nullptr;
    NumberBox* seed_box_ = nullptr;
    NumberBox* target_box_ = nullptr;
    QWidget* export_row_ = nullptr;
    // Run, Cancel, progress, the yield and its histogram.
    YieldPanel* yield_panel_ = nullptr;
    // The network's parts as they are bought.
    PartsPanel* parts_ = nullptr;

    // Matched parts beside independent ones in the tolerance runs.
    std::vector<RowPiece> matching_row();
    std::optional<afpsn::MatchSettings> entered_matching() const;
    void show_matched_trials();
    QCheckBox* matched_box_ = nullptr;
    NumberBox* matching_box_ = nullptr;
    QComboBox* match_scope_box_ = nullptr;
    QLabel* matched_yield_ = nullptr;
    QLabel* matched_yield_detail_ = nullptr;
    PlotPanel* matched_histogram_plot_ = nullptr;
};

}  // namespace morvanex
