// SPDX-License-Identifier: GPL-3.0-or-later
// A number the program shows must read as a number. "nan" and "inf" (any case, signed or
// not: the text of a failed computation) and a negative zero ("-0", "-0.", "-.0", "-.00":
// a rounded tiny negative value) are faults wherever they appear: on a control, in a grid
// cell, on a canvas or in a message. So is a number with an exponent ("1.184e+12H",
// "1e+20 Hz"): the program writes values with SI prefixes, and one that would need more is
// an absurd value taken as a design, unless it only repeats what the user typed.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <vector>

namespace morvanex::drive {

// The first faulty number in the text, or an empty string when there is none.
QString faulty_number(const QString& text);
// The first number written with an exponent, or an empty string.
QString exponent_number(const QString& text);

struct FaultyText {
    QString where;  // "Form4.Picture1 item 12", "Form2.MSFlexGrid1 cell 2 3", "message 1"
    QString text;   // the whole text that holds it
};

// Every faulty text in a dump. `typed` maps "Form.Control" to the text a user left in that
// box by typing: what a user typed is theirs, not the program's, and so is an exponent that
// repeats a number typed anywhere (a refusal that quotes it).
std::vector<FaultyText> faulty_texts(const QJsonObject& state,
                                     const QHash<QString, QString>& typed = {});

}  // namespace morvanex::drive
