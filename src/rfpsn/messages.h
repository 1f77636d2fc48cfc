// SPDX-License-Identifier: GPL-3.0-or-later
// The RF PSN worksheet's refusals, as the window shows them and the command line prints them.
#pragma once

#include "common/message.h"
#include "rfpsn/entries.h"

namespace morvanex::rfpsn {

Message rc_refusal_message(RcBox box, RcRefusal refusal);
Message hf_refusal_message(HfBox box, HfRefusal refusal);

}  // namespace morvanex::rfpsn
