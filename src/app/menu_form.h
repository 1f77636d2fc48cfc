// SPDX-License-Identifier: GPL-3.0-or-later
// Form1: the main menu, hub of the six tools. Loaded afresh each time a tool's back button
// shows it; each tool button unloads it and shows that tool.
#pragma once

#include "common/ui/tool_form.h"

namespace morvanex {

class SheetView;

class MenuForm : public ToolForm {
    Q_OBJECT
  public:
    MenuForm();
    void on_load() override;

    SheetView* picture() const { return picture_; }

  private:
    void build_controls();
    void end_program();

    SheetView* picture_ = nullptr;
};

}  // namespace morvanex
