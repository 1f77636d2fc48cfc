// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <ostream>

#include "afpsn/network/spice_export.h"
#include "cli/command.h"
#include "common/about/build_facts.h"
#include "common/language/shown_text.h"
#include "common/text_file.h"

namespace morvanex::cli {

namespace {

// The program's name, used in every usage line, error prefix and `--version` output.
constexpr std::string_view kProgram = "morvanex-cli";

// Options every command takes besides its own.
const std::vector<OptionSpec> kOutputOptions = {
    {"json", "", "print JSON: each figure's text with its full-precision value and SI unit"},
    {"csv", "", "print CSV: one line per figure (table,row,column,text,value,unit)"},
    {"help", "", "show this help"},
};
// Taken out of the arguments before a command sees them, wherever it is given.
const OptionSpec kLanguageOption{"language", "ja|en",
                                 "the language of refusals (default: the desktop's)"};
// Offered only to commands whose writes_spice is set, both in find_option and in
// write_command_help.
const OptionSpec kSpiceOption{"spice", "FILE",
                              "also write the circuit as a SPICE netlist to FILE (- for standard "
                              "output, instead of the figures)"};
// Offered only to commands whose writes_touchstone is set, together with kTouchstoneVersionOption.
const OptionSpec kTouchstoneOption{"touchstone", "FILE",
                                   "also write the two-port's S-parameters as a Touchstone .s2p "
                                   "file to FILE (- for standard output, instead of the figures)"};
// run_command refuses this option unless --touchstone is also given; touchstone_version reads its
// value.
const OptionSpec kTouchstoneVersionOption{
    "touchstone-format", "1|2",
    "the Touchstone file's version: 1 (the default, read by every program: between unequal "
    "terminations both ports referred to the source's) or 2 (2.0: each port referred to its "
    "own termination)"};

// A null command gives the generic "COMMAND" form used before a command has been recognised.
std::string usage_line(const Command* command) {
    if (!command) return std::string("usage: ") + std::string(kProgram) + " COMMAND [options]";
    return "usage: " + std::string(kProgram) + " " + command->name + " [options]";
}

// Writes the message, the usage line and a pointer to the matching --help, then returns 2, the
// exit status write_exit_statuses documents for usage errors.
int usage_error(std::ostream& err, const Command* command, const std::string& message) {
    err << kProgram;
    if (command) err << ' ' << command->name;
    err << ": " << message << '\n' << usage_line(command) << '\n';
    err << "Try '" << kProgram << (command ? " " + command->name : std::string()) << " --help'.\n";
    return 2;
}

// Lays the options out as two columns: each shown name ("--name" plus " VALUE" when the option
// takes one) is padded to the widest name plus two spaces.
void write_options(std::ostream& out, const std::vector<OptionSpec>& options) {
    std::size_t width = 0;
    const auto shown = [](const OptionSpec& o) {
        return "--" + o.name + (o.value_name.empty() ? "" : " " + o.value_name);
    };
    // The width is found in a first pass so that every help text starts in the same column; for
    // "--json" (6) beside "--spice FILE" (12), "--json" gets 8 spaces and "--spice FILE" gets 2.
    for (const OptionSpec& o : options) width = std::max(width, shown(o).size());
    for (const OptionSpec& o : options) {
        const std::string name = shown(o);
        out << "  " << name << std::string(width - name.size() + 2, ' ') << o.help
            << (o.repeatable ? " (may be repeated)" : "") << '\n';
    }
}

void write_exit_statuses(std::ostream& out) {
    out << "\nExit status: 0 done; 1 the tool refused an input (its window's message on standard\n"
           "error) or a file could not be written; 2 a usage error.\n";
}

// Each command's summary is aligned to the longest command name plus two spaces, the same way
// write_options aligns options.
void write_overall_help(std::ostream& out) {
    out << usage_line(nullptr) << "\n\n"
        << "Every Morvanex tool from the command line: the same figures, the same texts and the\n"
           "same refusals as its window.\n\nCommands:\n";
    std::size_t width = 0;
    for (const Command& c : commands()) width = std::max(width, c.name.size());
    for (const Command& c : commands()) {
        out << "  " << c.name << std::string(width - c.name.size() + 2, ' ') << c.summary << '\n';
    }
    // This block is fixed text rather than being built from OptionSpec, so changing
    // kLanguageOption's help does not change what appears here.
    out << "\nOptions:\n  --help          show this help (or a command's: COMMAND --help)\n"
           "  --version       show the version (--version --verbose: the commit built from,\n"
           "                  the licence and the libraries with their versions and licences)\n"
           "  --language ja|en  the language of refusals (default: the desktop's)\n\n"
        << suffix_help() << '\n';
    write_exit_statuses(out);
}

// Shows the command's own options as one aligned block. The common options follow as a second
// block with its own alignment, because write_options measures each list separately.
void write_command_help(std::ostream& out, const Command& c) {
    out << usage_line(&c) << "\n\n" << c.description << "\n\nOptions:\n";
    write_options(out, c.options);
    std::vector<OptionSpec> common;
    // The order is SPICE, then the two Touchstone options, then the output options, then
    // --language; find_option accepts the same file options under the same conditions.
    if (c.writes_spice) common.push_back(kSpiceOption);
    if (c.writes_touchstone) {
        common.push_back(kTouchstoneOption);
        common.push_back(kTouchstoneVersionOption);
    }
    common.insert(common.end(), kOutputOptions.begin(), kOutputOptions.end());
    common.push_back(kLanguageOption);
    write_options(out, common);
    out << '\n' << suffix_help() << '\n';
    write_exit_statuses(out);
}

// The command's own options are searched first, so one of them with the same name as an output
// option wins. --language is absent because take_language has already removed it.
const OptionSpec* find_option(const Command& c, const std::string& name) {
    for (const OptionSpec& o : c.options) {
        if (o.name == name) return &o;
    }
    for (const OptionSpec& o : kOutputOptions) {
        if (o.name == name) return &o;
    }
    if (c.writes_spice && name == kSpiceOption.name) return &kSpiceOption;
    if (c.writes_touchstone && name == kTouchstoneOption.name) return &kTouchstoneOption;
    if (c.writes_touchstone && name == kTouchstoneVersionOption.name) {
        return &kTouchstoneVersionOption;
    }
    return nullptr;
}

// Carriage returns join a message's pieces; on a terminal each starts a line.
std::string message_lines(const std::string& text) {
    std::string out = text;
    std::replace(out.begin(), out.end(), '\r', '\n');
    return out;
}

// Parses every argument first, then checks combinations, runs the command, writes the requested
// files and prints the report. Each problem with the arguments returns 2 before the command runs.
int run_command(const Command& command, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err) {
    Arguments arguments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // No positional arguments are accepted: anything not starting with "--", or a bare "--",
        // is a usage error.
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
            return usage_error(err, &command, "unexpected argument '" + arg + "'");
        }
        // The name is the text between "--" and the first "=". For "--spice=out.cir", equals is 7,
        // so substr(2, 5) gives "spice" and the value is "out.cir".
        const std::size_t equals = arg.find('=');
        const std::string name =
            arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionSpec* option = find_option(command, name);
        if (!option) return usage_error(err, &command, "unknown option '--" + name + "'");
        // A flag given a value, such as "--json=1", is refused rather than having the value
        // ignored.
        if (option->value_name.empty()) {
            if (equals != std::string::npos) {
                return usage_error(err, &command, "--" + name + " takes no value");
            }
            arguments.add(name, "");
            continue;
        }
        if (equals != std::string::npos) {
            arguments.add(name, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            arguments.add(name, args[++i]);
        } else {
            return usage_error(err, &command,
                               "--" + name + " needs a value (" + option->value_name + ")");
        }
    }
    // Help is checked only after the whole argument list has parsed, so a bad option is still
    // reported. Once parsing succeeds, help wins over every later check.
    if (arguments.has("help")) {
        write_command_help(out, command);
        return 0;
    }
    if (arguments.has("json") && arguments.has("csv")) {
        return usage_error(err, &command, "--json and --csv cannot be given together");
    }
    if (arguments.has(kTouchstoneVersionOption.name) && !arguments.has(kTouchstoneOption.name)) {
        return usage_error(err, &command, "--touchstone-format needs --touchstone FILE");
    }

