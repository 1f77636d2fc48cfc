// SPDX-License-Identifier: GPL-3.0-or-later
// How a window that holds a classic AF PSN design hands its class and centre to the window
// that compares the optimum network with it. The receiving window implements this; the giver
// finds it by the window's name (WindowServices::show_as) and knows nothing else of it.
#pragma once

#include "afpsn/optimum/optimum_plots.h"

namespace morvanex::afpsn {

class ClassicHandover {
  public:
    virtual void compare_with_classic(const ClassicReference& reference) = 0;

  protected:
    ~ClassicHandover() = default;
};

}  // namespace morvanex::afpsn
