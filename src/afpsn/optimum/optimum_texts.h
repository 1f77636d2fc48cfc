// SPDX-License-Identifier: GPL-3.0-or-later
// The optimum window's refusals and its note on the classic design, as the window shows them
// and the command line prints them.
#pragma once

#include <optional>
#include <string>

#include "afpsn/optimum/optimum.h"
#include "afpsn/optimum/optimum_plots.h"
#include "common/message.h"

namespace morvanex::afpsn {

// Why settings are not designed, in words (empty for None).
std::string optimum_refusal_text(OptimumSettings::Refusal refusal);

// The note under the plot on the classic AF PSN of as many sections per line.
std::string classic_note_text(int sections, const ClassicReference& reference,
                              const std::optional<NetworkResponse>& classic);

}  // namespace morvanex::afpsn
