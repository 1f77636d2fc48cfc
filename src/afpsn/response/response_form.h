// Response: what an AF PSN built from its parts really does. The phase difference and the
// opposite-sideband suppression over a band, the worst in the band, the same for the parts
// rounded to standard values, a tolerance analysis run in the background, and exports of
// the plots, the curves and a SPICE netlist. Opened from the right-click menus of the AF PSN
// graph and the R and C table.
#pragma once

#include <memory>
#include <optional>

#include "afpsn/network/response.h"
#include "afpsn/network/tolerance.h"
#include "afpsn/response/response_plots.h"
#include "common/ui/form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace morvanex {

class BackgroundRun;
class PlotPanel;

class ResponseForm : public Form {
    Q_OBJECT
  public:
    ResponseForm();
    ~ResponseForm() override;

    // Shows the response of `network`; `source` says where its values came from.
    void show_network(const afpsn::Network& network, const QString& source);
    // No network can be built: `why` stands where the plots were.
    void show_no_network(const QString& why);

    bool is_working() const override;

    // The exports the buttons offer, to a path already chosen; false after a message said
    // why nothing was written.
    bool export_png(const QString& path);
    bool export_svg(const QString& path);
    bool export_csv(const QString& path);
    bool export_spice(const QString& path);

  private:
    void build_controls();
    QWidget* build_band_row();
    QWidget* build_tolerance_panel();
    QWidget* build_export_row();

    // Enter in a band box: `entered` keeps the focus when the band is refused.
    void apply_band(QLineEdit* entered);
    void show_band_texts();
    void select_for_retyping(QLineEdit* box);
    void recompute();
    void redraw();
    afpsn::ResponseView view() const;
    void show_readout(double frequency);

    std::optional<afpsn::ToleranceSettings> read_tolerance_settings();
    void start_tolerance();
    void tolerance_finished(bool cancelled);
    void clear_tolerance();
    void show_no_histogram();
    void set_running(bool running);
    void set_network_controls_enabled(bool enabled);

    // The network the exports and the read-out use for the standard values, when shown.
    const afpsn::Network* shown_standard() const;

    std::optional<afpsn::Network> ideal_;
    afpsn::Network standard_;
    double band_low_ = 300;
    double band_high_ = 3000;
    std::vector<double> frequencies_;
    afpsn::NetworkResponse ideal_response_;
    afpsn::NetworkResponse standard_response_;
    std::optional<afpsn::ToleranceResult> tolerance_;
    afpsn::ToleranceSettings tolerance_settings_;
    // Written by the background run's thread, read after it has finished.
    std::shared_ptr<afpsn::ToleranceResult> pending_;

    QLabel* source_ = nullptr;
    QLineEdit* band_low_box_ = nullptr;
    QLineEdit* band_high_box_ = nullptr;
    QLabel* worst_ = nullptr;
    QLabel* worst_frequency_ = nullptr;
    QCheckBox* standard_box_ = nullptr;
    QLabel* standard_worst_ = nullptr;
    QLabel* no_network_ = nullptr;
    QWidget* plots_ = nullptr;
    PlotPanel* phase_plot_ = nullptr;
    PlotPanel* suppression_plot_ = nullptr;
    QLabel* readout_ = nullptr;
    QLineEdit* resistor_box_ = nullptr;
    QLineEdit* capacitor_box_ = nullptr;
    QComboBox* spread_box_ = nullptr;
    QLineEdit* trials_box_ = nullptr;
    QLineEdit* seed_box_ = nullptr;
    QLineEdit* target_box_ = nullptr;
    QPushButton* run_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* yield_ = nullptr;
    QLabel* yield_detail_ = nullptr;
    PlotPanel* histogram_plot_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* export_row_ = nullptr;
    BackgroundRun* run_ = nullptr;
};

// Shows the response window (loading it if needed) for `network`, or with `why` no network
// can be built in place of the plots.
void show_response(const afpsn::Network& network, const QString& source);
void show_response_refusal(const QString& why);

// The right-click entry that opens the response window, and the tooltip that tells of it.
inline const QString kResponseEntry = QStringLiteral("Response...");
inline const QString kResponseTooltip = QStringLiteral(
    "Right-click: the response of the built network, tolerance analysis, SPICE netlist");

}  // namespace morvanex
