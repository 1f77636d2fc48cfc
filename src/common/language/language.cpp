// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language/language.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "common/language/translator.h"

namespace morvanex {

namespace {

Language g_language = Language::Japanese;

}  // namespace

std::optional<Language> language_named(QStringView name) {
    if (name == u"ja") return Language::Japanese;
    if (name == u"en") return Language::English;
    return std::nullopt;
}

Language desktop_language() {
    return QLocale::system().language() == QLocale::Japanese ? Language::Japanese
                                                             : Language::English;
}

QString translations_directory(const QString& program_directory) {
    // MORVANEX_TRANSLATIONS_DIR: relative to the installation prefix, as the build sets it.
    const QString beside = QDir::cleanPath(program_directory + QStringLiteral("/../") +
                                           QStringLiteral(MORVANEX_TRANSLATIONS_DIR));
    // Programs of the build tree that sit deeper than a bin folder (the command line, tests,
    // the scenario driver) find them where the build puts them.
    if (!QFileInfo::exists(beside)) return QStringLiteral(MORVANEX_BUILD_TRANSLATIONS_DIR);
    return beside;
}

bool use_language(Language language, const QString& directory, QString* error) {
    if (language == Language::Japanese) {
        english_translator().reset();
        g_language = Language::Japanese;
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("morvanex_en"), directory)) {
        if (error) {
            *error = QStringLiteral("the English translations are missing from ") + directory;
        }
        return false;
    }
    english_translator() = std::move(translator);
    g_language = Language::English;
    return true;
}

Language current_language() {
    return g_language;
}

}  // namespace morvanex
