// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks. Japanese is the program's own: every text is written in
// it, and nothing is translated or loaded while it is chosen. English comes from the
// translations built beside the program (Qt Linguist's .qm files), loaded only when chosen.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace morvanex {

enum class Language { Japanese, English };

// "ja" or "en", as --language takes it.
std::optional<Language> language_named(QStringView name);
// Japanese on a Japanese desktop, English on any other.
Language desktop_language();

// Where the translations are: beside an installed program (relative to its bin folder, as
// the modules are), else where the build put them.
QString translations_directory(const QString& program_directory);

// Chooses the language of every text shown from now on; English loads its translations from
// `directory`. False (and why) when they cannot be loaded: the program stays in Japanese.
bool use_language(Language language, const QString& directory, QString* error = nullptr);
Language current_language();

}  // namespace morvanex
