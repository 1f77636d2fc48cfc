// Form5: the LC ladder filter designer. The user picks the type, the method and the order,
// types the frequencies and impedances (Enter after each), and RUN draws the schematic with
// every value on the window's own canvas.
#pragma once

#include <array>

#include "common/ui/tool_form.h"
#include "lcfilter/settings.h"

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

    EntryBox* box(lcfilter::Entry which) const;

    lcfilter::Settings settings_;
    std::array<EntryBox*, 4> boxes_{};
};

}  // namespace morvanex
