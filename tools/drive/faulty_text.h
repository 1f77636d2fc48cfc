// A number the program shows must read as a number. "nan" and "inf" (any case, signed or
// not: the text of a failed computation) and a negative zero ("-0", "-0.", "-.0", "-.00":
// a rounded tiny negative value) are faults wherever they appear: on a control, in a grid
// cell, on a canvas or in a message.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <vector>

namespace morvanex::drive {

// The first faulty number in the text, or an empty string when there is none.
QString faulty_number(const QString& text);

struct FaultyText {
    QString where;  // "Form4.Picture1 item 12", "Form2.MSFlexGrid1 cell 2 3", "message 1"
    QString text;   // the whole text that holds it
};

// Every faulty text in a dump. `typed` maps "Form.Control" to the text a user left in that
// box by typing: what a user typed is theirs, not the program's.
std::vector<FaultyText> faulty_texts(const QJsonObject& state,
                                     const QHash<QString, QString>& typed = {});

}  // namespace morvanex::drive
