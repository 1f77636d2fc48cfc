// SPDX-License-Identifier: GPL-3.0-or-later
// Where this build of Morvanex came from and what it is built on: its version, the commit it
// was built from, its licence and the libraries it uses with their versions and licences.
// The About window and `morvanex-cli --version --verbose` show these same facts, gathered
// only when asked for (nothing of it runs at start-up).
#pragma once

#include <string>
#include <vector>

namespace morvanex::about {

struct Library {
    std::string name;
    std::string version;
    std::string licence;  // an SPDX expression
    std::string use;      // what the program uses it for
};

struct BuildFacts {
    std::string version;  // the package's version, as the project declares it
    // The commit the build was made from (12 hex digits, "-modified" when the working tree
    // had changes), or "unknown" when the source was not a git checkout.
    std::string commit;
    std::string licence;       // SPDX: GPL-3.0-or-later
    std::string licence_name;  // in words
    std::vector<Library> libraries;
};

BuildFacts build_facts();

// The facts as lines of text, the first naming the program and its version: what
// `--version --verbose` prints and the About window offers to copy.
std::string facts_text(const BuildFacts& facts, const std::string& program);

}  // namespace morvanex::about
