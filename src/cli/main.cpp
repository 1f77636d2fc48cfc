// morvanex-cli: the tools' figures without a window, for scripts, notebooks and Makefiles.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return morvanex::cli::run_cli(args, std::cout, std::cerr);
}
