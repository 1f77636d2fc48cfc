// SPDX-License-Identifier: GPL-3.0-or-later
// What the program answers before it opens a window, read from its arguments before Qt starts
// (Qt ends the program with an error of its own when it finds no display): --help and
// --version, which need no display, and the sentence for a start without one.
#pragma once

#include <cstdio>
#include <optional>

namespace morvanex {

// The exit status when the program must end here (after printing to `out` or `err`); none
// when the windows are to open.
std::optional<int> answer_before_windows(int argc, const char* const* argv, std::FILE* out,
                                         std::FILE* err);

}  // namespace morvanex
