// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/remembered_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace morvanex {

namespace {

// A function-local static holds the file name. It stays empty, meaning remembering is off, until
// `remember_settings_in` sets it.
QString& remembered_settings_file() {
    static QString file;
    return file;
}

// The settings file, or none while remembering is off or the file is damaged.
std::unique_ptr<QSettings> open_remembered_settings() {
    if (remembered_settings_file().isEmpty()) return nullptr;
    auto settings = std::make_unique<QSettings>(remembered_settings_file(), QSettings::IniFormat);
    // The status is checked right after opening. A file that cannot be read or parsed makes every
    // caller act as if nothing were remembered.
    if (settings->status() != QSettings::NoError) return nullptr;
    return settings;
}

const QString kExportGroup = QStringLiteral("Export");
const std::string kExportFolderKey = "folder";

}  // namespace

QString user_settings_file() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/morvanex.ini");
}

void remember_settings_in(const QString& file) {
    remembered_settings_file() = file;
}

RememberedValues remembered(const QString& group) {
    RememberedValues values;
    const std::unique_ptr<QSettings> settings = open_remembered_settings();
    if (!settings) return values;
    // Only keys directly under `group` are listed; `childKeys` does not descend into subgroups.
    settings->beginGroup(group);
    for (const QString& key : settings->childKeys()) {
        // A value that is no text (a list, say) is somebody else's: not ours to read.
        const QVariant value = settings->value(key);
        if (value.typeId() == QMetaType::QString) {
            values[key.toStdString()] = value.toString().toStdString();
        }
    }
    return values;
}

void remember(const QString& group, const RememberedValues& values) {
    const std::unique_ptr<QSettings> settings = open_remembered_settings();
    // With remembering off or the file damaged, the values are dropped without notice.
    if (!settings) return;
    settings->beginGroup(group);
    // Keys already in the group but absent from `values` are kept; matching keys are overwritten.
    // QSettings writes the changes out when the unique_ptr destroys it at the end of this
    // function.
    for (const auto& [key, value] : values) {
        settings->setValue(QString::fromStdString(key), QString::fromStdString(value));
    }
}

QString remembered_export_folder() {
    const RememberedValues values = remembered(kExportGroup);
    const auto found = values.find(kExportFolderKey);
    if (found == values.end()) return {};
    const QString folder = QString::fromStdString(found->second);
    // A folder that no longer exists gives an empty string, so the next save dialog opens at its
    // own default rather than at a missing place.
    return QFileInfo(folder).isDir() ? folder : QString();
}

void remember_export_folder(const QString& exported_file) {
    // Only the folder is kept: "/data/run/plot.png" is stored as "/data/run". `absolutePath`
    // resolves a relative name against the current directory.
    remember(kExportGroup,
             {{kExportFolderKey, QFileInfo(exported_file).absolutePath().toStdString()}});
}

}  // namespace morvanex
