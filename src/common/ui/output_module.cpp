// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/output_module.h"

#include "common/ui/module_loader.h"

namespace morvanex {

std::optional<OutputModule> load_output_module(const QString& directory, QString* error) {
    OutputModule module;
    // Both symbols come from the same file. The second lookup finds the module already open.
    module.print_image = reinterpret_cast<PrintImageFunction>(
        resolve_in_module(directory, kOutputModuleFile, kPrintImageSymbol, error));
    // The first missing symbol ends the load: `error` then holds its reason, and no half-filled
    // module is returned.
    if (!module.print_image) return std::nullopt;
    module.write_svg = reinterpret_cast<WriteSvgFunction>(
        resolve_in_module(directory, kOutputModuleFile, kWriteSvgSymbol, error));
    // Only a module with both entry points set is returned.
    if (!module.write_svg) return std::nullopt;
    return module;
}

}  // namespace morvanex
