// SPDX-License-Identifier: GPL-3.0-or-later
// How a window hands an AF PSN design to the window that shows it as a table of R and C
// values. The receiving window implements this; the giver finds it by the window's name
// (WindowServices::show_as) and knows nothing else of it.
#pragma once

#include "afpsn/design.h"

namespace morvanex::afpsn {

class DesignHandover {
  public:
    // The design as it stands: its settings as last accepted, the values of its last good
    // design.
    virtual void show_design(const Design& design) = 0;

  protected:
    ~DesignHandover() = default;
};

}  // namespace morvanex::afpsn
