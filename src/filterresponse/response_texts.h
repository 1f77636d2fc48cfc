// SPDX-License-Identifier: GPL-3.0-or-later
// The filter response window's words that the command line prints too: its refusals (each
// naming the box refused), the yield's texts and the seed box's reading. Qt-free, so that the
// window and the command line say the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "filterresponse/filter_response_state.h"

namespace morvanex::filterresponse {

// The window's message for losses it refused; empty for none.
std::string losses_refusal_text(LossSettings::Refusal why);
std::string termination_refusal_text(FilterResponseState::TerminationRefusal why);
std::string handover_refusal_text(FilterResponseState::HandoverRefusal why);
std::string yield_refusal_text(FilterResponseState::YieldRefusal why);
// Why no yield can be run of the design shown (a phase splitter).
std::string no_yield_text();
// Why no Touchstone file was written.
std::string no_touchstone_file_text();

// The yield figure ("93.4 %") and the words beside it (its trials and mask) of a run kept by
// the state; the state must hold a result.
std::string yield_text(const YieldResult& result);
std::string yield_detail_text(const FilterResponseState& state);

}  // namespace morvanex::filterresponse
