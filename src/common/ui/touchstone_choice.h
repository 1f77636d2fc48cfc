// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of Touchstone version beside a window's Touchstone export: version 1 (both ports
// referred to the source's termination), which every reader opens, or version 2.0 (each port
// referred to its own termination). One home so that every window offers it alike.
#pragma once

#include "common/circuit/touchstone.h"
#include "common/ui/layout_form.h"

namespace morvanex {

piece::Choice touchstone_version_choice(QComboBox** into);
// Version 1 when nothing was made yet.
circuit::TouchstoneVersion touchstone_version(const QComboBox* choice);

}  // namespace morvanex
