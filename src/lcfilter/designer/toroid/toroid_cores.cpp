// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/toroid/toroid_cores.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morvanex::lcfilter::designer {

namespace {

constexpr double kInch = 25.4;

// The makers' tables (inches converted to mm). Published AL values disagree by several per
// cent between tables and batches: T-80-2 is given as 55 and 50, T-130-6 as 96 and 90, and
// FT-37-43 as 350 and 420 nH/N^2 (the older material); the values below are the most
// widely printed ones. Measure a wound coil where the exact inductance matters.
constexpr std::array<ToroidCore, 18> kCores{{
    {"T-37-2", CoreKind::IronPowder, 2, 40, 0.375 * kInch, 0.205 * kInch, 0.128 * kInch},
    {"T-37-6", CoreKind::IronPowder, 6, 30, 0.375 * kInch, 0.205 * kInch, 0.128 * kInch},
    {"T-50-2", CoreKind::IronPowder, 2, 49, 0.500 * kInch, 0.303 * kInch, 0.190 * kInch},
    {"T-50-6", CoreKind::IronPowder, 6, 40, 0.500 * kInch, 0.303 * kInch, 0.190 * kInch},
    {"T-68-2", CoreKind::IronPowder, 2, 57, 0.690 * kInch, 0.370 * kInch, 0.190 * kInch},
    {"T-68-6", CoreKind::IronPowder, 6, 47, 0.690 * kInch, 0.370 * kInch, 0.190 * kInch},
    {"T-80-2", CoreKind::IronPowder, 2, 55, 0.795 * kInch, 0.495 * kInch, 0.250 * kInch},
    {"T-80-6", CoreKind::IronPowder, 6, 45, 0.795 * kInch, 0.495 * kInch, 0.250 * kInch},
    {"T-106-2", CoreKind::IronPowder, 2, 135, 1.060 * kInch, 0.570 * kInch, 0.437 * kInch},
    {"T-106-6", CoreKind::IronPowder, 6, 116, 1.060 * kInch, 0.570 * kInch, 0.437 * kInch},
    {"T-130-2", CoreKind::IronPowder, 2, 110, 1.300 * kInch, 0.780 * kInch, 0.437 * kInch},
    {"T-130-6", CoreKind::IronPowder, 6, 96, 1.300 * kInch, 0.780 * kInch, 0.437 * kInch},
    {"T-200-2", CoreKind::IronPowder, 2, 120, 2.000 * kInch, 1.250 * kInch, 0.550 * kInch},
    {"T-200-6", CoreKind::IronPowder, 6, 100, 2.000 * kInch, 1.250 * kInch, 0.550 * kInch},
    {"FT-37-43", CoreKind::Ferrite, 43, 350, 0.375 * kInch, 0.187 * kInch, 0.125 * kInch},
    {"FT-37-61", CoreKind::Ferrite, 61, 55, 0.375 * kInch, 0.187 * kInch, 0.125 * kInch},
    {"FT-50-43", CoreKind::Ferrite, 43, 523, 0.500 * kInch, 0.281 * kInch, 0.188 * kInch},
    {"FT-50-61", CoreKind::Ferrite, 61, 68, 0.500 * kInch, 0.281 * kInch, 0.188 * kInch},
}};

// Typical Q of each mix at a few frequencies (Hz, Q), read off the makers' curves for small
// cores; between them on a logarithmic frequency scale, flat beyond the ends.
struct QPoint {
    double hz, q;
};
constexpr std::array<QPoint, 5> kMix2{
    {{1e6, 150}, {3e6, 160}, {7e6, 140}, {14e6, 110}, {30e6, 70}}};
constexpr std::array<QPoint, 5> kMix6{
    {{2e6, 140}, {7e6, 180}, {14e6, 200}, {21e6, 180}, {30e6, 150}}};
// Ferrite 43 is made to be lossy above a few MHz (broadband transformers, chokes).
constexpr std::array<QPoint, 5> kMix43{{{0.5e6, 60}, {1e6, 40}, {3e6, 15}, {10e6, 5}, {30e6, 3}}};
constexpr std::array<QPoint, 5> kMix61{
    {{0.5e6, 150}, {2e6, 200}, {10e6, 150}, {20e6, 80}, {30e6, 40}}};

template <std::size_t N>
double interpolate(const std::array<QPoint, N>& points, double hz) {
    if (!(hz > points.front().hz)) return points.front().q;
    for (std::size_t i = 1; i < N; ++i) {
        if (hz <= points[i].hz) {
            const double t =
                std::log(hz / points[i - 1].hz) / std::log(points[i].hz / points[i - 1].hz);
            return points[i - 1].q + t * (points[i].q - points[i - 1].q);
        }
    }
    return points.back().q;
}

}  // namespace

std::span<const ToroidCore> toroid_cores() {
    return kCores;
}

const ToroidCore* find_core(std::string_view name) {
    const auto it = std::find_if(kCores.begin(), kCores.end(),
                                 [&](const ToroidCore& c) { return c.name == name; });
    return it == kCores.end() ? nullptr : &*it;
}

double typical_q(const ToroidCore& core, double hz) {
    switch (core.mix) {
        case 2:
            return interpolate(kMix2, hz);
        case 6:
            return interpolate(kMix6, hz);
        case 43:
            return interpolate(kMix43, hz);
        default:
            break;
    }
    return interpolate(kMix61, hz);
}

}  // namespace morvanex::lcfilter::designer
