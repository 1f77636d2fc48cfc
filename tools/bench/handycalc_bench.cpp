// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the handy calculator's Enter: an accepted value clears the sheet, draws the five
// schematics, computes and prints every value, and the window repaints. It all runs on the
// user-interface thread, so from Enter to the sheet redrawn must stay within 20 ms.
// Measured twice: the sheet drawn and painted into an image of the client area's size (as
// the window's paint event does), and the real window answering an Enter key in its
// attenuation box and repainting itself with its controls.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "common/sheet.h"
#include "common/ui/qt_text_metrics.h"
#include "common/ui/sheet_renderer.h"
#include "handycalc/handy_form.h"
#include "handycalc/handy_sheet.h"

namespace {

using morvanex::Rgb;
using morvanex::Sheet;

// The calculator's client area in twips.
constexpr double kClientWidthTwips = 11865;
constexpr double kClientHeightTwips = 9255;
constexpr Rgb kButtonFace{240, 240, 240};

void BM_EnterToSheetPainted(benchmark::State& state) {
    Sheet sheet(kClientWidthTwips, kClientHeightTwips, &morvanex::QtTextMetrics::instance());
    morvanex::handycalc::SheetInputs inputs;
    inputs.att_db = 10;
    for (auto _ : state) {
        const double c_pf = morvanex::handycalc::draw_sheet(sheet, inputs, true);
        benchmark::DoNotOptimize(c_pf);
        const QImage image = morvanex::sheet_to_image(sheet, kButtonFace);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_EnterToSheetPainted)->Unit(benchmark::kMillisecond);

void BM_DrawSheetOnly(benchmark::State& state) {
    Sheet sheet(kClientWidthTwips, kClientHeightTwips, &morvanex::QtTextMetrics::instance());
    const morvanex::handycalc::SheetInputs inputs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(morvanex::handycalc::draw_sheet(sheet, inputs, true));
        benchmark::DoNotOptimize(sheet.items().data());
    }
}
BENCHMARK(BM_DrawSheetOnly)->Unit(benchmark::kMicrosecond);

void BM_EnterToWindowRepainted(benchmark::State& state) {
    morvanex::HandyForm form;
    form.on_load();
    form.on_activate();
    auto* att = form.findChild<QLineEdit*>(QStringLiteral("Text2"));
    QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(att, &enter);
        QPainter painter(&image);
        form.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_EnterToWindowRepainted)->Unit(benchmark::kMillisecond);

}  // namespace
