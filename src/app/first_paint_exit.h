// SPDX-License-Identifier: GPL-3.0-or-later
// For start-up measurements only: ends the program once the start-up window has painted its
// default design, so that launch-to-design time and peak memory can be timed from outside.
#pragma once

namespace morvanex {

// Set in the environment (to anything) to make the program end after that first paint.
inline constexpr char kExitAfterFirstPaintVariable[] = "MORVANEX_EXIT_AFTER_FIRST_PAINT";

// Watches every paint; after the AF PSN window's graph has been painted with a design on it,
// the application quits.
void exit_after_first_design_paint();

}  // namespace morvanex
