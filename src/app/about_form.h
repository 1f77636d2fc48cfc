// SPDX-License-Identifier: GPL-3.0-or-later
// About Morvanex: the version, the commit the program was built from, its licence and the
// libraries it uses with their versions and licences (common/about/build_facts.h), read when
// the window opens. The main menu's right-click opens it; its text can be copied whole, for a
// bug report.
#pragma once

#include "common/ui/layout_form.h"

namespace morvanex {

class AboutForm : public LayoutForm {
    Q_OBJECT
  public:
    AboutForm();

  private:
    void build_controls();
    void copy_facts();

    QString facts_text_;
};

}  // namespace morvanex
