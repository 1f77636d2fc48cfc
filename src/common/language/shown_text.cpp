// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language/shown_text.h"

#include <QRegularExpression>
#include <QStringList>

#include "common/language/translator.h"

namespace morvanex {

// A function-local static, created on first call and shared with use_language; while it holds
// nothing, shown_text returns its input unchanged.
std::unique_ptr<QTranslator>& english_translator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

namespace {

QString translation_of(const QTranslator& translator, const QString& key) {
    // An empty result means the key has no translation under the one context.
    return translator.translate(kTranslationContext, key.toUtf8().constData());
}

// A line composed with numbers inside: the numbers become %1, %2 ... for the lookup.
QString translated_with_numbers(const QTranslator& translator, const QString& key) {
    // A digit run with an optional decimal part, so "2.5" is one number, not two.
    static const QRegularExpression number(QStringLiteral(R"(\d+(?:\.\d+)?)"));
    QStringList numbers;
    QString pattern;
    qsizetype from = 0;
    for (auto it = number.globalMatch(key); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern += key.mid(from, match.capturedStart() - from);
        numbers << match.captured();
        pattern += QLatin1Char('%') + QString::number(numbers.size());
        from = match.capturedEnd();
    }
    // Example: "columns 1 to 8" becomes the pattern "columns %1 to %2" with the numbers "1" and
    // "8"; a line without numbers returns empty, so the caller keeps the original line.
    if (numbers.isEmpty()) return {};
    pattern += key.mid(from);
    QString found = translation_of(translator, pattern);
    // From the highest, so that %1 does not take the start of %10.
    for (qsizetype i = numbers.size(); i >= 1 && !found.isEmpty(); --i) {
        found.replace(QLatin1Char('%') + QString::number(i), numbers[i - 1]);
    }
    return found;
}

QString translated_line(const QTranslator& translator, const QString& line) {
    const QString key = line.trimmed();
    // A blank line is kept with its spaces; a translated line replaces the whole line, so its
    // surrounding blanks drop.
    if (key.isEmpty()) return line;
    QString found = translation_of(translator, key);
    if (found.isEmpty()) found = translated_with_numbers(translator, key);
    return found.isEmpty() ? line : found;
}

bool is_line_break(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

}  // namespace

QString shown_text(const QString& own) {
    const QTranslator* translator = english_translator().get();
    if (!translator || own.isEmpty()) return own;
    QString out;
    qsizetype start = 0;
    // Running to i == size flushes the last line; each '\r' or '\n' is copied as it stands, so
    // "a\r\nb" passes an empty line between them, which stays empty.
    for (qsizetype i = 0; i <= own.size(); ++i) {
        if (i < own.size() && !is_line_break(own[i])) continue;
        out += translated_line(*translator, own.mid(start, i - start));
        if (i < own.size()) out += own[i];
        start = i + 1;
    }
    return out;
}

std::string shown_text(const std::string& own) {
    // Skips the round trip through QString while no translations are loaded.
    if (!english_translator()) return own;
    return shown_text(QString::fromStdString(own)).toStdString();
}

bool has_japanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Japanese punctuation, kana, the CJK ideographs, and the full- and half-width forms.
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

}  // namespace morvanex
