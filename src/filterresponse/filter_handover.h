// SPDX-License-Identifier: GPL-3.0-or-later
// How a designer hands the filter it has drawn to the window that shows what the filter really
// does (response, parts you can buy, losses, yield, exports). The receiving window implements
// FilterHandover; a designer finds it by the window's name (WindowServices::show_as) and
// knows nothing else of it. Qt-free: the command line tool describes a design the same way.
#pragma once

#include "common/circuit/designed_filter.h"

namespace morvanex::filterresponse {

// The value types live beside FilterCircuit; here under the names the tools use.
using circuit::DesignedFilter;
using circuit::DesignerKind;
using circuit::FilterShape;
using circuit::NamedCircuit;

class FilterHandover {
  public:
    virtual void show_filter(const DesignedFilter& design) = 0;

  protected:
    ~FilterHandover() = default;
};

}  // namespace morvanex::filterresponse
