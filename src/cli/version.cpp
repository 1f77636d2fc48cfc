// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

namespace morvanex::cli {

std::string_view version() {
    return MORVANEX_VERSION;
}

}  // namespace morvanex::cli
