#include "common/ui/save_file.h"

#include <QSaveFile>

namespace morvanex {

SaveFailure save_file(const QString& path, const std::function<bool(QIODevice& device)>& fill) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return SaveFailure::CannotCreate;
    if (!fill(file)) {
        file.cancelWriting();
        return SaveFailure::CannotWrite;
    }
    if (file.commit()) return SaveFailure::None;
    // commit() renames last: a rename error means every byte was written.
    return file.error() == QFileDevice::RenameError ? SaveFailure::CannotReplace
                                                    : SaveFailure::CannotWrite;
}

}  // namespace morvanex
