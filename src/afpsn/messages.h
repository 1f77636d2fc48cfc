// SPDX-License-Identifier: GPL-3.0-or-later
// The refusals of the AF PSN design window and of its R and C table, as the windows show
// them and the command line prints them.
#pragma once

#include "afpsn/rc_table.h"
#include "afpsn/settings.h"
#include "common/message.h"

namespace morvanex::afpsn {

// RUN's checks of the stage count and the centre frequency.
Message run_refusal_message(Settings::Refusal refusal);
// A centre text that is no number, or none that fits the 16-bit setting.
Message centre_not_a_number_message();
// The balancing search failed (no valid setting does this); nothing is drawn.
Message design_failed_message();

// Why a value typed into the R and C table was not put into it; `stages` is the number of
// designed stages.
Message rc_refusal_message(RcRefusal refusal, int stages);

}  // namespace morvanex::afpsn
