// SPDX-License-Identifier: GPL-3.0-or-later
// The response window's figures and refusals as texts, as the window shows them and the
// command line prints them, and how it reads its count and seed boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "afpsn/network/tolerance.h"
#include "common/message.h"

namespace morvanex::afpsn {

// "-69.07 dB": two decimals, as the AF PSN graph prints a suppression.
std::string suppression_text(double db);
// "at 615.2 Hz"
std::string worst_frequency_text(double hz);
// "99.87 %"
std::string yield_text(double yield);
// "9987 of 10000 trials reach 40 dB"
std::string yield_detail_text(const ToleranceResult& result, double target_db);

// The refusals of the tolerance settings (Band: of the band boxes too).
Message tolerance_refusal_message(ToleranceSettings::Refusal refusal);

}  // namespace morvanex::afpsn
