// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/xtal_plot.h"

#include <algorithm>
#include <cmath>

#include "common/circuit/two_port.h"

namespace morvanex::xtal {

// There are 481 points over ±6 three-dB widths, so each step is a fortieth of that width. For 2400
// Hz the step is 60 Hz, and point 240 falls exactly on the centre.
Plot response_plot(const LadderDesign& d) {
    constexpr int kPoints = 481;
    constexpr double kFloorDb = -120;
    const double span = 6 * d.bandwidth_3db_hz;
    std::vector<double> f;
    for (int i = 0; i < kPoints; ++i)
        f.push_back(d.centre_hz - span + 2 * span * i / (kPoints - 1));
    Plot plot;
    plot.title = "S21 and S11 between the end resistances";
    plot.x_title = "Offset from the centre (kHz)";
    plot.y_title = "dB";
    plot.x_range = {-span / 1000, span / 1000};
    plot.y_range = {kFloorDb, 0};
    plot.y_ticks = 13;
    plot.band = PlotRange{-d.bandwidth_3db_hz / 2000, d.bandwidth_3db_hz / 2000};
    PlotSeries s21{"S21", Rgb{0, 0, 192}, PlotStyle::Line, {}, 0};
    PlotSeries s11{"S11", Rgb{192, 0, 0}, PlotStyle::Dashed, {}, 0};
    // A missing point, a non-finite dB value, or anything below -120 dB is drawn at the floor.
    // Values above 0 dB are clamped to 0.
    const auto on_plot = [&](const std::optional<circuit::Polar>& p) {
        if (!p) return kFloorDb;
        const double db = p->db();
        return std::isfinite(db) ? std::clamp(db, kFloorDb, 0.0) : kFloorDb;
    };
    // If the sweep fails, both series stay empty and the plot keeps its axes and band.
    if (const auto points = circuit::two_port_sweep(d.circuit, f)) {
        for (const circuit::TwoPortPoint& p : *points) {
            const double x = (p.frequency - d.centre_hz) / 1000;
            s21.points.push_back({x, on_plot(p.s21)});
            s11.points.push_back({x, on_plot(p.s11)});
        }
    }
    plot.series = {std::move(s21), std::move(s11)};
    return plot;
}

}  // namespace morvanex::xtal
