// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon of every window of the program.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace morvanex {

// resources/icon.svg drawn beforehand (tools/icon-render) at the sizes Qt draws a scalable
// window icon for, kept as raw pixels: drawing the SVG at start-up loads and runs Qt's SVG
// support for every window, and even a PNG file has Qt open every image format plugin to
// ask whether it reads PNG.
inline constexpr int kProgramIconSides[] = {16, 32, 64, 128};
// Byte order R, G, B, A whatever the processor; rows without padding.
inline constexpr QImage::Format kProgramIconFormat = QImage::Format_RGBA8888_Premultiplied;

// The pixel file of one size, as named in resources/ and in the program's resources.
inline QString program_icon_file(int side) {
    return QStringLiteral("icon-%1.rgba").arg(side);
}

QIcon program_icon();

}  // namespace morvanex
