// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/save_file.h"

#include <QFile>
#include <string_view>

namespace morvanex {

SaveOutcome save_file(const QString& path, const QByteArray& contents) {
    // The system's bytes of the name, as every Qt file function passes them.
    const QByteArray name = QFile::encodeName(path);
    return save_text_file(
        name.toStdString(),
        std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
}

QString save_reason(const SaveOutcome& outcome) {
    return QFile::decodeName(QByteArray::fromStdString(outcome.reason));
}

}  // namespace morvanex
