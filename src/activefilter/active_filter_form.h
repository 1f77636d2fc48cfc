// SPDX-License-Identifier: GPL-3.0-or-later
// Form8: the active (Sallen-Key) filter designer. The user picks the type and the method,
// enters the cutoff, the key capacitance and the order (Enter after each), and RUN draws the
// schematic with every value on the window's own canvas.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "activefilter/settings.h"
#include "common/ui/tool_form.h"

class QAction;
class QLabel;

namespace morvanex {

class EntryBox;

class ActiveFilterForm : public ToolForm {
    Q_OBJECT
  public:
    ActiveFilterForm();

    void on_load() override;
    void on_activate() override;

    const activefilter::Settings& settings() const { return settings_; }

  private:
    void build_controls();
    void accept(activefilter::Box which);
    void run();

    EntryBox* box(activefilter::Box which) const;

    activefilter::Settings settings_;
    std::array<EntryBox*, 3> boxes_{};
    QLabel* last_design_ = nullptr;  // Label12
    // The settings and type of the last RUN that drew, for the response window.
    std::optional<std::pair<activefilter::Settings, activefilter::DesignType>> run_design_;
    QAction* response_entry_ = nullptr;
};

}  // namespace morvanex
