// SPDX-License-Identifier: GPL-3.0-or-later
// The histogram of a tolerance run's matched trials drawn over its independent ones, on axes
// that hold both, so that what matching buys reads at a glance.
#pragma once

#include "afpsn/network/tolerance.h"
#include "common/plot.h"

namespace morvanex::afpsn {

// Bars "Independent parts" (pale, behind) and "Matched parts", the target marked.
Plot matched_histogram_plot(const ToleranceResult& independent, const ToleranceResult& matched,
                            double target_db);

}  // namespace morvanex::afpsn
