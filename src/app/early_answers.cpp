// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/early_answers.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "common/about/build_facts.h"

namespace morvanex {

namespace {

// Printed as it stands for --help or -h.
constexpr const char* kHelp =
    "usage: morvanex [--language ja|en] [Qt options]\n"
    "       morvanex --help\n"
    "       morvanex --version [--verbose]\n"
    "\n"
    "Design tools for radio amateurs and circuit designers, each in a window of its own: AF\n"
    "and RF phase-shift networks, passive RC, LC ladder and active filters, and a handy\n"
    "calculator.\n"
    "\n"
    "Options:\n"
    "  --language ja|en    the language of the windows (default: the desktop's)\n"
    "  --help              show this help\n"
    "  --version           show the version; with --verbose also the commit built from, the\n"
    "                      licence and the libraries with their versions and licences\n"
    "  -platform NAME      and Qt's other options (see the Qt documentation)\n"
    "\n"
    "The windows need a desktop session; morvanex-cli gives every tool's figures without one\n"
    "(morvanex-cli --help).\n";

// Arguments are compared whole, from argv[1] on, so the program name never matches and a form like
// "--language=en" never matches a bare option name.
bool has_argument(int argc, const char* const* argv, std::string_view wanted) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == wanted) return true;
    }
    return false;
}

// A variable that is set but empty counts as not set.
bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether Qt has a window system to open windows on: an X or Wayland display, or a platform
// plugin named outright (offscreen, for instance).
bool display_reachable(int argc, const char* const* argv) {
    // A platform argument counts by its presence alone; its value is not looked at.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM") ||
           has_argument(argc, argv, "-platform") || has_argument(argc, argv, "--platform");
}

}  // namespace

std::optional<int> answer_before_windows(int argc, const char* const* argv, std::FILE* out,
                                         std::FILE* err) {
    // Help is checked first, then version, then the display, so both answers work with no display,
    // and --help wins when both are given.
    if (has_argument(argc, argv, "--help") || has_argument(argc, argv, "-h")) {
        std::fputs(kHelp, out);
        return 0;
    }
    if (has_argument(argc, argv, "--version")) {
        const about::BuildFacts facts = about::build_facts();
        // --verbose matters only beside --version.
        const std::string text = has_argument(argc, argv, "--verbose")
                                     ? about::facts_text(facts, "morvanex")
                                     : "morvanex " + facts.version + '\n';
        std::fputs(text.c_str(), out);
        return 0;
    }
    if (!display_reachable(argc, argv)) {
        std::fputs(
            "morvanex: this program needs a desktop session and found no display; morvanex-cli "
            "does every tool without one.\n",
            err);
        return 1;
    }
    // None tells the caller to go on and open the windows.
    return std::nullopt;
}

}  // namespace morvanex
