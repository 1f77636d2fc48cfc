// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterresponse/filter_plots.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/plot_scale.h"
#include "filterresponse/filter_figures.h"
#include "filterresponse/response_sweep.h"

namespace morvanex::filterresponse {

namespace {

// dB curves are clipped to this floor, so a stopband falling to -300 dB does not stretch the axis;
// clipped points sit on the floor rather than vanish.
constexpr double kLowestShownDb = -120;
// The step plot draws about this many points per curve, however long the simulation.
constexpr std::size_t kMostStepPoints = 300;

// Indexed by variant, wrapping after three; second and later circuits of a variant mix in the
// second table.
const Rgb kVariantColours[] = {{31, 119, 180}, {214, 39, 40}, {44, 160, 44}};
const Rgb kSecondCircuitColours[] = {{255, 127, 14}, {148, 103, 189}, {140, 86, 75}};
const Rgb kMarkerColour{120, 120, 120};

Rgb colour_of(std::size_t variant, std::size_t circuit) {
    const Rgb& base = kVariantColours[variant % 3];
    if (circuit == 0) return base;
    // Several circuits of one variant: each a colour of its own, the variant's darker.
    const Rgb& other = kSecondCircuitColours[(circuit - 1) % 3];
    // One part base to three parts other: variant 0's (31, 119, 180) with circuit 1's (255, 127,
    // 14) gives (199, 125, 55). The sum is at most 1020, so its quarter fits a byte.
    const auto mix = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a + b * 3) / 4);
    };
    return {mix(base.r, other.r), mix(base.g, other.g), mix(base.b, other.b)};
}

PlotStyle style_of(std::size_t variant) {
    return variant == 0 ? PlotStyle::Line : PlotStyle::Dashed;
}

// low..high widened to whole steps of about an eighth of the span.
void fit_y(Plot& plot, double low, double high) {
    // No finite data, as when the plot has no points at all, falls back to 0..1.
    if (!std::isfinite(low) || !std::isfinite(high)) {
        plot.y_range = {0, 1};
        return;
    }
    double span = high - low;
    // A flat curve has no span to divide, so it gets a tenth of its magnitude, or 1e-9 at zero.
    if (!(span > 1e-12)) span = std::max(std::abs(high) * 0.1, 1e-9);
    const double step = nice_step(span / 8);
    // The 1e-9 slack keeps a value already on a step from being pushed one step out. If the step
    // comes out as 10, -62.3..1.2 becomes -70..10 with 9 ticks.
    plot.y_range = {std::floor(low / step + 1e-9) * step, std::ceil(high / step - 1e-9) * step};
    // Guards a range that collapses, such as low = high = 0, by giving it one step.
    if (plot.y_range.high <= plot.y_range.low) plot.y_range.high = plot.y_range.low + step;
    plot.y_ticks = static_cast<int>(std::lround((plot.y_range.high - plot.y_range.low) / step)) + 1;
}

// `least_span`: a curve flatter than this is shown on this span around it, so that rounding
// noise (an ideal splitter's balance of 1e-10 dB) is not blown up to fill the plot.
void fit_y_to_series(Plot& plot, double floor = -INFINITY, double least_span = 0) {
    // Only the low end is clipped at the floor; highs count as they are. With no points low stays
    // +inf and high -inf, the middle below is NaN, and fit_y falls back to 0..1.
    double low = INFINITY;
    double high = -INFINITY;
    for (const PlotSeries& s : plot.series) {
        for (const PlotPoint& p : s.points) {
            low = std::min(low, std::max(p.y, floor));
            high = std::max(high, p.y);
        }
    }
    // A balance of ±1e-10 dB with a 1 dB least span is shown as about -0.5..0.5 dB around its
    // middle.
    if (high - low < least_span) {
        const double middle = (low + high) / 2;
        low = middle - least_span / 2;
        high = middle + least_span / 2;
    }
    fit_y(plot, low, high);
}

