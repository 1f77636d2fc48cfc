// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace morvanex {

QString module_directory() {
    // MORVANEX_MODULE_DIR: relative to the installation prefix, as the build system sets it.
    const QString beside =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") +
                        QStringLiteral(MORVANEX_MODULE_DIR));
    // Programs of the build tree that sit deeper than a bin folder (tests, the scenario
    // driver) find the modules where the build puts them.
    if (!QFileInfo::exists(beside)) return QStringLiteral(MORVANEX_BUILD_MODULE_DIR);
    return beside;
}

QFunctionPointer resolve_in_module(const QString& directory, const char* file, const char* symbol,
                                   QString* error) {
    // Never unloaded: a QLibrary going out of scope leaves the module open, and opening it
    // again only finds it open.
    QLibrary library(directory + QLatin1Char('/') + QLatin1String(file));
    if (!library.load()) {
        if (error) *error = library.errorString();
        return nullptr;
    }
    const QFunctionPointer function = library.resolve(symbol);
    if (!function && error) *error = library.errorString();
    return function;
}

}  // namespace morvanex
