#include "common/ui/output_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace morvanex {

QString output_module_directory() {
    // MORVANEX_MODULE_DIR: relative to the installation prefix, as the build system sets it.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") +
                           QStringLiteral(MORVANEX_MODULE_DIR));
}

std::optional<OutputModule> load_output_module(const QString& directory, QString* error) {
    // Never unloaded: a QLibrary going out of scope leaves the module open, and opening it
    // again only finds it open.
    QLibrary library(directory + QLatin1Char('/') + QLatin1String(kOutputModuleFile));
    if (!library.load()) {
        if (error) *error = library.errorString();
        return std::nullopt;
    }
    OutputModule module;
    module.print_image = reinterpret_cast<PrintImageFunction>(library.resolve(kPrintImageSymbol));
    module.write_svg = reinterpret_cast<WriteSvgFunction>(library.resolve(kWriteSvgSymbol));
    if (!module.print_image || !module.write_svg) {
        if (error) *error = library.errorString();
        return std::nullopt;
    }
    return module;
}

}  // namespace morvanex
