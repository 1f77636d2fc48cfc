// SPDX-License-Identifier: GPL-3.0-or-later
// Runs morvanex-cli in process, as the tests call it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace morvanex::cli::test {

struct Result {
    int status = 0;
    std::string out;
    std::string err;
};

Result run(const std::vector<std::string>& args);
// The command's JSON output; fails the test when it does not parse.
nlohmann::json json_of(std::vector<std::string> args);

}  // namespace morvanex::cli::test
