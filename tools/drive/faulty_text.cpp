// SPDX-License-Identifier: GPL-3.0-or-later
#include "faulty_text.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace morvanex::drive {

namespace {

// nan, inf and infinity as words of their own ("1.#INF" included, "Information" not).
const QRegularExpression kNotANumber(
    QStringLiteral(R"((?<![A-Za-z])[+-]?(?:nan|inf(?:inity)?)(?![A-Za-z]))"),
    QRegularExpression::CaseInsensitiveOption);
// A minus sign before a number whose digits are all zero; a unit may follow ("-0dB").
const QRegularExpression kNegativeZero(QStringLiteral(R"((?<![\w.])-(?:0+\.?0*|\.0+)(?![\d.]))"));

// A decimal number, then "e" and the exponent's digits; a unit or prefix may follow.
const QRegularExpression kExponent(
    QStringLiteral(R"((?<![\w.])[+-]?(?:\d+\.?\d*|\.\d+)[eE][+-]?\d+)"));

// Whether an exponent in the text is the user's own: a number typed into some box.
bool typed_somewhere(const QString& number, const QHash<QString, QString>& typed) {
    // Looks for the exponent number inside every text the user typed, in any box and ignoring
    // case, so "1E+20" counts as typed when a box holds "1e+20 Hz"; with no typed texts it is
    // never typed.
    for (const QString& text : typed) {
        if (text.contains(number, Qt::CaseInsensitive)) return true;
    }
    return false;
}

// Records a text at most once: the first fault found adds it and returns, so the same place never
// shows up twice.
void check_text(const QString& where, const QString& text, std::vector<FaultyText>& found,
                const QHash<QString, QString>& typed) {
    // A nan, an inf or a negative zero is a fault even when the user typed it; only exponents get
    // the typed-text excuse.
    if (!faulty_number(text).isEmpty()) {
        found.push_back({where, text});
        return;
    }
    // Each exponent in the text is checked in turn, and a single one that no typed text contains
    // marks the whole text.
    for (auto it = kExponent.globalMatch(text); it.hasNext();) {
        if (!typed_somewhere(it.next().captured(), typed)) {
            found.push_back({where, text});
            return;
        }
    }
}

void check_window(const QJsonObject& window, const QHash<QString, QString>& typed,
                  std::vector<FaultyText>& found) {
    // Binds `typed` once so the checks below only give a place, a text and the list to add to.
    const auto check = [&](const QString& where, const QString& text, auto& into) {
        check_text(where, text, into, typed);
    };
    const QString name = window["name"].toString();
    check(name + " caption", window["caption"].toString(), found);
    for (const QJsonValue& entry : window["menu"].toArray()) {
        check(name + " menu", entry.toString(), found);
    }
    const QJsonObject controls = window["controls"].toObject();
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const QString where = name + "." + it.key();
        const QJsonObject control = it.value().toObject();
        const QString text = control["text"].toString();
        // A control's own text is skipped only when it equals exactly what the user left in that
        // same control; if the program changed it afterwards, it is checked like any other text.
        const auto users = typed.find(where);
        if (users == typed.end() || *users != text) check(where, text, found);
        // Cells, items and right-click entries are checked even when the control's text was
        // skipped, since the user typed none of them.
        const QJsonArray rows = control["cells"].toArray();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QJsonArray cells = rows[r].toArray();
            for (qsizetype c = 0; c < cells.size(); ++c) {
                // Row and column count from zero, so "cell 2 3" is the third row and fourth column
                // of the dump's cells.
                check(where + QStringLiteral(" cell %1 %2").arg(r).arg(c), cells[c].toString(),
                      found);
            }
        }
        for (const QJsonValue& item : control["items"].toArray()) {
            check(where + " item", item.toString(), found);
        }
        for (const QJsonValue& entry : control["menu"].toArray()) {
            check(where + " menu", entry.toString(), found);
        }
    }
    const QJsonObject sheets = window["sheets"].toObject();
    for (auto it = sheets.begin(); it != sheets.end(); ++it) {
        const QJsonArray items = it.value().toObject()["items"].toArray();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QJsonObject item = items[i].toObject();
            // Only sheet items of type "text" carry text to check; items of other types are
            // skipped.
            if (item["type"].toString() != QLatin1String("text")) continue;
            check(QStringLiteral("%1.%2 item %3").arg(name, it.key()).arg(i),
                  item["text"].toString(), found);
        }
    }
}

}  // namespace

QString exponent_number(const QString& text) {
    // Gives an empty string when nothing matches, because the captured text of a failed match is
    // empty.
    return kExponent.match(text).captured();
}

QString faulty_number(const QString& text) {
    // The nan/inf pattern is tried first, so in a text holding both "inf" and "-0" the "inf" is
    // the one reported.
    for (const QRegularExpression* pattern : {&kNotANumber, &kNegativeZero}) {
        const QRegularExpressionMatch match = pattern->match(text);
        if (match.hasMatch()) return match.captured();
    }
    return {};
}

std::vector<FaultyText> faulty_texts(const QJsonObject& state,
                                     const QHash<QString, QString>& typed) {
    std::vector<FaultyText> found;
    for (const QJsonValue& window : state["windows"].toArray()) {
        check_window(window.toObject(), typed, found);
    }
    const QJsonArray messages = state["messages"].toArray();
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QJsonObject message = messages[i].toObject();
        // Messages count from one, unlike cells and sheet items, which count from zero.
        const QString where = QStringLiteral("message %1").arg(i + 1);
        // Title and text are checked on their own, so one message can add two entries.
        check_text(where + " title", message["title"].toString(), found, typed);
        check_text(where, message["text"].toString(), found, typed);
    }
    return found;
}

}  // namespace morvanex::drive
