// morvanex-icon-render: draws resources/icon.svg as the raw pixel files the windows use
// (common/ui/program_icon.h). Run it after changing the SVG:
//   cmake --build build --target morvanex-icon-render
//   QT_QPA_PLATFORM=offscreen build/tools/icon-render/morvanex-icon-render resources
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <cstdio>

#include "common/ui/program_icon.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvanex-icon-render RESOURCES_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // The same pixmaps the SVG icon engine gives a window at these sizes.
    const QIcon svg(dir + QStringLiteral("/icon.svg"));
    for (const int side : morvanex::kProgramIconSides) {
        const QImage image =
            svg.pixmap(QSize(side, side)).toImage().convertToFormat(morvanex::kProgramIconFormat);
        QFile file(dir + QLatin1Char('/') + morvanex::program_icon_file(side));
        if (image.size() != QSize(side, side) || !file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
                image.sizeInBytes()) {
            std::fprintf(stderr, "morvanex-icon-render: cannot write %s\n",
                         qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
