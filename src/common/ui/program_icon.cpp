// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/program_icon.h"

#include <QPixmap>
#include <QResource>

namespace morvanex {

QIcon program_icon() {
    QIcon icon;
    for (const int side : kProgramIconSides) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/morvanex/") + program_icon_file(side)).uncompressedData();
        if (pixels.size() != qsizetype(side) * side * 4) continue;  // not built in: no icon
        const QImage view(reinterpret_cast<const uchar*>(pixels.constData()), side, side, side * 4,
                          kProgramIconFormat);
        // Converting copies the pixels out of `pixels`, which goes at the end of the turn.
        icon.addPixmap(
            QPixmap::fromImage(view.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
}

}  // namespace morvanex
