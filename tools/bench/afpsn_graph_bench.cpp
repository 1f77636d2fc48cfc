// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the AF PSN window's RUN: from the press to the graph drawn. RUN designs the
// network (the balancing search), draws the axes and about 2350 curve segments onto the
// picture box's Sheet and paints it; all of it runs on the user-interface thread under the
// hourglass pointer, so the whole must stay well under anything a user notices (the aim is
// 20 ms for the largest design, 10 stages at 80 dB). Painting is measured by rendering the
// Sheet into an image of the picture box's size, as the widget's paint event does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdint>

#include "afpsn/design.h"
#include "afpsn/graph.h"
#include "common/sheet.h"
#include "common/ui/qt_text_metrics.h"
#include "common/ui/sheet_renderer.h"

namespace {

using morvanex::Rgb;
using morvanex::Sheet;
using morvanex::afpsn::Design;
using morvanex::afpsn::DesignResult;

// The picture box after the window's resize: 0.7 x and 0.6 x the client width (10575 twips).
constexpr double kGraphWidthTwips = 0.7 * 10575;
constexpr double kGraphHeightTwips = 0.6 * 10575;
constexpr Rgb kWhite{255, 255, 255};

Sheet graph_sheet() {
    Sheet sheet(kGraphWidthTwips, kGraphHeightTwips, &morvanex::QtTextMetrics::instance());
    sheet.set_font_size(morvanex::afpsn::kGraphFontPoints);
    return sheet;
}

Design settings(double seido, double stage, std::int16_t f_cent) {
    Design d;
    d.seido = seido;
    d.stage = stage;
    d.f_cent = f_cent;
    return d;
}

// The window's design_and_draw after its checks, then the paint.
void run_to_graph(benchmark::State& state, double seido, double stage, std::int16_t f_cent) {
    Sheet sheet = graph_sheet();
    Design d = settings(seido, stage, f_cent);
    for (auto _ : state) {
        morvanex::afpsn::set_graph_scale(sheet);
        sheet.cls();
        morvanex::afpsn::draw_axes(sheet);
        if (d.tune_ratios() != DesignResult::Ok) state.SkipWithError("design failed");
        morvanex::afpsn::draw_curve(sheet, d, "10");
        d.set_default_resistors();
        d.calc_C();
        const QImage image = morvanex::sheet_to_image(sheet, kWhite);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RunToGraph10Stages80dB(benchmark::State& state) {
    run_to_graph(state, 80, 10, 350);
}
BENCHMARK(BM_RunToGraph10Stages80dB)->Unit(benchmark::kMillisecond);

void BM_RunToGraphDefault(benchmark::State& state) {
    run_to_graph(state, 70, 7, 350);
}
BENCHMARK(BM_RunToGraphDefault)->Unit(benchmark::kMillisecond);

// The pieces of the 10-stage 80 dB RUN, to see where the time goes.
void BM_Design10Stages80dB(benchmark::State& state) {
    Design d = settings(80, 10, 350);
    for (auto _ : state) {
        if (d.tune_ratios() != DesignResult::Ok) state.SkipWithError("design failed");
        benchmark::DoNotOptimize(d.f_up);
    }
}
BENCHMARK(BM_Design10Stages80dB)->Unit(benchmark::kMillisecond);

void BM_DrawGraphToSheet10Stages80dB(benchmark::State& state) {
    Design d = settings(80, 10, 350);
    if (d.run() != DesignResult::Ok) state.SkipWithError("design failed");
    Sheet sheet = graph_sheet();
    morvanex::afpsn::set_graph_scale(sheet);
    for (auto _ : state) {
        sheet.cls();
        morvanex::afpsn::draw_axes(sheet);
        morvanex::afpsn::draw_curve(sheet, d, "10");
        benchmark::DoNotOptimize(sheet.items().data());
    }
}
BENCHMARK(BM_DrawGraphToSheet10Stages80dB)->Unit(benchmark::kMillisecond);

void BM_PaintGraph10Stages80dB(benchmark::State& state) {
    Design d = settings(80, 10, 350);
    if (d.run() != DesignResult::Ok) state.SkipWithError("design failed");
    Sheet sheet = graph_sheet();
    morvanex::afpsn::set_graph_scale(sheet);
    morvanex::afpsn::draw_axes(sheet);
    morvanex::afpsn::draw_curve(sheet, d, "10");
    for (auto _ : state) {
        const QImage image = morvanex::sheet_to_image(sheet, kWhite);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintGraph10Stages80dB)->Unit(benchmark::kMillisecond);

}  // namespace
