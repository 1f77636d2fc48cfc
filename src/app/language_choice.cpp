// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language_choice.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "common/language/language.h"

namespace morvanex {

namespace {

// The value of --language (as "--language en" or "--language=en"): none when not given, an
// empty text when the option has no value.
std::optional<QString> language_option(const QStringList& arguments) {
    const QString option = QStringLiteral("--language");
    std::optional<QString> value;
    // Every occurrence is read and the last one wins: "--language en --language=ja" gives ja.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option) {
            value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
            // Skips the value just taken, so it is not read again as an option.
            ++i;
        } else if (arguments[i].startsWith(option + QLatin1Char('='))) {
            value = arguments[i].mid(option.size() + 1);
        }
    }
    return value;
}

}  // namespace

bool choose_program_language(const QStringList& arguments) {
    // The desktop's language applies when no --language is given.
    Language language = desktop_language();
    if (const std::optional<QString> value = language_option(arguments)) {
        const std::optional<Language> named = language_named(*value);
        if (!named) {
            std::fprintf(stderr, "morvanex: --language takes ja or en\n");
            // A name that is not known stops the start; false tells the caller so, after the line
            // on stderr.
            return false;
        }
        language = *named;
    }
    QString error;
    const QString directory = translations_directory(QCoreApplication::applicationDirPath());
    // A failure to load the translations does not stop the start: the error is reported and true
    // is still returned.
    if (!use_language(language, directory, &error)) {
        std::fprintf(stderr, "morvanex: %s; showing Japanese\n", qUtf8Printable(error));
    }
    return true;
}

}  // namespace morvanex
