// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_subset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace morvanex::drive {

namespace {

// A QJsonDocument holds only an object or an array, so a plain value is wrapped in a one-element
// array and the brackets are cut off: the string x becomes ["x"] and then "x". Texts longer than
// 300 characters are cut there and end in "...".
QString brief(const QJsonValue& v) {
    QString text;
    if (v.isObject()) {
        text = QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    } else if (v.isArray()) {
        text = QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    } else {
        text = QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact))
                   .mid(1)
                   .chopped(1);
    }
    return text.size() > 300 ? text.left(300) + "..." : text;
}

bool is_plain(const QJsonValue& v) {
    return !v.isObject() && !v.isArray();
}

// The tolerance is 1e-9 of the expected value's size, but never less than 1e-9 itself: for e =
// 1000, any a within 1e-6 matches, and for e = 0, any a within 1e-9.
bool numbers_match(double e, double a) {
    return std::fabs(e - a) <= 1e-9 * std::max(1.0, std::fabs(e));
}

}  // namespace

bool json_matches(const QJsonValue& expected, const QJsonValue& actual, QString& why,
                  const QString& path) {
    if (expected.isObject()) {
        const QJsonObject e = expected.toObject();
        // An object with "approx" is a number test, not a key test: its other keys are ignored,
        // tol defaults to 1e-6, and a non-number actual never matches. For example, {"approx":
        // 2.5, "tol": 0.1} matches 2.45.
        if (e.contains("approx")) {
            const double tol = e.value("tol").toDouble(1e-6);
            if (actual.isDouble() && std::fabs(actual.toDouble() - e["approx"].toDouble()) <= tol)
                return true;
            why = path + ": expected " + brief(expected) + ", found " + brief(actual);
            return false;
        }
        if (!actual.isObject()) {
            why = path + ": expected an object, found " + brief(actual);
            return false;
        }
        const QJsonObject a = actual.toObject();
        // Keys the actual object has beyond those expected are ignored; the first key that fails
        // stops the check and leaves its own reason in `why`.
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (!a.contains(it.key())) {
                why = path + ": no key \"" + it.key() + "\"";
                return false;
            }
            if (!json_matches(it.value(), a.value(it.key()), why, path + "." + it.key()))
                return false;
        }
        return true;
    }
    if (expected.isArray()) {
        if (!actual.isArray()) {
            why = path + ": expected an array, found " + brief(actual);
            return false;
        }
        const QJsonArray e = expected.toArray();
        const QJsonArray a = actual.toArray();
        const bool plain =
            std::all_of(e.begin(), e.end(), [](const QJsonValue& v) { return is_plain(v); });
        // An empty array or one of plain values only is compared position by position, so both the
        // order and the length must agree.
        if (e.isEmpty() || plain) {
            if (e.size() != a.size()) {
                why = path + ": expected " + brief(expected) + ", found " + brief(actual);
                return false;
            }
            for (qsizetype i = 0; i < e.size(); ++i) {
                if (!json_matches(e[i], a[i], why, path + "[" + QString::number(i) + "]"))
                    return false;
            }
            return true;
        }
        // Each expected element is looked for on its own, so order does not matter and two
        // expected elements may both match the same actual element.
        for (const QJsonValue& wanted : e) {
            // A plain value in a mixed array turns into an empty object here, so it is never taken
            // as an absent test and is looked for as it stands.
            const QJsonObject wanted_object = wanted.toObject();
            const bool absent = wanted_object.value("absent").toBool(false);
            const QJsonValue pattern = absent ? wanted_object.value("like") : wanted;
            // Reasons from the failed tries are thrown away, so `why` only ever names the element
            // that could not be found, or the one that should not be there.
            QString ignored;
            const bool found = std::any_of(a.begin(), a.end(), [&](const QJsonValue& v) {
                return json_matches(pattern, v, ignored, path);
            });
            // Failing to find a wanted element and finding an absent one are both failures, and
            // each is reported in its own words.
            if (found == absent) {
                why = path + (absent ? ": unexpectedly holds " : ": holds no element like ") +
                      brief(pattern);
                return false;
            }
        }
        return true;
    }
    // Two numbers are compared with the tolerance; a number against a string or a null falls to
    // plain equality and fails.
    if (expected.isDouble() && actual.isDouble()) {
        if (numbers_match(expected.toDouble(), actual.toDouble())) return true;
    } else if (expected == actual) {
        return true;
    }
    why = path + ": expected " + brief(expected) + ", found " + brief(actual);
    return false;
}

}  // namespace morvanex::drive
