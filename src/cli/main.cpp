// SPDX-License-Identifier: GPL-3.0-or-later
// morvanex-cli: the tools' figures without a window, for scripts, notebooks and Makefiles.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    morvanex::cli::LanguageSetting language;
    language.fallback = morvanex::desktop_language();
    // The translations are installed relative to the program's own folder, wherever the
    // package was unpacked.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) language.program_directory = self.parent_path().string();
    return morvanex::cli::run_cli(args, std::cout, std::cerr, language);
}
