#include "afpsn/network/standard_values.h"

#include <array>
#include <cmath>
#include <span>

namespace morvanex::afpsn {
namespace {

constexpr std::array<double, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

constexpr std::array<double, 24> kE24 = {100, 110, 120, 130, 150, 160, 180, 200,
                                         220, 240, 270, 300, 330, 360, 390, 430,
                                         470, 510, 560, 620, 680, 750, 820, 910};

// `series` holds one decade scaled to 100..999.
double nearest(double value, std::span<const double> series) {
    if (!(value > 0) || !std::isfinite(value)) return value;
    const double decade = std::pow(10.0, std::floor(std::log10(value)) - 2);
    const double mantissa = value / decade;  // 100 <= mantissa < 1000, up to rounding
    double best = series.front();
    double best_distance = INFINITY;
    const auto consider = [&](double candidate) {
        const double distance = std::abs(std::log(mantissa / candidate));
        if (distance < best_distance) {
            best_distance = distance;
            best = candidate;
        }
    };
    for (double v : series) consider(v);
    consider(1000);                // the next decade's first value
    consider(series.back() / 10);  // the previous decade's last value
    return best * decade;
}

}  // namespace

double nearest_e96(double value) {
    return nearest(value, kE96);
}
double nearest_e24(double value) {
    return nearest(value, kE24);
}

Network standard_values(const Network& network) {
    Network out = network;
    for (auto* line : {&out.upper, &out.lower}) {
        for (Section& s : *line) {
            s.r_kohm = nearest_e96(s.r_kohm);
            s.c_nf = nearest_e24(s.c_nf);
            s.r_in_kohm = nearest_e96(s.r_in_kohm);
            s.r_fb_kohm = nearest_e96(s.r_fb_kohm);
        }
    }
    return out;
}

}  // namespace morvanex::afpsn