Plot frequency_plot(const DesignedFilter& design, std::string title, std::string y_title) {
    Plot plot;
    plot.title = std::move(title);
    plot.x_title = "Frequency (Hz)";
    plot.y_title = std::move(y_title);
    plot.log_x = true;
    // The x axis spans the design's sweep in Hz on a log scale; a bandpass shades its passband,
    // other shapes mark the cutoff or, for a splitter, its design frequency.
    const SweepSpan span = sweep_span(design);
    plot.x_range = {span.low, span.high};
    if (design.shape == FilterShape::Bandpass) {
        const PassbandEdges e = passband_edges(design);
        plot.band = PlotRange{e.low, e.high};
    } else {
        plot.markers.push_back(
            {design.shape == FilterShape::PhaseSplitter ? "Design frequency" : "Cutoff",
             design.cutoff_hz, kMarkerColour});
    }
    return plot;
}

// Values below the floor sit on it; values the engine had none for are left out.
PlotSeries curve_of(std::string name, Rgb colour, PlotStyle style, const std::vector<double>& x,
                    const std::vector<double>& y, double floor = -INFINITY) {
    PlotSeries s{std::move(name), colour, style, {}, 0};
    // Walks the shorter of x and y; a non-finite y is dropped, not drawn.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (std::isfinite(y[i])) s.points.push_back({x[i], std::max(y[i], floor)});
    }
    return s;
}

using Pick = std::function<const std::vector<double>&(const CircuitCurves&)>;

void add_circuit_series(Plot& plot, const DesignedFilter& design,
                        const std::vector<VariantCurves>& variants, const Pick& pick,
                        double floor = -INFINITY) {
    // One series per solved circuit of each variant, coloured by variant and circuit index and
    // dashed after the first variant; unsolved circuits draw nothing.
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const Curves& c = variants[v].curves;
        for (std::size_t i = 0; i < c.circuits.size(); ++i) {
            if (!c.circuits[i].solved) continue;
            plot.series.push_back(
                curve_of(series_name(design, variants[v].name, c.circuits[i].name), colour_of(v, i),
                         style_of(v), c.frequencies, pick(c.circuits[i]), floor));
        }
    }
}

Plot step_plot(const DesignedFilter& design, const std::vector<VariantCurves>& variants) {
    Plot plot;
    plot.title = "Step response";
    plot.x_title = "Time (s)";
    plot.y_title = "Output (V per V of source)";
    double end = 0;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        for (std::size_t i = 0; i < variants[v].steps.size(); ++i) {
            const StepCurve& s = variants[v].steps[i];
            if (!s.response || s.response->time.empty()) continue;
            const auto& r = *s.response;
            PlotSeries series{
                series_name(design, variants[v].name, s.name), colour_of(v, i), style_of(v), {}, 0};
            // Keeps every n-th point so about kMostStepPoints remain: 1000 points give every 3rd,
            // 334 points. The last point is always added so the curve reaches its end, and may
            // repeat one already taken.
            const std::size_t every = std::max<std::size_t>(1, r.time.size() / kMostStepPoints);
            for (std::size_t k = 0; k < r.time.size(); k += every) {
                series.points.push_back({r.time[k], r.value[k]});
            }
            series.points.push_back({r.time.back(), r.value.back()});
            end = std::max(end, r.time.back());
            plot.series.push_back(std::move(series));
        }
    }
    // Time runs from 0 to the longest response's end, or 0..1 with none.
    plot.x_range = {0, end > 0 ? end : 1};
    fit_y_to_series(plot);
    return plot;
}

std::vector<double> group_delays_us(const CircuitCurves& c) {
    // Seconds to microseconds, the unit the group delay plot's axis names.
    std::vector<double> out = c.group_delay_s;
    for (double& d : out) d *= 1e6;
    return out;
}

// The balance plot spans at least a dB: a builder reads tenths of a dB there.
constexpr double kLeastBalanceSpanDb = 1;

const Rgb kMedianColour{44, 160, 44};
const Rgb kPercentile5Colour{255, 127, 14};
const Rgb kBarColour{120, 144, 180};
const Rgb kMaskColour{200, 0, 0};

}  // namespace

