// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/fonts.h"

#include <QStringList>

namespace morvanex {

namespace {
// Qt tries the families in order. The style hint picks a generic face of the right kind when none
// of them is installed.
QFont make_font(const QStringList& families, QFont::StyleHint hint, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
}  // namespace

QFont gothic_font(double points, bool bold) {
    // The proportional IPA face comes first, then the fixed-pitch IPA face, then Noto CJK.
    static const QStringList families{"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"};
    return make_font(families, QFont::SansSerif, points, bold);
}

QFont mincho_font(double points, bool bold) {
    static const QStringList families{"IPAPMincho", "IPAMincho", "Noto Serif CJK JP"};
    return make_font(families, QFont::Serif, points, bold);
}

QFont face_font(FontFace face, double points, bool bold) {
    // Any face other than Mincho gets Gothic.
    return face == FontFace::Mincho ? mincho_font(points, bold) : gothic_font(points, bold);
}

}  // namespace morvanex
