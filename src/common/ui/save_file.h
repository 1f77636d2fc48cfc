// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' way to the one file writer (common/text_file.h): a path as Qt holds it and
// contents made in memory first, so that an image or drawing is complete and checked before
// anything at the destination changes.
#pragma once

#include <QByteArray>
#include <QString>

#include "common/text_file.h"

namespace morvanex {

// Writes `contents` to `path` whole or not at all; the outcome says why not.
SaveOutcome save_file(const QString& path, const QByteArray& contents);

// The reason of an outcome as the window shows it (the path in it as Qt reads file names).
QString save_reason(const SaveOutcome& outcome);

}  // namespace morvanex
