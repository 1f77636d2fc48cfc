// SPDX-License-Identifier: GPL-3.0-or-later
// The program's modules: parts with large libraries of their own (printing and SVG, the
// charts) that start-up neither links nor loads, opened the first time they are needed.
//
// They lie in lib/morvanex beside the program's bin folder, installed and in the build tree
// alike (build/src/morvanex finds build/lib/morvanex/morvanex-output.so).
#pragma once

#include <QString>
#include <QtGlobal>

namespace morvanex {

// Where the program looks for its modules: lib/morvanex beside the folder of its executable.
QString module_directory();

// Opens the module `file` in `directory` (once opened, it stays for the life of the program)
// and looks up the C function `symbol`. Returns null, and the reason in `error`, when the
// module is missing or lacks it.
QFunctionPointer resolve_in_module(const QString& directory, const char* file, const char* symbol,
                                   QString* error);

}  // namespace morvanex
