// How a window that holds an LC filter design hands it to the LC designer window, which
// designs the same filter by synthesis. The receiving window implements this; the giver finds
// it by the window's name (WindowServices::show_as) and knows nothing else of it.
#pragma once

#include "lcfilter/synthesis/synthesis_settings.h"

namespace morvanex::lcfilter::designer {

class LcDesignHandover {
  public:
    virtual void design_from(const synthesis::Settings& settings) = 0;

  protected:
    ~LcDesignHandover() = default;
};

}  // namespace morvanex::lcfilter::designer
