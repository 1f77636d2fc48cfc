// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows and how it starts: shared by the program and the scenario driver.
#pragma once

namespace morvanex {

// Makes every window of the program known to the window services.
void register_program_windows();
// What starting the program does: the AF PSN design window opens with its default design.
void start_program();

}  // namespace morvanex
