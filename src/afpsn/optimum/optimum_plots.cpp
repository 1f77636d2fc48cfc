// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/optimum/optimum_plots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "afpsn/design.h"
#include "common/numbers.h"

namespace morvanex::afpsn {

namespace {

void append_sections(std::string& csv, const char* line,
                     const std::vector<OptimumSection>& sections) {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const OptimumSection& s = sections[i];
        // Appended piece by piece: GCC 12 at -O3 warns falsely on "literal" + string.
        csv += line;
        for (const std::string& field :
             {std::to_string(i + 1), decimal_text(s.pole_hz, kCsvDigits),
              decimal_text(s.r_kohm, kCsvDigits), decimal_text(s.c_nf, kCsvDigits)}) {
            csv += ',';
            csv += field;
        }
        csv += '\n';
    }
}

// A suppression in the CSV: an empty cell at or below the noise floor, where the window
// prints "below -140 dB" (the figure there is rounding noise, or minus infinity), and beyond
// the ceiling.
std::string optimum_csv_suppression(double db) {
    if (!(db > kWorstNoiseFloorDb && db < kWorstCeilingDb)) return {};
    return decimal_text(db, kCsvDigits);
}

}  // namespace

std::optional<Network> classic_network(int sections, const ClassicReference& reference) {
    if (sections < kMinStages || sections > kMaxStages) return std::nullopt;
    if (!(reference.centre_hz > 0 && reference.centre_hz <= INT16_MAX)) return std::nullopt;
    Design design;
    design.seido = reference.seido;
    design.stage = sections;
    design.f_cent = static_cast<std::int16_t>(reference.centre_hz);
    if (!design.settings_valid() || design.run() != DesignResult::Ok) return std::nullopt;
    return network_from_design(design);
}

OptimumView optimum_view(const OptimumDesign& design, const std::optional<Network>& classic,
                         double band_low, double band_high) {
    OptimumView view;
    view.band_low = band_low;
    view.band_high = band_high;
    view.frequencies = shown_frequencies(band_low, band_high);
    // The design already holds its worst figure; only the curve is swept here.
    view.optimum = {sweep(design.network, view.frequencies), design.worst};
    if (classic) view.classic = network_response(*classic, view.frequencies, band_low, band_high);
    return view;
}

Plot optimum_suppression_plot(const OptimumView& view) {
    // The response window's suppression plot, with the classic network in the place of the
    // rounded parts: same axes, same band shading.
    ResponseView response;
    response.band_low = view.band_low;
    response.band_high = view.band_high;
    response.frequencies = view.frequencies;
    response.ideal = view.optimum;
    response.standard = view.classic;
    // The scale goes no deeper than the noise floor: below it the curve is rounding noise,
    // and a worst figure of -inf would leave the scale to its default.
    double& worst = response.ideal.worst.suppression_db;
    if (!(worst > kWorstNoiseFloorDb)) worst = kWorstNoiseFloorDb;
    Plot plot = suppression_plot(response);
    plot.title = view.classic ? "Opposite-sideband suppression: optimum and classic AF PSN"
                              : "Opposite-sideband suppression of the optimum network";
    if (!plot.series.empty()) plot.series[0].name = "Optimum";
    if (plot.series.size() > 1) plot.series[1].name = "Classic AF PSN";
    return plot;
}

std::string sections_needed_text(const SectionSearch& search, double target_db) {
    if (!search.reached) {
        return std::string("more than ")
            .append(std::to_string(kMaxOptimumSections))
            .append(" sections per line would be needed");
    }
    const std::string count = std::to_string(search.sections);
    const std::string target = plain_text(target_db) + " dB";
    if (search.sections == 1) return count + " section per line reaches " + target;
    return count + " sections per line reach " + target;
}

std::string part_value_text(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0) return "0";
    constexpr int kSignificant = 4;
    int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    // Rounding can carry into one more digit (9.9996 -> 10.00): then one decimal fewer.
    const double scale = std::pow(10.0, kSignificant - 1 - magnitude);
    if (std::abs(std::round(value * scale)) >= std::pow(10.0, kSignificant)) ++magnitude;
    const int decimals = std::max(0, kSignificant - 1 - magnitude);
    return fixed_decimal_text(value, decimals);
}

std::string optimum_csv(const OptimumDesign& design, const OptimumView& view) {
    std::string csv = "line,section,pole_hz,r_kohm,c_nf\n";
    append_sections(csv, "upper", design.upper);
    append_sections(csv, "lower", design.lower);
    csv += "\nfrequency_hz,optimum_suppression_db";
    if (view.classic) csv += ",classic_suppression_db";
    csv += "\n";
    for (std::size_t i = 0; i < view.optimum.points.size(); ++i) {
        const ResponsePoint& p = view.optimum.points[i];
        csv += decimal_text(p.frequency, kCsvDigits);
        csv += ',';
        csv += optimum_csv_suppression(p.suppression_db);
        if (view.classic && i < view.classic->points.size()) {
            csv += ',';
            csv += optimum_csv_suppression(view.classic->points[i].suppression_db);
        }
        csv += "\n";
    }
    return csv;
}

}  // namespace morvanex::afpsn
