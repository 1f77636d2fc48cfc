// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the RF PSN worksheet's Enter: from the key to the sheet redrawn. The costliest
// Enter is one in a high-frequency box: it checks the boxes, redraws both networks (about 150
// lines, arcs and texts), rewrites a box and prints the capacitor, and the sheet is painted.
// The aim is 20 ms. The largest figures that can be typed make the longest texts.
#include <benchmark/benchmark.h>

#include <QImage>

#include "common/sheet.h"
#include "common/ui/qt_text_metrics.h"
#include "common/ui/sheet_renderer.h"
#include "rfpsn/design.h"
#include "rfpsn/entries.h"
#include "rfpsn/worksheet.h"

namespace {

using morvanex::Rgb;
using morvanex::Sheet;

// The window's nominal client area.
constexpr double kClientWidthTwips = 11985 - 120;
constexpr double kClientHeightTwips = 6120 - 510;
constexpr Rgb kFace{240, 240, 240};

void BM_HfEnterToSheetPainted(benchmark::State& state) {
    Sheet sheet(kClientWidthTwips, kClientHeightTwips, &morvanex::QtTextMetrics::instance());
    morvanex::rfpsn::HfNetwork net;
    for (auto _ : state) {
        if (morvanex::rfpsn::accept_entry(net, morvanex::rfpsn::HfBox::Inductance,
                                          {"3550", "99999999999999999999", "500"}) !=
            morvanex::rfpsn::HfRefusal::None) {
            state.SkipWithError("refused");
        }
        const std::string impedance = morvanex::rfpsn::impedance_figure(net.z_hf);
        benchmark::DoNotOptimize(impedance.data());
        morvanex::rfpsn::draw_worksheet(sheet, net.z_hf);
        morvanex::rfpsn::print_hf_capacitance(sheet, morvanex::rfpsn::hf_capacitance(net));
        const QImage image = morvanex::sheet_to_image(sheet, kFace);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HfEnterToSheetPainted)->Unit(benchmark::kMillisecond);

}  // namespace
