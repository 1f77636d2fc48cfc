// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a dump against what a scenario expects, where the expectation names only what
// matters:
// - an object matches when each of its keys matches the same key of the actual object;
// - an array of plain values (strings, numbers) must equal the actual array;
// - an empty array matches only an empty array;
// - any other array matches when each expected element matches some actual element, so
//   `"items":[{"type":"text","text":"-70.66"}]` asks for such a text among the items;
// - numbers are equal within 1e-9 relative; {"approx": v, "tol": t} matches a number
//   within t of v; {"absent": true} in an array asks that no element matches the object
//   given with it under "like".
#pragma once

#include <QJsonValue>
#include <QString>

namespace morvanex::drive {

bool json_matches(const QJsonValue& expected, const QJsonValue& actual, QString& why,
                  const QString& path = QStringLiteral("$"));

}  // namespace morvanex::drive
