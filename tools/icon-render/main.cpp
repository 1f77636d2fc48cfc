// SPDX-License-Identifier: GPL-3.0-or-later
// morvanex-icon-render: draws resources/icon.svg at fixed sizes.
//
// As the raw pixel files the windows use (common/ui/program_icon.h); run it after changing the
// SVG:
//   cmake --build build --target morvanex-icon-render
//   QT_QPA_PLATFORM=offscreen build/tools/icon-render/morvanex-icon-render resources
// As the PNG files of the desktop's icon theme, which the build makes for the package:
//   morvanex-icon-render --hicolor SVG_FILE OUT_DIR   (OUT_DIR/NxN/apps/morvanex.png)
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "common/ui/program_icon.h"

namespace {

// The sizes a desktop's icon theme looks up for a program's menu entry and launcher.
constexpr int kThemeSides[] = {16, 32, 48, 64, 128, 256};

int write_pixel_files(const QString& dir) {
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

int write_theme_files(const QString& svg_file, const QString& out_dir) {
    QSvgRenderer svg(svg_file);
    if (!svg.isValid()) {
        std::fprintf(stderr, "morvanex-icon-render: cannot read %s\n", qPrintable(svg_file));
        return 1;
    }
    for (const int side : kThemeSides) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out_dir).arg(side);
        const QString file = dir + QStringLiteral("/morvanex.png");
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "morvanex-icon-render: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc == 2) return write_pixel_files(QString::fromLocal8Bit(argv[1]));
    if (argc == 4 && qstrcmp(argv[1], "--hicolor") == 0) {
        return write_theme_files(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    std::fprintf(stderr,
                 "usage: morvanex-icon-render RESOURCES_DIR\n"
                 "       morvanex-icon-render --hicolor SVG_FILE OUT_DIR\n");
    return 2;
}