void add_yield_curves(std::vector<NamedPlot>& plots, const YieldResult& result,
                      const DesignedFilter& design, const std::string& circuit) {
    // Yield results come in Hz; dividing by the unit in_frequency_unit uses lines them up with
    // plots filter_plots has already converted.
    const double unit = frequency_unit(design).hz;
    std::vector<double> x = result.frequencies;
    for (double& f : x) f /= unit;
    const auto named = [&](const std::string& curve) {
        return circuit.empty() ? curve : curve + ": " + circuit;
    };
    // A splitter's median and 5 % and 95 % curves go, unclipped, on the plot named Phase, which
    // for a splitter holds the phase difference.
    if (design.shape == FilterShape::PhaseSplitter) {
        for (NamedPlot& p : plots) {
            if (p.name != "Phase") continue;
            p.plot.series.push_back(
                curve_of("Median", kMedianColour, PlotStyle::Line, x, result.median));
            p.plot.series.push_back(
                curve_of("5 %", kPercentile5Colour, PlotStyle::Dashed, x, result.percentile5));
            p.plot.series.push_back(
                curve_of("95 %", kPercentile5Colour, PlotStyle::Dashed, x, result.percentile95));
            fit_y_to_series(p.plot);
            return;
        }
        return;
    }
    for (NamedPlot& p : plots) {
        // Other designs take the median and 5 % curves onto the first plot named InsertionLoss or
        // Gain, whichever plots_in_hz made, clipped at the dB floor; only that first match is
        // changed.
        if (p.name != "InsertionLoss" && p.name != "Gain") continue;
        p.plot.series.push_back(curve_of(named("Median"), kMedianColour, PlotStyle::Line, x,
                                         result.median, kLowestShownDb));
        p.plot.series.push_back(curve_of(named("5 %"), kPercentile5Colour, PlotStyle::Dashed, x,
                                         result.percentile5, kLowestShownDb));
        fit_y_to_series(p.plot, kLowestShownDb);
        return;
    }
}

Plot yield_histogram_plot(const YieldResult& result) {
    Plot plot;
    plot.title = "Tightest margin to the mask";
    // A splitter's two limits are in degrees and dB: its margins are each limit's share left.
    plot.x_title = result.unit == MarginUnit::PercentOfLimit ? "Margin (% of limit; below 0 fails)"
                                                             : "Margin (dB; below 0 fails)";
    plot.y_title = "Trials";
    const trials::Histogram& h = result.histogram;
    int highest = 0;
    PlotSeries bars =
        histogram_bars("Trials", kBarColour, h.first_edge, h.width, h.counts, highest);
    // The right edge of the last bin: ten bins of 2 starting at -5 end at 15.
    const double last = h.first_edge + h.width * static_cast<double>(h.counts.size());
    // The mask's edge stays in sight beside the bars.
    const double low = std::min(h.first_edge, 0.0);
    const double high = std::max(last, 0.0);
    // A margin of 5 % of the span, and at least 0.5, keeps the end bars off the frame.
    const double margin = std::max(0.5, (high - low) * 0.05);
    // Four or five whole steps, whose labels are short enough for a chart this narrow (the
    // drawing library's own ticks of -68.1 and so on were elided to dots).
    const double step = nice_step((high - low + 2 * margin) / 4);
    // If the step comes out as 10, bins from -10 to 30 with a margin of 2 give -20..40 and 7
    // ticks.
    plot.x_range = {std::floor((low - margin) / step) * step,
                    std::ceil((high + margin) / step) * step};
    plot.x_ticks = static_cast<int>(std::lround((plot.x_range.high - plot.x_range.low) / step)) + 1;
    // The count axis is set from the tallest bar histogram_bars reports.
    set_count_axis(plot, highest);
    // The mask's limit sits at a margin of 0: trials to its left fail.
    plot.markers.push_back({"Mask", 0, kMaskColour});
    plot.series.push_back(std::move(bars));
    return plot;
}

