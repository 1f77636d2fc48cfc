// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/designer_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/circuit/ac_system.h"
#include "common/circuit/two_port.h"

namespace morvanex::lcfilter::designer {

namespace designer_plot {

// Both ends are included, so there are 400 equal steps between them.
constexpr int kPoints = 401;

// On a log scale the points are geometric: from 1 MHz to 100 MHz, i = 200 gives t = 0.5 and 1e6 ·
// 100^0.5 = 10 MHz. This needs low > 0.
std::vector<double> spaced(double low, double high, bool log) {
    std::vector<double> f(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double t = static_cast<double>(i) / (kPoints - 1);
        f[static_cast<std::size_t>(i)] =
            log ? low * std::pow(high / low, t) : low + (high - low) * t;
    }
    return f;
}

// A point with no solution, or whose dB is infinite or NaN, lies on the floor. Other values are
// clamped to [-120, 0], so any gain above 0 dB is drawn at 0.
double on_plot(const std::optional<circuit::Polar>& p) {
    if (!p) return kPlotFloorDb;
    const double db = p->db();
    return std::isfinite(db) ? std::clamp(db, kPlotFloorDb, 0.0) : kPlotFloorDb;
}

}  // namespace designer_plot

Sweep response_sweep(const synthesis::Settings& s) {
    using designer_plot::spaced;
    if (s.response != synthesis::ResponseType::Bandpass) {
        return {spaced(s.pass_edge_hz / 10, s.pass_edge_hz * 10, true), true};
    }
    // Worked example: a centre of 10 MHz with a 1 MHz bandwidth is narrow (1 < 3.33), so the sweep
    // is linear from max(5, 1) = 5 MHz to 15 MHz. For a bandwidth just under a third of the
    // centre, the centre minus five bandwidths is negative, and the max keeps the low end at a
    // tenth of the centre.
    if (s.bandwidth_hz < s.center_hz / 3) {
        const double low = std::max(s.center_hz - 5 * s.bandwidth_hz, s.center_hz / 10);
        return {spaced(low, s.center_hz + 5 * s.bandwidth_hz, false), false};
    }
    return {spaced(s.center_hz / 10, s.center_hz * 10, true), true};
}

Plot insertion_loss_plot(const synthesis::Settings& s, const circuit::FilterCircuit& ladder) {
    const Sweep sweep = response_sweep(s);
    Plot plot;
    plot.title = "S21 and S11 between the terminations";
    plot.x_title = "Frequency (Hz)";
    plot.y_title = "dB";
    plot.log_x = sweep.log;
    plot.x_range = {sweep.frequencies.front(), sweep.frequencies.back()};
    plot.y_range = {kPlotFloorDb, 0};
    // Thirteen ticks over 0 to -120 dB place one every 10 dB.
    plot.y_ticks = 13;
    PlotSeries s21{"S21", Rgb{0, 0, 192}, PlotStyle::Line, {}, 0};
    PlotSeries s11{"S11", Rgb{192, 0, 0}, PlotStyle::Dashed, {}, 0};
    // When the engine has no solution, both series stay empty but the plot is still returned with
    // its ranges and band.
    if (const auto points = circuit::two_port_sweep(ladder, sweep.frequencies)) {
        for (const circuit::TwoPortPoint& p : *points) {
            s21.points.push_back({p.frequency, designer_plot::on_plot(p.s21)});
            s11.points.push_back({p.frequency, designer_plot::on_plot(p.s11)});
        }
    }
    // The passband shaded: up to the cutoff, from it, or the bandwidth around the centre.
    switch (s.response) {
        case synthesis::ResponseType::Lowpass:
            plot.band = PlotRange{plot.x_range.low, s.pass_edge_hz};
            break;
        case synthesis::ResponseType::Highpass:
            plot.band = PlotRange{s.pass_edge_hz, plot.x_range.high};
            break;
        case synthesis::ResponseType::Bandpass: {
            // The geometric centre: the band edges multiply to its square.
            const double half = s.bandwidth_hz / 2;
            // Solves low · (low + bw) = centre². For example, centre 10 and bandwidth 2 give
            // sqrt(1 + 100) - 1 ≈ 9.05 and 11.05, whose product is 100.
            const double low = std::sqrt(half * half + s.center_hz * s.center_hz) - half;
            plot.band = PlotRange{low, low + s.bandwidth_hz};
            break;
        }
    }
    plot.series = {std::move(s21), std::move(s11)};
    return plot;
}

Plot coupled_plot(const CoupledSettings& s, const CoupledDesign& d) {
    synthesis::Settings as_bandpass;
    as_bandpass.response = synthesis::ResponseType::Bandpass;
    as_bandpass.center_hz = s.center_hz;
    // Three -3 dB widths either side of the centre: the sweep spans five of its bandwidths.
    as_bandpass.bandwidth_hz = 0.6 * (d.design_3db.high_hz - d.design_3db.low_hz);
    Plot plot = insertion_loss_plot(as_bandpass, d.circuit);
    // The band shaded is the one entered.
    const Edges e = band_edges(s.center_hz, s.bandwidth_hz);
    plot.band = PlotRange{e.low_hz, e.high_hz};
    // The lossless curve is drawn only for a lossy design whose lossless twin has parts.
    if (d.lossy() && !d.lossless.netlist.elements.empty()) {
        PlotSeries ideal{"S21 lossless design", Rgb{128, 128, 128}, PlotStyle::Dashed, {}, 0};
        // S21 alone: the matrices stamped once, no impedance or delay asked.
        const circuit::DrivenCircuit driven = circuit::driven(d.lossless);
        // Scales the solved gain to S21 between unequal terminations by 2·sqrt(source/load); with
        // equal ends the factor is 2.
        const double s21_scale = 2 * std::sqrt(s.source_ohms / s.load_ohms);
        // If the system cannot be built, the series is still added but stays empty.
        if (auto system = circuit::AcSystem::of(driven.netlist)) {
            // Walks the S21 series' own x values so both curves share frequencies; a failed solve
            // leaves s21 empty and the point lies on the floor.
            for (const PlotPoint& p : plot.series[0].points) {
                std::optional<circuit::Polar> s21;
                if (system->solve(p.x)) {
                    s21 = circuit::solved_gain(*system, driven);
                    s21->magnitude *= s21_scale;
                }
                ideal.points.push_back({p.x, designer_plot::on_plot(s21)});
            }
        }
        plot.series.push_back(std::move(ideal));
    }
    return plot;
}

}  // namespace morvanex::lcfilter::designer
