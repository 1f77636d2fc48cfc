// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/about/build_facts.h"

#include <gnu/libc-version.h>

#include <Eigen/Core>
#include <QtGlobal>
#include <algorithm>
#include <boost/version.hpp>
#include <sstream>

#include "build_commit.h"  // generated at every build (cmake/BuildCommit.cmake)

namespace morvanex::about {

namespace {

// BOOST_VERSION packs major × 100000 + minor × 100 + patch. For example, 107500 gives 1 / 75 / 0
// and prints "1.75.0".
std::string boost_version() {
    return std::to_string(BOOST_VERSION / 100000) + '.' +
           std::to_string(BOOST_VERSION / 100 % 1000) + '.' + std::to_string(BOOST_VERSION % 100);
}

// The version of Qt the program runs with, and the one it was built with when they differ.
std::string qt_version() {
    std::string running = qVersion();
    // The macro is a string literal, so " (built with " QT_VERSION_STR ")" joins into a single
    // literal at compile time. The note appears only when the run-time and build-time versions
    // differ.
    if (running != QT_VERSION_STR) running += " (built with " QT_VERSION_STR ")";
    return running;
}

}  // namespace

BuildFacts build_facts() {
    BuildFacts facts;
    facts.version = MORVANEX_VERSION;
    facts.commit = kBuildCommit;
    facts.licence = "GPL-3.0-or-later";
    facts.licence_name = "GNU General Public License, version 3 or later";
    // The compiler's own version numbers are used for both GNU runtime entries below.
    const std::string gcc = std::to_string(__GNUC__) + '.' + std::to_string(__GNUC_MINOR__) + '.' +
                            std::to_string(__GNUC_PATCHLEVEL__);
    facts.libraries = {
        {"Qt", qt_version(), "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only",
         "windows, SVG and printing"},
        {"Qt Charts", qt_version(), "GPL-3.0-only", "the plots"},
        {"Eigen",
         std::to_string(EIGEN_WORLD_VERSION) + '.' + std::to_string(EIGEN_MAJOR_VERSION) + '.' +
             std::to_string(EIGEN_MINOR_VERSION),
         "MPL-2.0", "the circuit engine"},
        {"Boost (Math, Multiprecision)", boost_version(), "BSL-1.0", "the filter synthesis"},
        {"GNU C++ runtime", gcc, "GPL-3.0-or-later WITH GCC-exception-3.1", "the C++ library"},
        {"GNU quadruple precision library", gcc, "LGPL-2.1-or-later", "quadruple precision"},
        {"GNU C library", gnu_get_libc_version(), "LGPL-2.1-or-later", "the C library"},
    };
    return facts;
}

// The library lines are two columns. Each "name version" is padded to the widest one plus two
// spaces, and the licence follows.
std::string facts_text(const BuildFacts& facts, const std::string& program) {
    std::ostringstream out;
    out << program << ' ' << facts.version << '\n'
        << "Built from commit " << facts.commit << '\n'
        << "Licence: " << facts.licence_name << " (" << facts.licence << ")\n"
        << "Libraries:\n";
    std::size_t width = 0;
    for (const Library& l : facts.libraries) {
        width = std::max(width, l.name.size() + 1 + l.version.size());
    }
    for (const Library& l : facts.libraries) {
        const std::string named = l.name + ' ' + l.version;
        out << "  " << named << std::string(width - named.size() + 2, ' ') << l.licence << '\n';
    }
    return out.str();
}

}  // namespace morvanex::about
