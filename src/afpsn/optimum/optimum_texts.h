// The optimum window's refusals and its note on the classic design, as the window shows them
// and the command line prints them.
#pragma once

#include <optional>
#include <string>

#include "afpsn/optimum/optimum.h"
#include "afpsn/optimum/optimum_plots.h"
#include "common/message.h"

namespace morvanex::afpsn {

// The count a sections box's number stands for: a whole number from 1 to 20, else 0 (which
// the settings' check refuses).
int section_count(double typed);

// Why the window does not design these settings: the settings' own check, and the window's
// ranges of what a plot can show and a part one can build. No message when it designs them.
std::optional<Message> optimum_refusal(const OptimumSettings& settings);

// The note under the plot on the classic AF PSN of as many sections per line.
std::string classic_note_text(int sections, const ClassicReference& reference,
                              const std::optional<NetworkResponse>& classic);

}  // namespace morvanex::afpsn
