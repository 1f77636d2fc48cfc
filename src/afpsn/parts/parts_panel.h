// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list's controls, as the response and optimum windows both show them: where the
// capacitors come from (Capacitors), how resistors are made (Resistors), the values owned
// (MyValues), the range of each section's resistor (LevelLow, LevelHigh), the list's worst
// suppression (NominalWorst), the grid of parts (Parts) with a note (PartsNote) for a pole
// that cannot be placed, and a box for a measured capacitor (MeasuredC). The window lays the
// rows out where it likes and hands over the poles to build; the rules live in PartsState.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "afpsn/parts/parts_state.h"
#include "common/ui/layout_form.h"

class QComboBox;
class QLabel;

namespace morvanex {

class FlexGrid;
class NumberBox;

class PartsPanel : public QObject {
    Q_OBJECT
  public:
    // `refuse` shows a refusal under the window's title; `changed` runs after the list did.
    PartsPanel(QObject* parent, std::function<void(const QString&)> refuse,
               std::function<void()> changed);

    // The settings row, and the row that takes a measured capacitor.
    std::vector<RowPiece> settings_row();
    std::vector<RowPiece> measured_row();
    // The grid and the note the window made for the list (names "Parts" and "PartsNote").
    void attach(FlexGrid* grid, QLabel* note);
    static int grid_columns();

    // The network to build over the band: its poles (or `poles`, where its parts were rounded
    // away from them), and its own parts for Ideal.
    void build_for(const afpsn::Network& as_designed, const afpsn::Band& band,
                   const std::optional<afpsn::LinePoles>& poles = std::nullopt);
    // No network: nothing listed.
    void show_nothing();

    const afpsn::PartsState& state() const { return state_; }
    // A parts list to export: the network it builds, when there is one.
    std::optional<afpsn::Network> built_network() const;

  private:
    // Whether there is a list; a message says why not.
    bool has_list_to_export() const;
    void accept_settings();
    void accept_measured();
    void show_list();

    afpsn::PartsState state_;
    std::function<void(const QString&)> refuse_;
    std::function<void()> changed_;
    QComboBox* capacitors_ = nullptr;
    QComboBox* resistors_ = nullptr;
    NumberBox* owned_box_ = nullptr;
    NumberBox* level_low_box_ = nullptr;
    NumberBox* level_high_box_ = nullptr;
    NumberBox* measured_box_ = nullptr;
    QLabel* nominal_worst_ = nullptr;
    FlexGrid* grid_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace morvanex
