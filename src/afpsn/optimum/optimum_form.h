// Optimum: the equiripple AF PSN for a band. The fewest sections per line that reach a
// target suppression, the poles with their R and C for a chosen count (optionally rounded to
// standard values), its worst suppression, its curve beside the classic AF PSN of as many
// sections, and exports of the table and curves and of a SPICE netlist. Opened from the AF
// PSN graph's right-click menu and from the response window.
#pragma once

#include <optional>

#include "afpsn/optimum/optimum.h"
#include "afpsn/optimum/optimum_plots.h"
#include "common/ui/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvanex {

class FlexGrid;
class PlotPanel;

class OptimumForm : public Form {
    Q_OBJECT
  public:
    OptimumForm();

    // The classic AF PSN the optimum is compared with; redraws when it changed.
    void set_classic_reference(const afpsn::ClassicReference& reference);

    // The exports the buttons offer, to a path already chosen; false after a message said
    // why nothing was written.
    bool export_csv(const QString& path);
    bool export_spice(const QString& path);

  private:
    void build_controls();
    QWidget* build_settings_row();
    QWidget* build_figures_row();
    QWidget* build_export_row();

    // Reads the boxes and designs; a refusal leaves everything as it was.
    void design_from_boxes();
    std::optional<afpsn::OptimumSettings> read_settings();
    void show_settings_texts();
    // Designs from the accepted settings and shows the result.
    void recompute();
    void show_poles();
    void show_classic_note();

    afpsn::OptimumSettings settings_;
    afpsn::ClassicReference classic_reference_;
    afpsn::OptimumDesign design_;
    afpsn::SectionSearch search_;
    afpsn::OptimumView view_;

    QLineEdit* low_box_ = nullptr;
    QLineEdit* high_box_ = nullptr;
    QLineEdit* sections_box_ = nullptr;
    QLineEdit* target_box_ = nullptr;
    QLineEdit* resistance_box_ = nullptr;
    QCheckBox* standard_box_ = nullptr;
    QLabel* sections_needed_ = nullptr;
    QLabel* worst_ = nullptr;
    FlexGrid* poles_ = nullptr;
    PlotPanel* plot_ = nullptr;
    QLabel* classic_note_ = nullptr;
    QLabel* status_ = nullptr;
};

// Shows the optimum window (loading it if needed), compared with the classic AF PSN of
// `reference` when given; otherwise the window keeps the classic it compares with (70 dB,
// 350 Hz when it opens).
void show_optimum(const std::optional<afpsn::ClassicReference>& reference = std::nullopt);

// The entry (right-click on the AF PSN graph, a button in the response window) that opens it.
inline const QString kOptimumEntry = QStringLiteral("Optimum PSN...");
inline const QString kOptimumTooltip = QStringLiteral(
    "The optimum (equiripple) network for a band: fewest sections for a target, R and C");

}  // namespace morvanex
