// SPDX-License-Identifier: GPL-3.0-or-later
// The handy calculator's refusals, as the window shows them and the command line prints them.
#pragma once

#include "common/message.h"
#include "handycalc/entries.h"
#include "handycalc/measurement.h"

namespace morvanex::handycalc {

Message pad_message(PadBox box, EntryCheck check);
Message measure_message(MeasureBox box, MeasureRefusal refusal);
Message level_message(LevelBox box, EntryCheck check);
Message resonance_message(ResonanceBox box, EntryCheck check);

}  // namespace morvanex::handycalc