FrequencyUnit frequency_unit(const DesignedFilter& design) {
    // A 455 kHz cutoff is shown in kHz, 10.7 MHz in MHz; below 1 kHz the unit keeps
    // FrequencyUnit's defaults.
    if (design.cutoff_hz >= 1e6) return {1e6, "MHz"};
    if (design.cutoff_hz >= 1e3) return {1e3, "kHz"};
    return {};
}

namespace {

// x of every point, the range, the band and the markers divided by `unit`.
void scale_x(Plot& plot, double unit) {
    for (PlotSeries& s : plot.series) {
        for (PlotPoint& p : s.points) p.x /= unit;
    }
    plot.x_range = {plot.x_range.low / unit, plot.x_range.high / unit};
    if (plot.band) plot.band = PlotRange{plot.band->low / unit, plot.band->high / unit};
    for (PlotMarker& m : plot.markers) m.x /= unit;
}

// Frequencies in the design's unit; a span of less than a decade on a linear axis, whose
// ticks are labelled (a log axis labels only its decades).
void in_frequency_unit(Plot& plot, const DesignedFilter& design) {
    const FrequencyUnit unit = frequency_unit(design);
    scale_x(plot, unit.hz);
    plot.x_title = "Frequency (" + unit.name + ")";
    // A span under a decade, such as 9 to 11 kHz, switches to a linear axis of whole steps of
    // about a sixth of the span, so the ticks in between get labels.
    if (plot.x_range.high / plot.x_range.low < 10) {
        plot.log_x = false;
        const double step = nice_step((plot.x_range.high - plot.x_range.low) / 6);
        plot.x_range = {std::floor(plot.x_range.low / step) * step,
                        std::ceil(plot.x_range.high / step) * step};
        plot.x_ticks =
            static_cast<int>(std::lround((plot.x_range.high - plot.x_range.low) / step)) + 1;
    }
}

// Time in s, ms, µs or ns, by the plot's end.
void in_time_unit(Plot& plot) {
    // Assumes the range starts at 0, as step_plot sets it, since the ticks below count from 0.
    const double end = plot.x_range.high;
    const struct {
        double seconds;
        const char* name;
    } units[] = {{1e-9, "ns"}, {1e-6, "µs"}, {1e-3, "ms"}, {1, "s"}};
    for (const auto& u : units) {
        // The first unit in which the end is under 1000 wins, with seconds as the last resort: an
        // end of 2.5e-3 s is not under 1000 µs = 1 ms, so it is shown as 0..2.5 ms.
        if (end < u.seconds * 1000 || u.seconds == 1) {
            scale_x(plot, u.seconds);
            plot.x_title = std::string("Time (") + u.name + ")";
            // Whole steps, so that the ticks read well.
            const double step = nice_step(plot.x_range.high / 5);
            plot.x_range.high = std::ceil(plot.x_range.high / step - 1e-9) * step;
            plot.x_ticks = static_cast<int>(std::lround(plot.x_range.high / step)) + 1;
            return;
        }
    }
}

}  // namespace

std::string series_name(const DesignedFilter& design, const std::string& variant,
                        const std::string& circuit) {
    // A single-circuit design labels its series by variant alone; only several circuits add ":
    // circuit".
    if (design.circuits.size() <= 1) return variant;
    return variant + ": " + circuit;
}

const std::vector<std::string>& all_plot_names() {
    // Every name plots_in_hz can give a plot, in one order; a design gets only some of them.
    static const std::vector<std::string> names{"InsertionLoss", "ReturnLoss", "Gain",
                                                "Phase",         "GroupDelay", "Step"};
    return names;
}

std::vector<NamedPlot> filter_plots(const DesignedFilter& design,
                                    const std::vector<VariantCurves>& variants) {
    // Built in Hz and seconds first, then each plot moved to its display unit; add_yield_curves
    // expects the converted frequencies.
    std::vector<NamedPlot> plots = plots_in_hz(design, variants);
    for (NamedPlot& p : plots) {
        if (p.name == "Step") {
            in_time_unit(p.plot);
        } else {
            in_frequency_unit(p.plot, design);
        }
    }
    return plots;
}

