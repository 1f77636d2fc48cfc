// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the benchmarks that paint or open windows: fonts, widgets and painting need
// an application, but no display (Qt's offscreen platform unless another is chosen).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/ui/vector_state_filter.h"
#include "common/ui/window_services.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    morvanex::keep_vector_state_clean(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Windows a benchmark opened go before the application does.
    morvanex::WindowServices::get().reset();
    return 0;
}
