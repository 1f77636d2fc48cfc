// SPDX-License-Identifier: GPL-3.0-or-later
// The LC filter window's refusals, as the window shows them and the command line prints them.
#pragma once

#include "common/message.h"
#include "lcfilter/settings.h"

namespace morvanex::lcfilter {

// Enter in an entry box that did not store its value.
Message entry_message(EntryResult result);
// RUN's checks.
Message run_refusal_message(Refusal refusal);

}  // namespace morvanex::lcfilter
