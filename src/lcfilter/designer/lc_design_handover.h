// SPDX-License-Identifier: GPL-3.0-or-later
// How a window that holds an LC filter design hands it to the LC designer window, which
// designs the same filter by synthesis. The receiving window implements this; the giver finds
// it by the window's name (WindowServices::show_as) and knows nothing else of it.
#pragma once

#include "lcfilter/settings.h"
#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::designer {

class LcDesignHandover {
  public:
    virtual void design_from(const synthesis::Settings& settings) = 0;
    // The LC filter window's own design: with an impedance change, the same ladder with its
    // taps computed exactly, and figures of what the window's divider really gives.
    virtual void design_from_lc_window(const lcfilter::Settings& lc) = 0;

  protected:
    ~LcDesignHandover() = default;
};

}  // namespace morvanex::lcfilter::designer
