// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file the way a careful program saves: never a partial file at the
// destination, and the destination treated as the user's file, not ours to recreate. Every
// file the program writes (the command line's netlists, every export of every window, text
// or image) goes through here.
#pragma once

#include <string>
#include <string_view>

namespace morvanex {

struct SaveOutcome {
    bool saved = false;
    // Why not, in words for a message: "<path> is read-only", "the disk is full",
    // "the name is too long", "<path> is a folder", or the system's own text.
    std::string reason;
};

// Writes `contents` (text, or the bytes of an image rendered beforehand) to `path` through a
// temporary file beside the destination, checking every write and the final flush, then puts it in
// the destination's place. An existing file keeps its permissions; a symbolic link keeps being a
// link and its target gets the contents; a file the user may not write is refused. On any failure
// the destination is as it was and no temporary file is left behind.
SaveOutcome save_text_file(const std::string& path, std::string_view contents);

}  // namespace morvanex
