// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/command.h"

namespace morvanex::cli::test {

// Calls run_cli with string streams standing in for stdout and stderr, and returns the status with
// both captured texts.
Result run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_cli(args, out, err);
    return {status, out.str(), err.str()};
}

// Takes args by value so "--json" can be appended without touching the caller's vector; parse with
// exceptions off yields a discarded value instead of throwing.
nlohmann::json json_of(std::vector<std::string> args) {
    args.push_back("--json");
    const Result r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    const nlohmann::json parsed = nlohmann::json::parse(r.out, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << r.out;
    return parsed;
}

}  // namespace morvanex::cli::test
