// SPDX-License-Identifier: GPL-3.0-or-later
// The R and C table's message boxes: its help texts and its refusals, each with its title.
#pragma once

#include "afpsn/rc_table.h"

namespace morvanex::rc_table_messages {

void show_explanation();
void show_how_to_realize();
// Why a typed value was not put into the table; `stages` is the number of designed stages.
void show_refusal(afpsn::RcRefusal refusal, int stages);

}  // namespace morvanex::rc_table_messages
