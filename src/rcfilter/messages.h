// SPDX-License-Identifier: GPL-3.0-or-later
// The RC filter window's refusals, as the window shows them and the command line prints them.
#pragma once

#include "common/message.h"
#include "rcfilter/settings.h"

namespace morvanex::rcfilter {

Message cutoff_entry_message(Settings::EntryRefusal refusal);
Message key_capacitor_entry_message(Settings::EntryRefusal refusal);
// Why a redraw stops after the schematics.
Message redraw_refusal_message(Settings::Refusal refusal);

}  // namespace morvanex::rcfilter
