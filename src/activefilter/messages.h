// SPDX-License-Identifier: GPL-3.0-or-later
// The active filter window's refusals, as the window shows them and the command line prints
// them.
#pragma once

#include "activefilter/settings.h"
#include "common/message.h"

namespace morvanex::activefilter {

// Enter in a box whose check failed (the box then shows its default again).
Message entry_message(Box box, EntryCheck check);

}  // namespace morvanex::activefilter
