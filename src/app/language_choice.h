// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language at start: `--language ja|en` when given, else the desktop's.
#pragma once

#include <QStringList>

namespace morvanex {

// Loads the language chosen by the program's arguments (after Qt took its own). False, with
// the reason on standard error, when --language names no language the program speaks;
// translations that cannot be found leave the program in Japanese, with a warning.
bool choose_program_language(const QStringList& arguments);

}  // namespace morvanex
