// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/sheet_renderer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <numbers>

#include "common/language/shown_text.h"
#include "common/ui/fonts.h"
#include "common/ui/module_loader.h"
#include "common/ui/output_module.h"
#include "common/ui/qt_colour.h"
#include "common/ui/save_file.h"
#include "common/ui/twips.h"

namespace morvanex {

namespace {

// The visitor `render_sheet` applies to each SheetItem. It carries the painter and the two scale
// factors computed there, so each item type needs only its own drawing code.
struct Painting {
    QPainter& painter;
    double px_per_twip;
    double font_scale;  // from the canvas's dpi to the device's

    // The mapping turns the item's user coordinates into twips on the canvas; multiplying by
    // `px_per_twip` gives device units.
    QPointF point(const Mapping& m, double x, double y) const {
        return {m.x_twips(x) * px_per_twip, m.y_twips(y) * px_per_twip};
    }

    void pen(Rgb color) const {
        QPen pen(to_qcolor(color));
        // Fifteen twips make one 96-dpi pixel, so the pen keeps the same physical width at any
        // dpi. At 1200 dpi it is 12.5 device units if an inch is 1440 twips. The floor of 1 keeps
        // lines visible on coarse devices.
        pen.setWidthF(std::max(1.0, px_per_twip * 15.0));  // one pixel of a 96-dpi screen
        // Flat caps stop a line exactly at its end points instead of extending it by half a pen
        // width.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
    }

    void operator()(const LineItem& line) const {
        pen(line.color);
        const QPointF a = point(line.mapping, line.x1, line.y1);
        const QPointF b = point(line.mapping, line.x2, line.y2);
        // A line whose ends coincide is drawn as a point, so it still marks its spot.
        if (a == b) {
            painter.drawPoint(a);
        } else {
            painter.drawLine(a, b);
        }
    }

    void operator()(const ArcItem& arc) const {
        pen(arc.color);
        const QPointF centre = point(arc.mapping, arc.x, arc.y);
        // The radius is scaled by the mapping's length factor; `box` is the bounding square of the
        // full circle.
        const double r = arc.mapping.length_twips(arc.r) * px_per_twip;
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        // Angles turn counter-clockwise on the screen whatever the user scale's y direction;
        // an arc always runs counter-clockwise from start to end.
        constexpr double two_pi = 2 * std::numbers::pi;
        // The span is brought into (0, 2π]. For example, start 5 and end 1 gives −4 + 2π ≈ 2.28,
        // and equal start and end gives a full circle.
        double span = arc.end - arc.start;
        while (span <= 0) span += two_pi;
        while (span > two_pi) span -= two_pi;
        // `drawArc` takes angles in sixteenths of a degree: π/2 becomes 90 × 16 = 1440.
        const auto sixteenths = [](double radians) {
            return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
        };
        painter.drawArc(box, sixteenths(arc.start), sixteenths(span));
    }

    void operator()(const TextItem& text) const {
        // The size is multiplied by `font_scale` (canvas dpi over device dpi). For the 96-dpi
        // image, whose dots per metre give a logical 96 dpi, the scale is 1.
        QFont font = face_font(text.face, text.size * font_scale, text.bold);
        painter.setFont(font);
        painter.setPen(to_qcolor(text.color));
        const QPointF top_left = point(text.mapping, text.x, text.y);
        // The metrics are built for the painter's device, so the ascent is in the same units as
        // `top_left`.
        const QFontMetricsF metrics(font, painter.device());
        // Placed by the top-left corner: the baseline lies one ascent below it.
        painter.drawText(QPointF(top_left.x(), top_left.y() + metrics.ascent()),
                         shown_text(QString::fromStdString(text.text)));
    }
};

// One pixel per 15 twips, rounded: a sheet 9000 twips wide gives a 600-pixel image.
QSize image_size(const Sheet& sheet) {
    return {static_cast<int>(std::lround(sheet.width_twips() / 15.0)),
            static_cast<int>(std::lround(sheet.height_twips() / 15.0))};
}

void paint_background(QPainter& painter, const Sheet& sheet, Rgb background, double dpi) {
    // `k` converts twips to device units at `dpi`. Only the sheet's area is filled, not the whole
    // device.
    const double k = dpi / kTwipsPerInch;
    painter.fillRect(QRectF(0, 0, sheet.width_twips() * k, sheet.height_twips() * k),
                     to_qcolor(background));
}

}  // namespace

void render_sheet(QPainter& painter, const Sheet& sheet, double dpi) {
    // `save` and `restore` leave the caller's pen, font and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A painter without a device, or a device reporting a dpi of zero or less, falls back to 96.
    const int device_dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    const Painting painting{painter, dpi / kTwipsPerInch, dpi / (device_dpi > 0 ? device_dpi : 96)};
    // Items are drawn in the sheet's order, so later items cover earlier ones.
    for (const SheetItem& item : sheet.items()) std::visit(painting, item);
    painter.restore();
}

QImage sheet_to_image(const Sheet& sheet, Rgb background) {
    QImage image(image_size(sheet), QImage::Format_RGB32);
    // 96 / 0.0254 ≈ 3779.5 dots per metre. These values set the image's logical dpi, which
    // `render_sheet` reads when scaling fonts.
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    paint_background(painter, sheet, background, 96);
    render_sheet(painter, sheet, 96);
    return image;
}

bool save_sheet_png(const Sheet& sheet, Rgb background, const QString& path) {
    const QImage image = sheet_to_image(sheet, background);
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is encoded into memory first. `save_file` runs only when encoding succeeded, so a
    // failed encode never touches `path`.
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") && save_file(path, png).saved;
}

bool save_sheet_svg(const Sheet& sheet, Rgb background, const QString& path) {
    // No error text is asked for, so a missing module shows up to the caller only as false.
    const std::optional<OutputModule> module = load_output_module(module_directory(), nullptr);
    if (!module) return false;
    // `Drawing` bundles the sheet and background for the capture-less callback, which receives it
    // through the `void*` context. It lives on this frame for the whole `write_svg` call.
    struct Drawing {
        const Sheet& sheet;
        Rgb background;
    } drawing{sheet, background};
    const auto paint = [](QPainter* painter, void* context) {
        const auto& d = *static_cast<const Drawing*>(context);
        paint_background(*painter, d.sheet, d.background, 96);
        render_sheet(*painter, d.sheet, 96);
    };
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    return module->write_svg(&buffer, image_size(sheet), paint, &drawing) &&
           save_file(path, svg).saved;
}

bool save_sheet_pdf(const Sheet& sheet, Rgb background, const QString& path) {
    QByteArray pdf_bytes;
    QBuffer buffer(&pdf_bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        constexpr int dpi = 1200;
        pdf.setResolution(dpi);
        // Page size in points is twips / 20: a sheet 11520 twips wide gives a page 576 points
        // wide.
        pdf.setPageSize(QPageSize(QSizeF(sheet.width_twips() / 20.0, sheet.height_twips() / 20.0),
                                  QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        // A failed `begin` or `end` returns false before anything is written to `path`.
        if (!painter.begin(&pdf)) return false;
        paint_background(painter, sheet, background, dpi);
        render_sheet(painter, sheet, dpi);
        if (!painter.end()) return false;
    }
    return save_file(path, pdf_bytes).saved;
}

}  // namespace morvanex
