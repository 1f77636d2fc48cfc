#include "cli/command.h"

namespace morvanex::cli {

std::string_view version() {
    return MORVANEX_VERSION;
}

}  // namespace morvanex::cli
