// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon is built from raw pixels in the program's resources.
#include <QTest>

#include "common/ui/program_icon.h"

using namespace morvanex;

class ProgramIconTest : public QObject {
    Q_OBJECT
  private slots:
    void everySizeIsThereWithItsPicture() {
        const QIcon icon = program_icon();
        QCOMPARE(icon.availableSizes().size(), qsizetype(std::size(kProgramIconSides)));
        for (const int side : kProgramIconSides) {
            const QImage image = icon.pixmap(QSize(side, side)).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // The blue-violet tile with its frame fills the middle; the rounded corner is clear.
            QCOMPARE(qAlpha(image.pixel(side / 2, side / 4)), 255);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        }
    }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
