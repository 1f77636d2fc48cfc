// SPDX-License-Identifier: GPL-3.0-or-later
// A subcommand of morvanex-cli: its options, and what it computes from them through the
// same core calls its window makes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/quantity.h"
#include "cli/report.h"
#include "common/circuit/touchstone.h"
#include "common/language/language.h"
#include "common/message.h"

namespace morvanex::cli {

// A usage error: an unknown option, a missing value, a value that is no number or has an
// unknown suffix, a choice that is not offered. Exit status 2 with the usage line.
struct UsageError {
    std::string message;
};

// The window refused an input: its message, exit status 1. Where the window offers
// something instead (the nearest settings that can be built), `offered` is printed as the
// figures are.
struct Refused {
    Message message;
    std::optional<Report> offered = std::nullopt;
};

struct OptionSpec {
    std::string name;        // without the leading "--"
    std::string value_name;  // "HZ", "N" ...; empty for a flag
    std::string help;
    bool repeatable = false;
};

// The options given on the command line, by name, in the order given.
class Arguments {
  public:
    void add(const std::string& name, std::string value) {
        values_[name].push_back(std::move(value));
    }

    bool has(const std::string& name) const { return values_.count(name) != 0; }
    // The last value given (an option given twice keeps the later one, as a box keeps what
    // was typed last).
    std::optional<std::string> text(const std::string& name) const;
    const std::vector<std::string>& all(const std::string& name) const;

    // The value as the option's box takes it; a usage error when it is no number.
    std::optional<BoxValue> quantity(const std::string& name, const Unit& unit) const;
    // One of `choices` (compared as written), or `fallback` when not given.
    std::string choice(const std::string& name, const std::vector<std::string>& choices,
                       const std::string& fallback) const;

  private:
    std::map<std::string, std::vector<std::string>> values_;
};

// A circuit that a command can write as a SPICE netlist (and, for a two-port, as a
// Touchstone file).
struct Outcome {
    Report report;
    std::optional<std::string> spice;       // the netlist, for commands whose tool has a circuit
    std::optional<std::string> touchstone;  // the S-parameters, with --touchstone
    std::optional<std::string> curves;      // the filter response's curves as CSV, with --curves
};

struct Command {
    std::string name;
    std::string summary;      // one line for the overall help
    std::string description;  // the command's own help, before its options
    std::vector<OptionSpec> options;
    // Tools whose design is a circuit take --spice FILE; the command fills Outcome::spice.
    bool writes_spice = false;
    std::function<Outcome(const Arguments&)> run;
    // Tools whose window exports a Touchstone file take --touchstone FILE.
    bool writes_touchstone = false;
};

// The version --touchstone-format asks for (1 when not given); a usage error for another.
circuit::TouchstoneVersion touchstone_version(const Arguments& arguments);

// Every command, in the order the overall help lists them.
const std::vector<Command>& commands();

// The whole command line; returns the exit status (0 done, 1 refused or not written,
// 2 usage error).
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The language of the refusals when --language is not given, and the folder of the program,
// beside which the translations are looked for (the build's own folder when empty).
struct LanguageSetting {
    Language fallback = Language::Japanese;
    std::string program_directory;
};
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const LanguageSetting& language);

// The project version, as CMake sets it.
std::string_view version();

}  // namespace morvanex::cli
