// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the RC filter window's Enter: from the key to the sheet redrawn. Enter stores the
// value, draws the four schematics, computes the design and prints its values, and the sheet
// is painted; the aim is 20 ms. Every design draws the same items, so the largest is the one
// with the longest texts: the largest numbers that can be typed into both boxes. The sample
// picture's response graph (about 1200 evaluations of the ladders) is timed too.
#include <benchmark/benchmark.h>

#include <QImage>

#include "common/numbers.h"
#include "common/sheet.h"
#include "common/ui/qt_text_metrics.h"
#include "common/ui/sheet_renderer.h"
#include "pictures/drawings.h"
#include "rcfilter/design.h"
#include "rcfilter/settings.h"
#include "rcfilter/sheet.h"

namespace {

using morvanex::Rgb;
using morvanex::Sheet;

// The window's nominal client area.
constexpr double kClientWidthTwips = 9465 - 120;
constexpr double kClientHeightTwips = 8550 - 510;
constexpr Rgb kFace{240, 240, 240};

Sheet window_sheet() {
    Sheet sheet(kClientWidthTwips, kClientHeightTwips, &morvanex::QtTextMetrics::instance());
    sheet.set_font_size(9.75);
    sheet.set_font_bold(true);
    return sheet;
}

void BM_EnterToSheetPaintedLargestNumbers(benchmark::State& state) {
    Sheet sheet = window_sheet();
    morvanex::rcfilter::Settings settings;
    for (auto _ : state) {
        settings.accept_cutoff("99999999999999999999");
        settings.accept_key_capacitor("99999999999999999999");
        morvanex::rcfilter::draw_schematics(sheet);
        if (settings.check(morvanex::PAI_RC) != morvanex::rcfilter::Settings::Refusal::None) {
            state.SkipWithError("refused");
        }
        morvanex::rcfilter::print_values(
            sheet, morvanex::rcfilter::design(settings.f_cut, settings.C_base, morvanex::PAI_RC));
        const QImage image = morvanex::sheet_to_image(sheet, kFace);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_EnterToSheetPaintedLargestNumbers)->Unit(benchmark::kMillisecond);

void BM_SampleResponseDrawnAndPainted(benchmark::State& state) {
    constexpr double kTwipsPerPixel = 15;
    Sheet sheet(morvanex::pictures::kRcLowpassResponseExtent.width * kTwipsPerPixel,
                morvanex::pictures::kRcLowpassResponseExtent.height * kTwipsPerPixel,
                &morvanex::QtTextMetrics::instance());
    for (auto _ : state) {
        morvanex::pictures::draw_rc_lowpass_response(sheet);
        const QImage image = morvanex::sheet_to_image(sheet, Rgb{255, 255, 255});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SampleResponseDrawnAndPainted)->Unit(benchmark::kMillisecond);

}  // namespace
