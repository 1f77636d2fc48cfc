// The one way the windows write a file: whole or not at all. QSaveFile writes beside the file
// and renames over it only when everything was written, keeps the mode of a file it replaces
// and writes through a symbolic link to the file the link points at.
#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace morvanex {

// Why a file was not written; whatever was at the path is left as it was.
enum class SaveFailure {
    None,
    CannotCreate,   // the folder is missing or cannot be written to
    CannotWrite,    // writing the content failed (a full disk, or `fill` said so)
    CannotReplace,  // the content was written but could not take the file's place
};

// Opens the file, lets `fill` write the content into the open device (false when it could
// not) and puts it in place.
SaveFailure save_file(const QString& path, const std::function<bool(QIODevice& device)>& fill);

}  // namespace morvanex
