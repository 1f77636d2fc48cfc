// SPDX-License-Identifier: GPL-3.0-or-later
// Normalised lowpass prototypes of the LC ladders: for each design method and odd order n
// (3, 5, 7, 9), the element values g1 ... gn of a ladder between 1-ohm terminations with its
// cutoff at 1 rad/s. The scaling turns them into real lowpass, highpass and bandpass parts.
#pragma once

#include <array>
#include <string_view>

namespace morvanex::lcfilter {

// The design methods, in the order of their option buttons (top to bottom).
enum class Method {
    ConstantK,
    ButterWorth,
    Bessel,
    Cheby001,
    Cheby005,
    Cheby010,
    Cheby050,
    Cheby100,
};

constexpr std::array<Method, 8> kMethods{Method::ConstantK, Method::ButterWorth, Method::Bessel,
                                         Method::Cheby001,  Method::Cheby005,    Method::Cheby010,
                                         Method::Cheby050,  Method::Cheby100};

// The caption of the method's option button ("Cheby 0.10dB").
std::string_view button_caption(Method method);
// The name the sheet prints after "Filter Type =" ("Chebyshev 0.10dB", " Bessel").
std::string_view method_name(Method method);

constexpr int kMaxPoles = 9;

// True for the orders the designer offers: 3, 5, 7 and 9.
bool valid_poles(int poles);

// The stored table of a method: the first (n + 1) / 2 values of each order, largest
// position first as the design window keeps them (g3_1, g3_2; g5_1 ... g9_5).
struct StoredTable {
    std::array<double, 2> g3;
    std::array<double, 3> g5;
    std::array<double, 4> g7;
    std::array<double, 5> g9;
};
const StoredTable& stored_table(Method method);

// A full n-element ladder: g(k) is the value of position k, 1 <= k <= poles.
struct Prototype {
    int poles = 0;
    std::array<double, kMaxPoles> values{};
    double g(int k) const { return values[static_cast<std::size_t>(k - 1)]; }
};

// The ladder of a method and order. Every method but Bessel is symmetric and mirrors its
// stored first half (position n + 1 - k uses the value of position k). The Bessel prototype
// is not symmetric: its stored values are only the first half of the equally terminated
// ladder, and mirroring them would spoil both the 3 dB cutoff and the flat delay, so the
// whole ladder is used. `poles` must be valid.
Prototype prototype(Method method, int poles);

}  // namespace morvanex::lcfilter
