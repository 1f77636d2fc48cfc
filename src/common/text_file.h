// Writing a whole text file the way a careful program saves: never a partial file at the
// destination, and the destination treated as the user's file, not ours to recreate.
#pragma once

#include <string>

namespace morvanex {

struct SaveOutcome {
    bool saved = false;
    // Why not, in words for a message: "<path> is read-only", "the disk is full",
    // "the name is too long", "<path> is a folder", or the system's own text.
    std::string reason;
};

// Writes `text` to `path` through a temporary file beside the destination, checking every
// write and the final flush, then puts it in the destination's place. An existing file keeps
// its permissions; a symbolic link keeps being a link and its target gets the text; a file
// the user may not write is refused. On any failure the destination is as it was and no
// temporary file is left behind.
SaveOutcome save_text_file(const std::string& path, const std::string& text);

}  // namespace morvanex
