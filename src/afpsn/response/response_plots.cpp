// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/response/response_plots.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/plot_scale.h"

namespace morvanex::afpsn {

namespace {

// The number of frequencies swept for the plots, spaced evenly on a log scale between the widened
// band edges.
constexpr int kShownPoints = 400;
// The band is shown with a margin of this factor on each side: a band of 300 to 3000 Hz is plotted
// from 100 to 9000 Hz.
constexpr double kShownWidening = 3;
// The shown range is clamped to 1 Hz at the low end and 1 MHz at the high end after the widening.
constexpr double kLowestShown = 1;
constexpr double kHighestShown = 1e6;

const Rgb kIdealColour{31, 119, 180};
const Rgb kStandardColour{214, 39, 40};
const Rgb kMedianColour{44, 160, 44};
const Rgb kPercentile5Colour{255, 127, 14};
const Rgb kBarColour{120, 144, 180};
const Rgb kTargetColour{200, 0, 0};

// Both band edges count as inside, so a sweep point that lands exactly on an edge still widens the
// phase scale.
bool in_band(const ResponseView& view, double f) {
    return f >= view.band_low && f <= view.band_high;
}

// Minus infinity and NaN go to the floor; a plot gets no infinite value.
struct Axis {
    PlotRange range;
    // The count includes both ends, so an axis from 84 to 96 in steps of 2 has 7 ticks.
    int ticks = 0;
};

// low..high widened to whole 1-2-5 steps, with at most `most_ticks` ticks.
Axis nice_axis(double low, double high, int most_ticks = 9) {
    // An empty or inverted range still gets a span of 1, so the step below is never zero.
    const double span = high > low ? high - low : 1;
    double step = nice_step(span / (most_ticks - 1));
    for (;;) {
        // The small epsilon keeps a bound that sits on a step, up to rounding error, from gaining
        // a whole extra step. With step 2, low 85.3 and high 94.1 give 84 and 96, which is 7
        // ticks.
        const double first = std::floor(low / step + 1e-9) * step;
        const double last = std::ceil(high / step - 1e-9) * step;
        const int ticks = static_cast<int>(std::lround((last - first) / step)) + 1;
        if (ticks <= most_ticks) return {{first, last}, ticks};
        // When the rounded ends need too many ticks, the next try asks for a step at least 1.5
        // times coarser and rounds again.
        step = nice_step(step * 1.5);
    }
}

double floored(double db) {
    // The negated test also sends NaN and minus infinity to the floor, because every comparison
    // with NaN is false.
    if (!(db > kSuppressionFloorDb)) return kSuppressionFloorDb;
    // Only plus infinity is left to reach this point, and it is drawn at 0 dB.
    return std::isfinite(db) ? db : 0;
}

PlotSeries curve(std::string name, Rgb colour, PlotStyle style, const std::vector<double>& x,
                 const std::vector<double>& y) {
    PlotSeries s{std::move(name), colour, style, {}, 0};
    s.points.reserve(x.size());
    // Points are paired only up to the shorter of the two vectors.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) s.points.push_back({x[i], y[i]});
    return s;
}

std::vector<double> phase_differences(const NetworkResponse& r) {
    std::vector<double> y;
    for (const ResponsePoint& p : r.points) y.push_back(p.phase_difference_deg);
    return y;
}

std::vector<double> suppressions(const NetworkResponse& r) {
    std::vector<double> y;
    // Only suppressions are floored; phase differences are plotted as they are.
    for (const ResponsePoint& p : r.points) y.push_back(floored(p.suppression_db));
    return y;
}

std::vector<double> floored_all(const std::vector<double>& values) {
    std::vector<double> y;
    for (double v : values) y.push_back(floored(v));
    return y;
}

PlotRange shown_range(const ResponseView& view) {
    // Without sweep points, the x range falls back to the band itself.
    if (view.frequencies.empty()) return {view.band_low, view.band_high};
    return {view.frequencies.front(), view.frequencies.back()};
}

// A plot against frequency on a log scale over the frequencies shown, the band shaded.
Plot frequency_plot(const ResponseView& view, std::string title, std::string y_title) {
    Plot plot;
    plot.title = std::move(title);
    plot.x_title = "Frequency (Hz)";
    plot.y_title = std::move(y_title);
    plot.log_x = true;
    plot.x_range = shown_range(view);
    plot.band = PlotRange{view.band_low, view.band_high};
    return plot;
}

}  // namespace

std::vector<double> shown_frequencies(double band_low, double band_high) {
    // A band of 2 Hz to 500 kHz widens to 0.67 Hz and 1.5 MHz, which the clamps turn into 1 Hz and
    // 1 MHz.
    const double low = std::max(kLowestShown, band_low / kShownWidening);
    const double high = std::min(kHighestShown, band_high * kShownWidening);
    return log_frequencies(low, high, kShownPoints);
}

NetworkResponse network_response(const Network& network, const std::vector<double>& frequencies,
                                 double band_low, double band_high) {
    // The worst value comes from worst_suppression over the band, not from the sweep points, so
    // the sweep's spacing does not change it.
    return {sweep(network, frequencies), worst_suppression(network, band_low, band_high)};
}

Plot phase_plot(const ResponseView& view) {
    Plot plot = frequency_plot(view, "Phase difference", "Phase difference (degrees)");
    // The scale follows the error inside the band; outside it the curves leave the plot.
    double deviation = 0;
    // Out-of-band points are skipped, so the wide errors beyond the band edges do not flatten the
    // in-band curve.
    const auto widen = [&](const NetworkResponse& r) {
        for (const ResponsePoint& p : r.points) {
            if (in_band(view, p.frequency))
                deviation = std::max(deviation, std::abs(p.phase_difference_deg - 90));
        }
    };
    widen(view.ideal);
    if (view.standard) widen(*view.standard);
    // Centred on 90 degrees; a network that misses by tens of degrees is no PSN in this
    // band, and gets the whole half turn in steps of 30.
    const double half = nice_step(std::max(1.5 * deviation, 1e-4));
    // The fixed axis from 0 to 180 with 7 ticks has a step of 30.
    const Axis y = half <= 10 ? nice_axis(90 - half, 90 + half) : Axis{{0, 180}, 7};
    plot.y_range = y.range;
    plot.y_ticks = y.ticks;
    plot.series.push_back(curve("Ideal parts", kIdealColour, PlotStyle::Line, view.frequencies,
                                phase_differences(view.ideal)));
    if (view.standard) {
        plot.series.push_back(curve("Standard values", kStandardColour, PlotStyle::Dashed,
                                    view.frequencies, phase_differences(*view.standard)));
    }
    return plot;
}

Plot suppression_plot(const ResponseView& view) {
    Plot plot = frequency_plot(view, "Opposite-sideband suppression", "Suppression (dB)");
    // Down to 30 dB below the best network's worst in the band: its ripple shows, its deep
    // notches are cut; the trial curves and rounded parts lie above it.
    double worst = view.ideal.worst.suppression_db;
    if (view.standard) worst = std::min(worst, view.standard->worst.suppression_db);
    // A worst value of -68.3 dB gives -98.3, which is floored to a whole ten at -100. A worst
    // value that is not finite also gives -100.
    const double low = std::isfinite(worst) ? 10 * std::floor((worst - 30) / 10) : -100;
    // The upper clamp always shows at least 20 dB of depth. A worst value of 15 dB gives -20
    // rather than 0.
    const Axis y = nice_axis(std::clamp(low, kSuppressionFloorDb, -20.0), 0);
    plot.y_range = y.range;
    plot.y_ticks = y.ticks;
    plot.series.push_back(curve("Ideal parts", kIdealColour, PlotStyle::Line, view.frequencies,
                                suppressions(view.ideal)));
    if (view.standard) {
        plot.series.push_back(curve("Standard values", kStandardColour, PlotStyle::Dashed,
                                    view.frequencies, suppressions(*view.standard)));
    }
    // The trial curves are drawn against the tolerance run's own frequency list, not against
    // view.frequencies.
    if (view.tolerance && !view.tolerance->median_db.empty()) {
        plot.series.push_back(curve("Median of trials", kMedianColour, PlotStyle::Line,
                                    view.tolerance->frequencies,
                                    floored_all(view.tolerance->median_db)));
        plot.series.push_back(curve("5 % of trials worse", kPercentile5Colour, PlotStyle::Line,
                                    view.tolerance->frequencies,
                                    floored_all(view.tolerance->percentile5_db)));
    }
    return plot;
}

Plot histogram_plot(const ToleranceResult& result, double target_db) {
    Plot plot;
    plot.title = "Worst in-band suppression of the trials";
    plot.x_title = "Worst suppression in the band (dB)";
    plot.y_title = "Trials";
    const trials::Histogram& h = result.histogram;
    int highest = 0;
    PlotSeries bars =
        histogram_bars("Trials", kBarColour, h.first_edge, h.width, h.counts, highest);
    const double first = h.first_edge;
    const double last = h.first_edge + h.width * static_cast<double>(h.counts.size());
    // The target is given as a positive number of dB, while the axis holds negative suppressions,
    // so 40 is drawn at -40.
    const double target = -target_db;
    // The target stays in sight beside the bars.
    const double low = std::min(first, target);
    const double high = std::max(last, target);
    // The margin is 5 % of the span but never less than 1 dB. For bars from -60 to -45 and a
    // target at -40, it is 1, and nice_axis then rounds the range -61 to -39 outward.
    const double margin = std::max(1.0, (high - low) * 0.05);
    const Axis x = nice_axis(low - margin, high + margin);
    plot.x_range = x.range;
    plot.x_ticks = x.ticks;
    set_count_axis(plot, highest);
    plot.markers.push_back({"Target", target, kTargetColour});
    plot.series.push_back(std::move(bars));
    return plot;
}

std::string readout_text(const Network& ideal, const Network* standard, double frequency) {
    // The point is computed fresh at the cursor frequency, so the read-out does not snap to the
    // nearest sweep point.
    const ResponsePoint p = cascade_response(ideal, frequency);
    std::string text = fixed_decimal_text(frequency, 1);
    text += " Hz: phase difference ";
    text += fixed_decimal_text(p.phase_difference_deg, 5);
    text += "°, suppression ";
    text += format(p.suppression_db, "###.00");
    text += " dB";
    if (standard) {
        const ResponsePoint s = cascade_response(*standard, frequency);
        text += " | standard values ";
        text += fixed_decimal_text(s.phase_difference_deg, 5);
        text += "°, ";
        text += format(s.suppression_db, "###.00");
        text += " dB";
    }
    return text;
}

std::string response_csv(const ResponseView& view) {
    std::string csv =
        "frequency_hz,upper_phase_deg,lower_phase_deg,phase_difference_deg,amplitude_ratio,"
        "suppression_db";
    if (view.standard) csv += ",standard_phase_difference_deg,standard_suppression_db";
    // The trial columns appear only when the median curve has values.
    const bool trials = view.tolerance && !view.tolerance->median_db.empty();
    if (trials) csv += ",median_suppression_db,percentile5_suppression_db";
    csv += "\n";
    // Rows follow the ideal network's points. Standard and trial cells are added only where their
    // vectors reach index i, so a shorter vector leaves later rows with fewer cells than the
    // header.
    for (std::size_t i = 0; i < view.ideal.points.size(); ++i) {
        const ResponsePoint& p = view.ideal.points[i];
        csv += decimal_cell_text(p.frequency, kCsvDigits);
        for (double v : {p.phase_upper_deg, p.phase_lower_deg, p.phase_difference_deg,
                         p.amplitude_ratio, p.suppression_db}) {
            csv += ",";
            csv += decimal_cell_text(v, kCsvDigits);
        }
        if (view.standard && i < view.standard->points.size()) {
            const ResponsePoint& s = view.standard->points[i];
            csv += ",";
            csv += decimal_cell_text(s.phase_difference_deg, kCsvDigits);
            csv += ",";
            csv += decimal_cell_text(s.suppression_db, kCsvDigits);
        }
        if (trials && i < view.tolerance->median_db.size()) {
            csv += ",";
            csv += decimal_cell_text(view.tolerance->median_db[i], kCsvDigits);
            csv += ",";
            csv += decimal_cell_text(view.tolerance->percentile5_db[i], kCsvDigits);
        }
        csv += "\n";
    }
    return csv;
}

}  // namespace morvanex::afpsn
