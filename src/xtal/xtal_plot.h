// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder's S21 and S11 from the engine, six 3 dB widths either side of its centre, in kHz
// from the centre so that a passband of a few hundredths of a per cent reads.
#pragma once

#include "common/plot.h"
#include "xtal/ladder_design.h"

namespace morvanex::xtal {

Plot response_plot(const LadderDesign& d);

}  // namespace morvanex::xtal