    // The files a command writes; "-" prints one instead of the figures.
    const char* const file_options[] = {"spice", "touchstone", "curves"};
    // Only one output can replace the figures on standard output. The first two claimants are
    // named in the refusal, as with "--spice - --touchstone -".
    std::vector<std::string> to_standard_output;
    for (const char* option : file_options) {
        if (arguments.text(option) == "-") to_standard_output.push_back(option);
    }
    if (to_standard_output.size() > 1) {
        return usage_error(err, &command,
                           "--" + to_standard_output[0] + " - and --" + to_standard_output[1] +
                               " - cannot both take standard output");
    }
    // If neither --json nor --csv is given, the readable format is used; both together were
    // already refused above.
    const Format format = arguments.has("json")  ? Format::Json
                          : arguments.has("csv") ? Format::Csv
                                                 : Format::Readable;

    // The command signals bad option values by throwing UsageError (exit 2) and refuses inputs by
    // throwing Refused (exit 1). In both cases no file is written.
    Outcome outcome;
    try {
        outcome = command.run(arguments);
    } catch (const UsageError& e) {
        return usage_error(err, &command, e.message);
    } catch (const Refused& r) {
        // Standard output promised to a file's text gets nothing else.
        const bool out_is_file = !to_standard_output.empty();
        // Any figures offered with the refusal are printed only when standard output is not
        // promised to a file's text, so piped SPICE or Touchstone output is never mixed with a
        // report.
        if (r.offered && !out_is_file) write_report(out, *r.offered, format);
        // Carriage returns in the shown message become line breaks, so a multi-part refusal prints
        // one part per line.
        err << message_lines(shown_text(r.message.text)) << '\n';
        return 1;
    }

