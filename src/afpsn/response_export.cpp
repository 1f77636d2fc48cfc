/*
 * Writes an export's text to a file in one step and, when that fails, tells the user why in a
 * message box under the export title. write_export turns the path to a standard string, hands it
 * with the text to write_file_atomically, and maps each failing WriteResult to its own sentence.
 * It returns whether the file was written, so the caller can tell a finished export from one the
 * user was already told about.
 */
#include "afpsn/response_export.h"

#include "afpsn/spice_export.h"
#include "common/ui/message_service.h"

namespace morvanex {

namespace {

QString write_failure_text(const QString& path, afpsn::WriteResult result) {
    switch (result) {
        case afpsn::WriteResult::CannotCreate:
            return QStringLiteral("Could not write %1: the folder cannot be written to.").arg(path);
        case afpsn::WriteResult::CannotWrite:
            return QStringLiteral("Could not write %1: writing failed (is the disk full?).")
                .arg(path);
        case afpsn::WriteResult::CannotReplace:
            return QStringLiteral("Could not write %1: the file cannot be replaced.").arg(path);
        case afpsn::WriteResult::Ok:
            break;
    }
    // Ok needs no text; write_export never asks for it.
    return {};
}

}  // namespace

bool write_export(const QString& path, const std::string& text) {
    const afpsn::WriteResult result = afpsn::write_file_atomically(path.toStdString(), text);
    if (result == afpsn::WriteResult::Ok) return true;
    message_box(write_failure_text(path, result), kExportTitle);
    return false;
}

}  // namespace morvanex
