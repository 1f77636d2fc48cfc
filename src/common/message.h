// SPDX-License-Identifier: GPL-3.0-or-later
// A message the program shows when it refuses an input: its text and its title, as the
// window's message box shows them and as the command line prints them. Pieces of a longer
// text are joined by carriage returns; each starts a new line.
#pragma once

#include <string>

namespace morvanex {

struct Message {
    std::string text;
    std::string title;
};

}  // namespace morvanex