std::vector<NamedPlot> plots_in_hz(const DesignedFilter& design,
                                   const std::vector<VariantCurves>& variants) {
    std::vector<NamedPlot> out;
    // Ladder designers get S-parameter plots; any other designer gets gain and phase.
    const bool ladder = design.designer == DesignerKind::LcFilter ||
                        design.designer == DesignerKind::LcDesigner ||
                        design.designer == DesignerKind::CrystalFilter;
    // A splitter gets its own three plots, keyed Gain and Phase for balance and phase difference
    // so that lookups by those names, as in add_yield_curves, still find them, then Step.
    if (design.shape == FilterShape::PhaseSplitter) {
        Plot balance = frequency_plot(design, "Amplitude balance", "Out over in (dB)");
        Plot phase = frequency_plot(design, "Phase difference", "Phase difference (degrees)");
        for (std::size_t v = 0; v < variants.size(); ++v) {
            const Curves& c = variants[v].curves;
            phase.series.push_back(curve_of(variants[v].name, colour_of(v, 0), style_of(v),
                                            c.frequencies, phase_differences(c)));
            balance.series.push_back(curve_of(variants[v].name, colour_of(v, 0), style_of(v),
                                              c.frequencies, balances(c)));
        }
        fit_y_to_series(balance, -INFINITY, kLeastBalanceSpanDb);
        fit_y_to_series(phase);
        out.push_back({"Gain", std::move(balance)});
        out.push_back({"Phase", std::move(phase)});
        out.push_back({"Step", step_plot(design, variants)});
        return out;
    }
    if (ladder) {
        Plot il = frequency_plot(design, "Insertion loss", "|S21| (dB)");
        add_circuit_series(
            il, design, variants, [](const CircuitCurves& c) -> const auto& { return c.s21_db; },
            kLowestShownDb);
        fit_y_to_series(il, kLowestShownDb);
        out.push_back({"InsertionLoss", std::move(il)});
        Plot rl = frequency_plot(design, "Return loss", "|S11| (dB)");
        add_circuit_series(
            rl, design, variants, [](const CircuitCurves& c) -> const auto& { return c.s11_db; },
            kLowestShownDb);
        fit_y_to_series(rl, kLowestShownDb);
        out.push_back({"ReturnLoss", std::move(rl)});
    } else {
        Plot gain = frequency_plot(design, "Gain", "Gain (dB)");
        add_circuit_series(
            gain, design, variants, [](const CircuitCurves& c) -> const auto& { return c.gain_db; },
            kLowestShownDb);
        fit_y_to_series(gain, kLowestShownDb);
        out.push_back({"Gain", std::move(gain)});
        Plot phase = frequency_plot(design, "Phase", "Phase (degrees)");
        add_circuit_series(
            phase, design, variants,
            [](const CircuitCurves& c) -> const auto& { return c.phase_deg; });
        fit_y_to_series(phase);
        out.push_back({"Phase", std::move(phase)});
    }
    // Every designer but RC gets a group delay plot, in µs, one series per solved circuit.
    if (design.designer != DesignerKind::RcFilter) {
        Plot delay = frequency_plot(design, "Group delay", "Group delay (µs)");
        for (std::size_t v = 0; v < variants.size(); ++v) {
            const Curves& c = variants[v].curves;
            for (std::size_t i = 0; i < c.circuits.size(); ++i) {
                if (!c.circuits[i].solved) continue;
                delay.series.push_back(curve_of(
                    series_name(design, variants[v].name, c.circuits[i].name), colour_of(v, i),
                    style_of(v), c.frequencies, group_delays_us(c.circuits[i])));
            }
        }
        fit_y_to_series(delay);
        out.push_back({"GroupDelay", std::move(delay)});
    }
    // The step plot always comes last.
    out.push_back({"Step", step_plot(design, variants)});
    return out;
}

}  // namespace morvanex::filterresponse
