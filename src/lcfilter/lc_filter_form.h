// SPDX-License-Identifier: GPL-3.0-or-later
// Form5: the LC ladder filter designer. The user picks the type, the method and the order,
// types the frequencies and impedances (Enter after each), and RUN draws the schematic with
// every value on the window's own canvas. Its right-click opens the LC designer with the
// design drawn last (lcfilter/designer/lc_design_handover.h).
#pragma once

#include <array>
#include <optional>

#include "common/ui/tool_form.h"
#include "lcfilter/settings.h"

class QAction;

namespace morvanex {

class EntryBox;

class LcFilterForm : public ToolForm {
    Q_OBJECT
  public:
    LcFilterForm();

    void on_load() override;
    void on_activate() override;

    const lcfilter::Settings& settings() const { return settings_; }

  private:
    void build_controls();
    void choose_type(lcfilter::FilterType type);
    void accept(lcfilter::Entry which);
    void clicked(lcfilter::Entry which);
    void run();
    // The design drawn last is what the LC designer is opened with.
    void drawn(const lcfilter::Settings& design);
    void open_lc_designer();

    EntryBox* box(lcfilter::Entry which) const;

    lcfilter::Settings settings_;
    std::array<EntryBox*, 4> boxes_{};
    std::optional<lcfilter::Settings> drawn_;
    QAction* lc_designer_entry_ = nullptr;
    QAction* response_entry_ = nullptr;
};

}  // namespace morvanex