    // Each file the command was asked for, through the one file writer; "-" prints it
    // instead of the figures.
    const std::pair<const char*, const std::optional<std::string>*> files[] = {
        {"spice", &outcome.spice},
        {"touchstone", &outcome.touchstone},
        {"curves", &outcome.curves},
    };
    // Set once any file's text has gone to standard output; that text then replaces the report.
    bool printed = false;
    for (const auto& [option, text] : files) {
        const auto path = arguments.text(option);
        // A file option is skipped when it was not given or when the command produced no such
        // text. In the second case nothing is written and no error is reported.
        if (!path || !*text) continue;
        if (*path == "-") {
            out << **text;
            printed = true;
            continue;
        }
        // The first file that cannot be saved ends the run with status 1. Files saved earlier in
        // this loop remain, and later ones are not attempted.
        const SaveOutcome saved = save_text_file(*path, **text);
        if (!saved.saved) {
            err << kProgram << ' ' << command.name << ": cannot write " << *path << ": "
                << saved.reason << '\n';
            return 1;
        }
    }
    if (!printed) write_report(out, outcome.report, format);
    return 0;
}

// Takes --language (as "--language en" or "--language=en") out of the arguments; false when
// it names no language the program speaks.
bool take_language(std::vector<std::string>& args, Language& language) {
    // Each occurrence is removed and a later one overrides an earlier one. On the first unknown
    // language the function returns false before args is reassigned, so the arguments are left
    // untouched.
    const std::string option = "--" + kLanguageOption.name;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::optional<std::string> value;
        if (args[i] == option) {
            // As the last argument, "--language" takes an empty value. Otherwise the next argument
            // is taken as the value even if it looks like an option.
            value = i + 1 < args.size() ? args[++i] : std::string();
        } else if (args[i].rfind(option + "=", 0) == 0) {
            value = args[i].substr(option.size() + 1);
        } else {
            rest.push_back(args[i]);
            continue;
        }
        const auto named = language_named(QString::fromStdString(*value));
        if (!named) return false;
        language = *named;
    }
    args = std::move(rest);
    return true;
}

}  // namespace

// Any value other than "2" gives version 1. The allowed values and the default of "1" are passed
// to Arguments::choice.
circuit::TouchstoneVersion touchstone_version(const Arguments& arguments) {
    return arguments.choice(kTouchstoneVersionOption.name, {"1", "2"}, "1") == "2"
               ? circuit::TouchstoneVersion::Two
               : circuit::TouchstoneVersion::One;
}

// Uses a default LanguageSetting: its fallback language and an empty program directory.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return run_cli(args, out, err, LanguageSetting{});
}

// --language is removed before anything else, so it is accepted anywhere, even before the command
// name. It fixes the language of all later refusals.
int run_cli(const std::vector<std::string>& given, std::ostream& out, std::ostream& err,
            const LanguageSetting& setting) {
    std::vector<std::string> args = given;
    Language language = setting.fallback;
    if (!take_language(args, language)) {
        return usage_error(err, nullptr, "--language takes ja or en");
    }
    QString why;
    const QString directory =
        translations_directory(QString::fromStdString(setting.program_directory));
    // If the translations cannot be loaded, the program only warns and carries on, and the exit
    // status is unaffected.
    if (!use_language(language, directory, &why)) {
        err << kProgram << ": " << why.toStdString() << "; refusals stay in Japanese\n";
    }
    if (args.empty()) return usage_error(err, nullptr, "no command given");
    const std::string& first = args.front();
    // "help" as a bare word is accepted here, but only in first position; after a command name
    // only "--help" is recognised.
    if (first == "--help" || first == "help") {
        write_overall_help(out);
        return 0;
    }
    if (first == "--version") {
        // Only "--version" or "--version --verbose" is accepted. For example, "--version --foo" is
        // refused as an unexpected argument '--foo'.
        const bool verbose = args.size() > 1 && args[1] == "--verbose";
        if (args.size() > (verbose ? 2u : 1u)) {
            return usage_error(err, nullptr, "unexpected argument '" + args[verbose ? 2 : 1] + "'");
        }
        if (verbose) {
            out << about::facts_text(about::build_facts(), std::string(kProgram));
        } else {
            out << kProgram << ' ' << version() << '\n';
        }
        return 0;
    }
    // The first argument that names a command selects it, and everything after that name goes to
    // run_command.
    for (const Command& command : commands()) {
        if (command.name == first) {
            return run_command(command, {args.begin() + 1, args.end()}, out, err);
        }
    }
    // A leading option that is neither --help nor --version is reported as an unknown option
    // rather than an unknown command.
    if (first.rfind("--", 0) == 0)
        return usage_error(err, nullptr, "unknown option '" + first + "'");
    return usage_error(err, nullptr, "unknown command '" + first + "'");
}

}  // namespace morvanex::cli
