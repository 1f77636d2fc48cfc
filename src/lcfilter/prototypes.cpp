// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/prototypes.h"

#include <cassert>
#include <cstddef>
#include <span>

namespace morvanex::lcfilter {

namespace {

// Columns in button order. ButterWorth: 2 sin((2k - 1) pi / 2n) to five decimals. Chebyshev:
// equal-ripple prototypes for odd n with the cutoff at the ripple band edge. Constant K:
// image-parameter half sections, 1 at the ends and 2 inside. Bessel: the first half of the
// equally terminated maximally flat delay ladder with its 3 dB point at 1 rad/s.
constexpr std::array<StoredTable, 8> kTables{{
    // Constant K
    {{1, 2}, {1, 2, 2}, {1, 2, 2, 2}, {1, 2, 2, 2, 2}},
    // ButterWorth
    {{1, 2},
     {0.61803, 1.61803, 2},
     {0.44504, 1.24698, 1.80194, 2},
     {0.3473, 1, 1.53209, 1.87939, 2}},
    // Bessel
    {{2.203411, 0.970512},
     {2.258217, 1.111033, 0.804011},
     {2.265901, 1.105164, 0.869027, 0.702009},
     {2.264878, 1.086284, 0.863874, 0.740733, 0.630595}},
    // Cheby 0.01dB
    {{0.62918, 0.97028},
     {0.75633, 1.30492, 1.57731},
     {0.79695, 1.39242, 1.74813, 1.63313},
     {0.81446, 1.42706, 1.80436, 1.71254, 1.90579}},
    // Cheby 0.05dB
    {{0.8794, 1.11316},
     {0.99842, 1.37454, 1.82832},
     {1.03458, 1.43695, 1.96372, 1.61619},
     {1.04991, 1.46109, 2.00652, 1.66975, 2.08576}},
    // Cheby 0.10dB
    {{1.03156, 1.1474},
     {1.14681, 1.37121, 1.975},
     {1.18118, 1.42281, 2.09667, 1.5734},
     {1.19567, 1.4426, 2.13455, 1.61672, 2.20537}},
    // Cheby 0.50dB
    {{1.59628, 1.09669},
     {1.70577, 1.22963, 2.54083},
     {1.73729, 1.25824, 2.63829, 1.34433},
     {1.75044, 1.26904, 2.66778, 1.36733, 2.7239}},
    // Cheby 1.00dB
    {{2.02359, 0.9941},
     {2.13488, 1.09111, 3.00092},
     {2.16656, 1.11151, 3.09364, 1.17352},
     {2.17972, 1.11918, 3.12143, 1.18967, 3.17463}},
}};

// The whole equally terminated Bessel ladders, from the Darlington synthesis of the Bessel
// polynomial scaled to a 3 dB point of 1 rad/s. Their first halves are the stored values.
constexpr std::array<double, 3> kBessel3{2.203411, 0.970512, 0.337421};
constexpr std::array<double, 5> kBessel5{2.258217, 1.111033, 0.804011, 0.507241, 0.174319};
constexpr std::array<double, 7> kBessel7{2.265901, 1.105164, 0.869027, 0.702009,
                                         0.524893, 0.325888, 0.110562};
constexpr std::array<double, 9> kBessel9{2.264878, 1.086284, 0.863874, 0.740733, 0.630595,
                                         0.510779, 0.376987, 0.231291, 0.077966};

struct Names {
    std::string_view caption;
    std::string_view name;
};

constexpr std::array<Names, 8> kNames{{
    {"Constant K", "Constant K"},
    {"ButterWorth", "Butter-Worth"},
    {"Bessel", " Bessel"},
    {"Cheby 0.01dB", "Chebyshev 0.01dB"},
    {"Cheby 0.05dB", "Chebyshev 0.05dB"},
    {"Cheby 0.10dB", "Chebyshev 0.10dB"},
    {"Cheby 0.50dB", "Chebyshev 0.50dB"},
    {"Cheby 1.00dB", "Chebyshev 1.00dB"},
}};

std::size_t index_of(Method method) {
    return static_cast<std::size_t>(method);
}

std::span<const double> first_half(const StoredTable& table, int poles) {
    switch (poles) {
        case 3:
            return table.g3;
        case 5:
            return table.g5;
        case 7:
            return table.g7;
        default:
            return table.g9;
    }
}

std::span<const double> whole_bessel(int poles) {
    switch (poles) {
        case 3:
            return kBessel3;
        case 5:
            return kBessel5;
        case 7:
            return kBessel7;
        default:
            return kBessel9;
    }
}

}  // namespace

std::string_view button_caption(Method method) {
    return kNames[index_of(method)].caption;
}

std::string_view method_name(Method method) {
    return kNames[index_of(method)].name;
}

bool valid_poles(int poles) {
    return poles == 3 || poles == 5 || poles == 7 || poles == 9;
}

const StoredTable& stored_table(Method method) {
    return kTables[index_of(method)];
}

Prototype prototype(Method method, int poles) {
    assert(valid_poles(poles));
    Prototype p;
    p.poles = poles;
    if (method == Method::Bessel) {
        const auto whole = whole_bessel(poles);
        for (int k = 1; k <= poles; ++k) p.values[k - 1] = whole[k - 1];
        return p;
    }
    const auto half = first_half(stored_table(method), poles);
    for (int k = 1; k <= poles; ++k) {
        const int stored = k <= (poles + 1) / 2 ? k : poles + 1 - k;
        p.values[k - 1] = half[stored - 1];
    }
    return p;
}

}  // namespace morvanex::lcfilter
